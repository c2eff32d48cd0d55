#pragma once
// BombComponentNorm: the area bomb. Every zombie whose real hurt box overlaps the blast area at the
// moment it goes off (an immediate query, so a bomb may go off in the frame it appears), whose attack
// status shares a bit with can_attack_zombie_status and whose lane passes the lane test is bombed once
// with bomb_value and is_cherry_bomb; the walk lists them first, so a zombie killed by the blast does not
// change whom it reaches. Plants are never hurt. (Ladders have no scene on the lawn yet; the jalapeno's
// lane event clears a lane's ladders through the cells.) The banana's blast (a bomb owned by a node
// named "Bullet024Banana") also butters each zombie it reaches for 4 s under the banana splat.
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
};

}  // namespace lk::game
