/*
 * Announces the blast on the event bus and hurts nothing itself: both overrides send only the
 * owner's lane, and without a bus they do nothing.
 */
#include "game/character/components/bomb_component_jalapeno.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

void BombComponentJalapeno::_start_bomb_fx() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kJalapenoBombEffect, owner_lane());
}

void BombComponentJalapeno::_bomb_all_enemy() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    const int row = owner_lane();
    bus->push_event(events::kJalapenoBombLaneZombie, row);
    bus->push_event(events::kJalapenoBombItemLane, row);
}

}  // namespace lk::game
