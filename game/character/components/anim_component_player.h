#pragma once
// AnimComponentPlayer: the adapter of a character animated by one animation player: the player's speed
// scale is the animation speed, read as the origin speed at start; stopping pauses the player.
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "game/character/components/anim_component_base.h"

namespace lk::game {

class AnimComponentPlayer : public AnimComponentBase {
  public:
    std::string animation_player_path = "../AnimationPlayer";

    void owner_update_speed(double speed_product) override;
    void update_anim_speed_scale(double speed_scale) override;
    void stop_anim() override;

    // A missing player is reported and the adapter does nothing.
    void _ready() override;

  private:
    WeakRef<AnimationPlayer> animation_player_;
};

}  // namespace lk::game
