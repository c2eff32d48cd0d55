#pragma once
// AttackComponentBulletPassionFruit: the passion fruit's two throws, made as the threepeater's are (a
// lane the lawn does not have gets its shot in the plant's own lane, 0.3 s later). The first throw
// (`_shoot_bullet`) aims at the first attackable enemy: into the own lane when it is there, steered up
// when it is in the lane above, steered down otherwise, and nothing without an enemy. The second
// (`_shoot_bullet2`) goes down when any enemy is in the lane below, else up when any is above, else
// into the own lane. Every throw sounds, also one without a projectile.
#include "game/character/components/attack_behavior_component/attack_component_bullet_three_pea.h"

namespace lk::game {

class AttackComponentBulletPassionFruit : public AttackComponentBulletThreePea {
  public:
    static constexpr std::string_view kShootBullet2 = "_shoot_bullet2";

    AttackComponentBulletPassionFruit();

    void _shoot_bullet() override;
    void _shoot_bullet2();
};

}  // namespace lk::game
