#pragma once
// Plant047SpikeRock: the spike rock, a caltrop grown into stone. It is never flattened: each crush
// punctures the crusher and costs the rock a ninth of its maximum hit points (whole, ordinary damage),
// and its stages show the wear, so 450 hit points last eight crushes and die at the ninth.
#include "game/character/plant/plant_spike_base.h"

namespace lk::game {

class Plant047SpikeRock : public PlantSpikeBase {
  public:
    Plant047SpikeRock() : PlantSpikeBase("Plant047SpikeRock", PlantType::P047SpikeRock, "Throw", false) {}

    void be_flattened_from_enemy(Character000Base* character) override;
};

}  // namespace lk::game
