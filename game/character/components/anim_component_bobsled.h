#pragma once
// AnimComponentBobsled: the adapter of the bobsled team, whose four riders each have an animation
// player that must run in step. All four take the same speed; the first (the player of "Body") gives
// the origin speed and the only finished notices.
#include <array>
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "game/character/components/anim_component_base.h"

namespace lk::game {

class AnimComponentBobsled : public AnimComponentBase {
  public:
    std::array<std::string, 4> animation_player_paths = {
        "../Body/AnimationPlayer", "../Body2/AnimationPlayer", "../Body4/AnimationPlayer",
        "../Body3/AnimationPlayer"};

    void owner_update_speed(double speed_product) override;
    void update_anim_speed_scale(double speed_scale) override;
    void stop_anim() override;

    // A missing player is reported; the others still follow.
    void _ready() override;

  private:
    void set_speed_scale(double speed_scale);

    std::array<WeakRef<AnimationPlayer>, 4> animation_players_;
};

}  // namespace lk::game
