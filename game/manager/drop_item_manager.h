#pragma once
// DropItemManager: the battle's sub-manager that turns drop events into pickups. Its helper
// DIM_GardenPlant makes the presents of "create_garden_plant".
#include "engine/scene/scene_library.h"
#include "game/manager/dim_garden_plant.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class DropItemManager : public MainGameSubManager {
  public:
    DropItemManager();

    // Registers the scenes of the pickups it makes.
    static void register_scenes(SceneLibrary& library);

    DIM_GardenPlant& dim_garden_plant() const { return *dim_garden_plant_; }

    void init_manager() override {}

  private:
    DIM_GardenPlant* dim_garden_plant_;
};

}  // namespace lk::game
