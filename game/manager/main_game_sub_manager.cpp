#include "game/manager/main_game_sub_manager.h"

#include "game/core/global.h"

namespace lk::game {

void MainGameSubManager::_enter_tree() {
    Global* global = Global::singleton();
    if (!global)
        return;
    main_game_ = global->main_game();
    game_para_ = Ref<ResourceLevelData>(global->game_para_as<ResourceLevelData>());
}

bool MainGameSubManager::is_save_game_data_on_init() const {
    return game_para_ && game_para_->game_round != 1 && game_para_->save_game_data_main_game.has_value();
}

}  // namespace lk::game
