#pragma once
// PlantRoundSave: what the round save asks of a plant. The plant base implements it; the lawn cell
// calls it on each plant it writes and on each plant it rebuilds from a save.
#include "game/resources/save_game/plant_state_map.h"

namespace lk::game {

class PlantRoundSave {
  public:
    virtual ~PlantRoundSave() = default;

    // The plant's state for the round save.
    virtual PlantStateMap gat_save_game_data_plant() const = 0;
    // Restores a freshly planted plant: wakes it when the map says it was awake, sets its hit points
    // and lets its displays and hit-point stages follow as after a loss; a sun-shroom takes is_grow.
    virtual void load_game_data_plant(const PlantStateMap& map) = 0;
};

}  // namespace lk::game
