/*
 * Answers a present request by putting one present into the running battle's container and playing
 * a sound. The event handler drops the result, while a direct caller gets a plain pointer to a
 * present that the container owns.
 */
#include "game/manager/dim_garden_plant.h"

#include <memory>

#include "engine/core/log.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/present/present.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

void DIM_GardenPlant::_ready() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kCreateGardenPlant, this, "create_garden_plant",
                       [this](Vector2 at) { create_garden_plant(at); });
}

Present* DIM_GardenPlant::create_garden_plant(Vector2 global_pos) {
    const Global* global = Global::singleton();
    MainGameManager* battle = global ? global->main_game_as<MainGameManager>() : nullptr;
    auto* container = battle ? battle->get_node_as<Node2D>(all_drop_garden_plant_parent) : nullptr;
    // One test covers three cases: no Global, no running battle, or no Node2D at the configured
    // path. All of them report the same message.
    if (!container) {
        print_error("presents: the battle has no container \"" + all_drop_garden_plant_parent + "\"");
        return nullptr;
    }
    std::unique_ptr<Node> node = SceneRegistry::PRESENT.instantiate();
    auto* present = dynamic_cast<Present*>(node.get());
    if (!present)
        return nullptr;
    container->add_child(std::move(node));
    present->set_global_position(global_pos);
    // The sound comes after the present is placed, so a request that failed above stays silent.
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("chime");
    return present;
}

}  // namespace lk::game
