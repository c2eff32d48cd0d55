#pragma once
// Plant029SplitPea: the split pea, a head facing each way (AttackComponentBulletSplitPea). The back
// head's clip plays on a second animation player, "AnimationPlayer2", so both heads shoot together.
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant029SplitPea : public Plant000ShooterBase {
  public:
    Plant029SplitPea() : Plant000ShooterBase("Plant029SplitPea", PlantType::P029SplitPea) {}

    void add_kind_components(const CharacterKindEntry& entry) override;

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
};

}  // namespace lk::game
