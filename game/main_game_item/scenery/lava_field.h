#pragma once
// LavaField: a field of lava that burns every zombie on it. While shown, every 3 s of game time (held
// while the game is paused, so a paused zombie is not burnt) each zombie its detector can attack loses 100
// hit points in the Real mode, with drops and the hit sound. Hiding ends the burning at the next check, so a
// burn whose wait was already running still lands. Its detector looks over the field like the battle-wide
// detector: for zombies, in every lane.
#include <string_view>

#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"

namespace lk::game {

class DetectComponent;

class LavaField : public Node2D {
  public:
    static constexpr std::string_view kScene = "scenes/ui/lava";
    static constexpr Vector2 kDefaultSize{720.0, 100.0};
    static constexpr double kBurnSeconds = 3.0;
    static constexpr int kBurn = 100;

    // A field of that size whose top-left corner is the node's origin.
    explicit LavaField(Vector2 size = kDefaultSize);

    // Registers the shipped field under kScene.
    static void register_scene(SceneLibrary& library);

    DetectComponent& detect_component() const { return *detect_component_; }

    void lava_show();
    void lava_hide();

  private:
    Task burn();

    DetectComponent* detect_component_;
    bool is_burning_ = false;
};

}  // namespace lk::game
