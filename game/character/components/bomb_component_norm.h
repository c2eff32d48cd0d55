#pragma once
// BombComponentNorm: the area bomb. Every zombie whose real hurt box overlaps the blast area at the
// moment it goes off (an immediate query, so a bomb may go off in the frame it appears), whose attack
// status shares a bit with can_attack_zombie_status and whose lane passes the lane test is bombed once
// with bomb_value and is_cherry_bomb; the walk lists them first, so a zombie killed by the blast does not
// change whom it reaches. Plants are never hurt. Every ladder on a lawn cell whose middle lies in the
// blast area, in a lane that passes the lane test, breaks (ladder_death), zombie or none. The banana's blast
// (a bomb owned by a node named "Bullet024Banana") also butters each zombie it reaches for 4 s under the
// banana splat.
#include <string_view>

#include "game/character/components/bomb_component_base.h"

namespace lk::game {

class BombComponentNorm : public BombComponentBase {
  public:
    static constexpr std::string_view kBananaOwner = "Bullet024Banana";
    static constexpr std::string_view kBananaTexture = "res://assets/reanim/banana.svg";
    static constexpr double kBananaButterSeconds = 4.0;

    using BombComponentBase::BombComponentBase;

  protected:
    void _bomb_all_enemy() override;

  private:
    void break_ladders(const Area2D& area) const;
};

}  // namespace lk::game
