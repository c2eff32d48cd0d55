#pragma once
// PassionFruitBullet: the passion fruit's straight shot. A hit on a zombie poisons it for
// kPoisonSeconds, splashes poison around it ("SpatterComponentPassionFruit", within its lane limit of
// the shot's lane) and soaks the lawn cell under the hit: a grass cell with no plant and no tombstone
// shows poisoned ground for a while and refuses planting (LawnCell::create_passion_ground).
#include "game/bullet/bullet_linear_000_base.h"

namespace lk::game {

class SpatterComponent;

class PassionFruitBullet : public BulletLinear000Base {
  public:
    static constexpr double kPoisonSeconds = 2.5;

    PassionFruitBullet() : BulletLinear000Base("PassionFruitBullet") {}

    SpatterComponent* spatter_component() const;

    void attack_once(Character000Base* enemy) override;

  private:
    // The cell of the shot's lane under its x poisons its ground.
    void poison_ground() const;
};

}  // namespace lk::game
