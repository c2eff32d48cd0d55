#include "game/manager/game_item_manager.h"

namespace lk::game {

GameItemManager::GameItemManager() : MainGameSubManager("GameItemManager") {
    gim_lawn_mover_ = make_child<GIM_LawnMover>();
}

void GameItemManager::register_scenes(SceneLibrary& library) {
    GIM_LawnMover::register_scenes(library);
}

void GameItemManager::init_manager() {
    if (game_para() && game_para()->is_lawn_mover)
        gim_lawn_mover_->init_lawn_movers();
}

}  // namespace lk::game
