/*
 * Turns the production timer's firings into coin events, one drop for each timeout, and then has
 * the interval changed for the next.
 */
#include "game/character/components/create_coin_component.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

CreateCoinComponent::CreateCoinComponent()
    : ProducerComponentBase("CreateCoinComponent", "CreateCoinTimer") {}

void CreateCoinComponent::_ready() {
    // Checked before production starts, so timed drops use the repaired chances.
    drop_coin_silver_glod_diamond_rate.check(get_path());
    start_in_battle();
}

void CreateCoinComponent::on_production_timeout() {
    drop_coin();
    change_production_interval();
}

void CreateCoinComponent::drop_coin() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    // A marker that is unset or already freed gives way to the component itself.
    const Node2D* marker = marker_2d_create_coin ? marker_2d_create_coin.get() : this;
    bus->push_event(events::kCreateCoin, drop_coin_silver_glod_diamond_rate.to_list(),
                    marker->global_position(), std::nullopt);
}

}  // namespace lk::game
