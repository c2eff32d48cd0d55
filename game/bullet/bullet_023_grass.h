#pragma once
// Bullet023Grass: the grass ball, rolling straight along its lane with the damage its grass soaked: its
// splash component's sum_attack_value, shown on its label "LabelAttackValue". Each hit deals a third of
// the sum (whole-number division) to the struck zombie and splashes the sum around it within the splash's
// lanes; a ball whose sum is gone rustles ("grass") and vanishes. Its drawing "Body/BodyCorrect" spins.
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class SpatterComponent;

class Bullet023Grass : public BulletLinear000Base {
  public:
    static constexpr double kRotationSpeed = 5.0;  // radians a second

    Bullet023Grass() : BulletLinear000Base("Bullet023Grass") {}

    SpatterComponent* spatter_component() const;

    void _physics_process(double delta) override;
    void attack_once(Character000Base* enemy) override;
};

}  // namespace lk::game
