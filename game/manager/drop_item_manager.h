#pragma once
// DropItemManager: the battle's sub-manager that turns drop events into pickups. Its helpers make the
// coins of "create_coin" (DIM_Coin) and the presents of "create_garden_plant" (DIM_GardenPlant). On
// "gold_magnet_attract_once" (the magnet's global position) every coin lying in the coin container at
// that moment flies to the magnet and is counted; coins already taken are left alone.
#include "engine/scene/scene_library.h"
#include "game/manager/dim_coin.h"
#include "game/manager/dim_garden_plant.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class DropItemManager : public MainGameSubManager {
  public:
    DropItemManager();

    // Registers the scenes of the pickups it makes.
    static void register_scenes(SceneLibrary& library);

    DIM_Coin& dim_coin() const { return *dim_coin_; }
    DIM_GardenPlant& dim_garden_plant() const { return *dim_garden_plant_; }

    void init_manager() override {}
    void _ready() override;
    void gold_magnet_attract_once(Vector2 global_pos);

  private:
    DIM_Coin* dim_coin_;
    DIM_GardenPlant* dim_garden_plant_;
};

}  // namespace lk::game
