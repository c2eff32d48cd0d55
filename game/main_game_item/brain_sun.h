#pragma once
// BrainSun: the zombie side's pickup, a sun whose value is brains. It lies, fades and is collected as
// a sun is, but flies to the zombie bank's brain target (the battle's default sun target without that
// bank) and at the click always publishes "add_brain_value". Outside a battle it flies to (0, 0) and
// reports that it has no target.
//
// register_scene builds kScene: a BrainSun with its picture.
#include <string_view>

#include "game/main_game_item/sun.h"

namespace lk::game {

class BrainSun : public Sun {
  public:
    static constexpr std::string_view kScene = "scenes/item/game_scenes_item/BrainSun";
    static constexpr std::string_view kTexture = "assets/image/item/brain.svg";

    BrainSun() : Sun("BrainSun") {}

    static void register_scene(SceneLibrary& library);

  protected:
    Destination destination() const override;
    void pay() const override;
};

}  // namespace lk::game
