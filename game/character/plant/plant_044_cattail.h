#pragma once
// Plant044Cattail: the cattail, an upgrade of the lily pad: it shoots homing spikes at zombies anywhere
// on the lawn (AttackComponentBulletTrack), preferring one close ahead of it, flyers first otherwise. Its
// numbers are its entry in res/data/characters/plants.json; it is the shooter family with the common
// wiring.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant044Cattail : public Plant000ShooterBase {
  public:
    Plant044Cattail() : Plant000ShooterBase("Plant044Cattail", PlantType::P044Cattail) {}

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game
