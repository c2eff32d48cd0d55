/*
 * Gives a battle sub-manager its root and level record on entering the tree, and answers later
 * questions from those two references.
 */
#include "game/manager/main_game_sub_manager.h"

#include "engine/core/log.h"
#include "game/core/global.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

void MainGameSubManager::_enter_tree() {
    Global* global = Global::singleton();
    if (!global)
        return;
    Node* running = global->main_game();
    if (!running) {
        // A lawn or bank used outside a battle (tools, tests) takes the record to play directly.
        game_para_ = Ref<ResourceLevelData>(global->game_para_as<ResourceLevelData>());
        return;
    }
    auto* root = dynamic_cast<MainGameManager*>(running);
    // A running scene of another type leaves both references unset.
    if (!root) {
        print_error("MainGameSubManager: 根节点非 MainGameManager，节点: " + get_path());
        return;
    }
    // Held weakly, so a child does not keep its own root alive.
    main_game_ = root;
    game_para_ = root->game_para;
}

MainGameManager* MainGameSubManager::main_game() const {
    return main_game_.get();
}

bool MainGameSubManager::is_save_game_data_on_init() const {
    if (const MainGameManager* root = main_game())
        return root->is_save_game_data_on_init();
    // Without a root, resuming needs a record, a round other than 1 and saved data.
    return game_para_ && game_para_->game_round != 1 && game_para_->save_game_data_main_game.has_value();
}

}  // namespace lk::game
