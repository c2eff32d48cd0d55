/*
 * Makes the two drop helpers as its own child nodes and leaves coins and presents to them,
 * handling only the magnet's pull itself.
 */
#include "game/manager/drop_item_manager.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/coin.h"
#include "game/main_game_item/present/present.h"

namespace lk::game {

DropItemManager::DropItemManager() : MainGameSubManager("DropItemManager") {
    dim_coin_ = make_child<DIM_Coin>();
    dim_garden_plant_ = make_child<DIM_GardenPlant>();
}

void DropItemManager::_ready() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kGoldMagnetAttractOnce, this, "gold_magnet_attract_once",
                       [this](Vector2 at) { gold_magnet_attract_once(at); });
}

void DropItemManager::gold_magnet_attract_once(Vector2 global_pos) {
    // The container is looked up anew for each pull, through the same choice that create_coin
    // uses, so the magnet searches where new coins are put.
    Node* coins = dim_coin_->coin_container();
    if (!coins)
        return;
    for (Node* child : coins->children()) {
        // By default presents share this container with the coins, so the cast picks out the coins
        // and passes over the rest.
        if (auto* coin = dynamic_cast<Coin*>(child))
            coin->be_attract_gold_magnet(global_pos);
    }
}

void DropItemManager::register_scenes(SceneLibrary& library) {
    Present::register_scene(library);
}

}  // namespace lk::game
