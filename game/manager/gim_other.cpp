/*
 * Lays the bowling stripe when the level asks for it and does nothing otherwise. The container
 * owns the stripe's node, while this helper keeps a weak reference for its getter.
 */
#include "game/manager/gim_other.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/core/packed_scene.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

void GIM_Other::init_other_item() {
    auto* items = dynamic_cast<GameItemManager*>(parent());
    const ResourceLevelData* level = items ? items->game_para() : nullptr;
    if (!level || !level->is_bowling_stripe)
        return;
    // items cannot be null here, since level is only set through it.
    MainGameManager* battle = items->main_game();
    Node* container = battle ? battle->get_node(kContainer) : nullptr;
    if (!container) {
        print_error("bowling stripe: the battle has no container \"" + std::string(kContainer) + "\"");
        return;
    }
    std::unique_ptr<Node> node = PackedScene(WallnutBowlingStripe::kScene).instantiate();
    auto* stripe = dynamic_cast<WallnutBowlingStripe*>(node.get());
    if (!stripe)
        return;
    // Moving the unique_ptr hands over ownership without moving the object, so stripe stays valid
    // for the calls below.
    container->add_child(std::move(node));
    stripe->init_item(level->plant_cell_col_j, level->plant_cell_can_use);
    wallnut_bowling_stripe_ = stripe;
}

}  // namespace lk::game
