/*
 * Puts one brain in each lane, level with that lane's spawn point, and counts them down as they
 * die. When the count reaches zero, it asks for a trophy through the event bus at the place of the
 * brain that died last.
 */
#include "game/manager/gim_brain.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/packed_scene.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game {

GameItemManager* GIM_Brain::game_item_manager() const {
    // The lane list and the battle are reached through the parent, so this node has to sit
    // directly under a GameItemManager; under another parent the result is null and no brains are
    // made.
    return dynamic_cast<GameItemManager*>(parent());
}

void GIM_Brain::create_all_brain_on_zombie_mode() {
    curr_brain_.clear();
    const GameItemManager* items = game_item_manager();
    const size_t lanes = items ? items->lane_spawns().size() : 0;
    for (int lane = 0; lane < int(lanes); ++lane)
        _create_one_brain(lane);
}

BrainOnZombieMode* GIM_Brain::_create_one_brain(int lane) {
    const GameItemManager* items = game_item_manager();
    MainGameManager* battle = items ? items->main_game() : nullptr;
    auto* container = battle ? battle->get_node_as<Node2D>(kContainer) : nullptr;
    const PlantCellManager* lawn = battle ? battle->plant_cell_manager() : nullptr;
    const std::vector<Vector2> spawns = items ? items->lane_spawns() : std::vector<Vector2>{};
    // The negative test comes before the cast to size_t, and together they keep the spawns index
    // below in range.
    if (!container || lane < 0 || size_t(lane) >= spawns.size()) {
        print_error("brains: the battle has no container \"" + std::string(kContainer) + "\" or no lane " +
                    std::to_string(lane));
        return nullptr;
    }
    std::unique_ptr<Node> node = PackedScene(BrainOnZombieMode::kScene).instantiate();
    auto* brain = dynamic_cast<BrainOnZombieMode*>(node.get());
    if (!brain)
        return nullptr;
    brain->init_brain(lawn ? lawn->cell_at(lane, 0) : nullptr);
    brain->lane = lane;
    // Lanes are 50 apart in drawing order: lane 0 gets 40 and lane 4 gets 240, so a later lane's
    // brain is drawn over an earlier one's.
    brain->set_z_index(lane * 50 + 40);
    // The brain has no parent yet, so the container's offset is subtracted by hand: a spawn y of
    // 120 in a container at y 20 gives a local y of 100.
    brain->set_position(Vector2{GlobalXBrain, spawns[size_t(lane)].y} - container->global_position());
    container->add_child(std::move(node));
    brain->signal_brain_death.connect(this, [this, brain] { _on_brain_death(*brain); });
    curr_brain_.emplace_back(brain);
    ++curr_brain_num_;
    return brain;
}

void GIM_Brain::_on_brain_death(BrainOnZombieMode& brain) {
    std::erase_if(curr_brain_, [&brain](const WeakRef<BrainOnZombieMode>& b) { return b.get() == &brain; });
    // With five brains counted, the first four deaths return here and the fifth goes on to the
    // trophy.
    if (--curr_brain_num_ != 0)
        return;
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateTrophy, brain.global_position());
}

}  // namespace lk::game
