/*
 * Makes the three item helpers as child nodes, then has them build what the level's settings ask
 * for. It also supplies the list of lane spawn points, from which the brain helper takes both the
 * number of brains and their heights.
 */
#include "game/manager/game_item_manager.h"

#include "game/battle_seams/battle_nodes.h"
#include "game/main_game_item/scary_pot/scary_pot.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

GameItemManager::GameItemManager() : MainGameSubManager("GameItemManager") {
    gim_brain_ = make_child<GIM_Brain>();
    gim_lawn_mover_ = make_child<GIM_LawnMover>();
    gim_other_ = make_child<GIM_Other>();
}

void GameItemManager::register_scenes(SceneLibrary& library) {
    GIM_LawnMover::register_scenes(library);
    BrainOnZombieMode::register_scene(library);
    WallnutBowlingStripe::register_scene(library);
    ScaryPot::register_scene(library);
}

std::vector<Vector2> GameItemManager::lane_spawns() const {
    std::vector<Vector2> spawns;
    const MainGameManager* battle = main_game();
    const Node* rows = battle ? battle->get_node(battle_nodes::kZombieRows) : nullptr;
    if (!rows)
        return spawns;
    for (Node* row : rows->children()) {
        // Lane numbers are indices into this list, so every row needs its marker: a row without
        // one is skipped and the rows after it move down by one index.
        if (const auto* marker = row->get_node_as<Node2D>(battle_nodes::kZombieCreatePosition))
            spawns.push_back(marker->global_position());
    }
    return spawns;
}

void GameItemManager::init_manager() {
    if (!game_para())
        return;
    if (game_para()->is_zombie_mode)
        gim_brain_->create_all_brain_on_zombie_mode();
    if (game_para()->is_lawn_mover)
        gim_lawn_mover_->init_lawn_movers();
    gim_other_->init_other_item();
    // The hammer is owned by the battle root and only watched from here, so the test keeps a
    // second call from adding another while the first still exists.
    if (game_para()->is_hammer && !hammer_) {
        if (MainGameManager* root = main_game())
            hammer_ = root->add_child(std::make_unique<Hammer>());
    }
}

void GameItemManager::start_next_game_game_item_manager_update() {
    if (game_para() && game_para()->is_zombie_mode)
        gim_brain_->create_all_brain_on_zombie_mode();
}

}  // namespace lk::game
