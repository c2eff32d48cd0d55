#pragma once
// Sun: a sun lying on the battle field, in the battle root's "Suns" container. Its spawner (a producer
// or the sky) places it with init_sun, adds it and hands it the motion that drops it
// (spawn_sun_tween), calling on_sun_tween_finished when the drop ends. On entering, a sun is drawn at
// sun_value / 25 of its picture's size; it lies for 10 s, fades out over 1 s and frees itself. Both run
// on game time, so they stand still while the game is paused.
//
// A click on it ("Button") collects it: "points" plays, it publishes "add_sun_value" with its value at
// once, flies in 0.3 s to the battle's sun target (the bank's counter), then fades in 0.5 s and frees
// itself. A sun lands and collects itself when the setting auto_collect_sun is on.
//
// register_scene builds SceneRegistry::SUN: a Sun with its picture.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/thrown_sun.h"

namespace lk::game {

class BattleRoot;

class Sun : public Node2D, public ThrownSun {
  public:
    static constexpr int kDefaultValue = 25;
    static constexpr double kLifetime = 10.0;
    static constexpr double kFadeTime = 1.0;
    static constexpr double kFlyTime = 0.3;
    static constexpr double kGoneTime = 0.5;
    static constexpr double kClickSize = 60.0;
    static constexpr std::string_view kTexture = "assets/image/item/sun.svg";

    // Above every lane's plants and zombies, so the sun is seen and clicked over them.
    static constexpr int kZIndex = 1000;

    explicit Sun(std::string name = "Sun") : Node2D(std::move(name)) { set_z_index(kZIndex); }

    int sun_value = kDefaultValue;
    // The drop under way, if any.
    Ref<Tween> spawn_sun_tween;

    // Before entering: the value (a value below 1 is reported and the default kept) and the position in
    // the container.
    void init_sun(int value, Vector2 position) override;
    void set_spawn_sun_tween(Ref<Tween> tween) override { spawn_sun_tween = std::move(tween); }
    // The drop has ended: the sun no longer holds its motion (and collects itself when set so).
    void on_sun_tween_finished() override;
    void _on_button_pressed();
    bool collected() const { return collected_; }

    void _ready() override;

    static void register_scene(SceneLibrary& library);

  protected:
    // Where a collected pickup flies, in the battle's world, and whether it pays at the click.
    struct Destination {
        Vector2 target;
        bool pays;
    };
    virtual Destination destination() const;
    // At the click: "add_sun_value" with the value.
    virtual void pay() const;
    // Where suns fly when no bank has announced its counter: the battle camera's place.
    static Vector2 default_target(const BattleRoot& battle);
    // A pickup scene: the pickup with its picture and its click area.
    static std::unique_ptr<Sun> build(std::unique_ptr<Sun> pickup, std::string_view texture);

  private:
    Task lie_and_fade();
    Task fly_to_counter(Vector2 target);

    bool collected_ = false;
};

}  // namespace lk::game
