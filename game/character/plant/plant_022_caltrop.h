#pragma once
// Plant022Caltrop: the caltrop, flat spikes that strike what walks over them. The first crush punctures
// the crusher (be_caltrop: the rolling machines are wrecked) and flattens the caltrop, which leaves no
// flattened body and disappears; later crushes find it gone.
#include "game/character/plant/plant_spike_base.h"

namespace lk::game {

class Plant022Caltrop : public PlantSpikeBase {
  public:
    Plant022Caltrop() : PlantSpikeBase("Plant022Caltrop", PlantType::P022Caltrop, "gloom_shroom", true) {}

    bool is_flattened = false;

    void be_flattened_from_enemy(Character000Base* character) override;
};

}  // namespace lk::game
