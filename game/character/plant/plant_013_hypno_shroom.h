#pragma once
// Plant013HypnoShroom: the hypno-shroom, a mushroom that sleeps by day. Bitten awake, it plays
// "MindControlled", hypnotises the biter (it turns and fights for the plants) and dies; asleep it is
// simply eaten. Its held clip follows its sleep ("idle" or "sleep").
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant013HypnoShroom : public Plant000Base {
  public:
    Plant013HypnoShroom();

    void ready_norm_signal_connect() override;
    void _be_zombie_eat_once_special(Character000Base* attack_zombie) override;
};

}  // namespace lk::game
