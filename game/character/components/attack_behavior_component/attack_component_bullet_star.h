#pragma once
// AttackComponentBulletStar: the starfruit's volley, one projectile along each of the detector's rays
// (five for the starfruit: behind, straight up, straight down and the two forward diagonals), all from
// marker 0, with one throw sound each. Stars strike in any lane: the detector's lane test is off.
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"

namespace lk::game {

class AttackComponentBulletStar : public AttackComponentBulletBase {
  public:
    void _shoot_bullet() override;
};

}  // namespace lk::game
