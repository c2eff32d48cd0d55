#include "game/manager/drop_item_manager.h"

#include "game/main_game_item/present/present.h"

namespace lk::game {

DropItemManager::DropItemManager() : MainGameSubManager("DropItemManager") {
    dim_garden_plant_ = make_child<DIM_GardenPlant>();
}

void DropItemManager::register_scenes(SceneLibrary& library) {
    Present::register_scene(library);
}

}  // namespace lk::game
