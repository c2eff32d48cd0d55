/*
 * Turns the blast into one event on the bus; the bomb area, lane and damage settings play no part.
 */
#include "game/character/components/bomb_component_ice.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

void BombComponentIce::_bomb_all_enemy() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kIceAllZombie, time_ice, time_decelerate);
}

}  // namespace lk::game
