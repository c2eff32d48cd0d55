#pragma once
// Plant026Plantern: the plantern, a lantern whose fog clearer ("FogClearerComponent", a rectangle of the
// kind's "fog_clearer" family: position and size) opens a window in the battle's fog while it stands.
// Planted in a battle it lights every vase of the 3 x 3 block around its cell (its own included), so
// they show their content while it stands, and lights up with the sound "plantern".
#include "game/character/components/fog_clearer_component.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant026Plantern : public Plant000Base {
  public:
    Plant026Plantern() : Plant000Base("Plant026Plantern", PlantType::P026Plantern) {}

    FogClearerComponent* fog_clearer_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;
};

}  // namespace lk::game
