#pragma once
// PlantStateMap: what a plant writes of itself into a round save and takes back when it is rebuilt from
// one. Every plant writes the first four; the sun-shroom adds whether it has grown up.
#include <optional>

#include "game/core/character_kinds.h"

namespace lk::game {

struct PlantStateMap {
    bool is_sleeping = true;  // asleep now; a save without the key reads as asleep
    PlantType plant_type = PlantType::Null;
    int curr_hp = 0;                    // hit points now
    bool is_imitater_material = false;  // came out of an imitater and keeps its grey look
    std::optional<bool> is_grow;        // sun-shroom only: grown up (a missing key reads as false)

    bool operator==(const PlantStateMap&) const = default;
};

}  // namespace lk::game
