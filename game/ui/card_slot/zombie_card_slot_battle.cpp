/*
 * Keeps the brain count and routes both income from the bus and card prices through
 * set_brain_value, so the bounds and the counter stay in step.
 */
#include "game/ui/card_slot/zombie_card_slot_battle.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

void ZombieCardSlotBattle::set_brain_value(int64_t brain_value) {
    brain_value_ = sun_within_bounds(brain_value);
    show_counter(brain_value_);
}

void ZombieCardSlotBattle::card_use_end(Card* card) {
    // Widened to 64 bits before the subtraction, so bounding sees the true result; 150 brains less
    // a price of 50 gives 100.
    set_brain_value(int64_t(brain_value_) - card->sun_cost());
    card->card_cool();
}

void ZombieCardSlotBattle::announce_target() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kUpdateMarker2dBrainTarget, marker_2d_sun_target());
}

void ZombieCardSlotBattle::_ready() {
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kAddBrainValue, this, "add_brain_value",
                       [this](int value) { set_brain_value(int64_t(brain_value_) + value); });
}

}  // namespace lk::game
