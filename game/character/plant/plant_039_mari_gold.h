#pragma once
// Plant039MariGold: the marigold, which drops coins through its "CreateCoinComponent" (intervals of the
// kind's "producer" family, first_interval and later_interval) and slows and freezes with its speed.
#include "game/character/components/create_coin_component.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant039MariGold : public Plant000Base {
  public:
    Plant039MariGold() : Plant000Base("Plant039MariGold", PlantType::P039MariGold) {}

    CreateCoinComponent* create_coin_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
};

}  // namespace lk::game
