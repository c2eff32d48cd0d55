#pragma once
// Plant030StarFruit: the starfruit: five stars a volley, one along each of its detector's rays
// (AttackComponentBulletStar).
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant030StarFruit : public Plant000ShooterBase {
  public:
    Plant030StarFruit() : Plant000ShooterBase("Plant030StarFruit", PlantType::P030StarFruit) {}

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game
