#pragma once
// Plant057PassionFruit: the passion fruit, a shooter of poisoning shots (PassionFruitBullet). Its shoot
// clip throws twice (AttackComponentBulletPassionFruit): first at the first enemy it sees, into its own
// lane or steered into the neighbouring lane where that enemy walks, then towards any enemy below, else
// above, else straight on.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant057PassionFruit : public Plant000ShooterBase {
  public:
    Plant057PassionFruit() : Plant000ShooterBase("Plant057PassionFruit", PlantType::P057PassionFruit) {}

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game
