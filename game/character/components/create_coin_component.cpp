#include "game/character/components/create_coin_component.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"

namespace lk::game {

CreateCoinComponent::CreateCoinComponent() : ComponentNormBase("CreateCoinComponent") {
    timer_ = make_child<ProductionTimer>("CreateCoinTimer");
    timer_->timeout.connect(this, [this] { _on_create_coin_timer_timeout(); });
}

void CreateCoinComponent::_ready() {
    drop_coin_silver_glod_diamond_rate.check(get_path());
    const Global* global = Global::singleton();
    if (!global || !global->main_game())
        return;
    in_battle_ = true;
    timer_->start_drawn(create_time_range_first);
}

void CreateCoinComponent::_on_create_coin_timer_timeout() {
    drop_coin();
    change_production_interval();
}

void CreateCoinComponent::change_production_interval() {
    timer_->start_drawn(create_time_range_other);
}

void CreateCoinComponent::drop_coin() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    const Node2D* marker = marker_2d_create_coin ? marker_2d_create_coin.get() : this;
    bus->push_event(events::kCreateCoin,
                    VariantList{drop_coin_silver_glod_diamond_rate.to_variant(), marker->global_position()});
}

void CreateCoinComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    if (is_enabling() && in_battle_)
        timer_->restart_last();
}

void CreateCoinComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    timer_->stop();
}

void CreateCoinComponent::owner_update_speed(double speed_product) {
    timer_->update_speed(speed_product);
}

}  // namespace lk::game
