#pragma once
// Plant019ThreePeater: the threepeater: one pea into its own lane and each neighbouring lane a volley
// (AttackComponentBulletThreePea).
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant019ThreePeater : public Plant000ShooterBase {
  public:
    Plant019ThreePeater() : Plant000ShooterBase("Plant019ThreePeater", PlantType::P019ThreePeater) {}

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game
