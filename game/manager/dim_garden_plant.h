#pragma once
// DIM_GardenPlant: the drop manager's helper for presents. On "create_garden_plant" (a global position)
// it puts a present (SceneRegistry::PRESENT) there, in the battle's container named by
// all_drop_garden_plant_parent, and plays "chime".
#include <string>

#include "engine/core/node.h"

namespace lk::game {

class Present;

class DIM_GardenPlant : public Node {
  public:
    DIM_GardenPlant() : Node("DIM_GardenPlant") {}

    // A setting: the battle's container for presents, by its path from the battle root.
    std::string all_drop_garden_plant_parent = "Drops";

    void _ready() override;
    // The new present; null (reported) when there is no battle container or no present scene.
    Present* create_garden_plant(Vector2 global_pos);
};

}  // namespace lk::game
