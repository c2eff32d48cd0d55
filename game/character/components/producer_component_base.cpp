/*
 * Ties a one-shot production timer to the battle and to the component's enabled state.
 * start_in_battle draws the first run; after each timeout, production goes on only if
 * on_production_timeout starts the timer again, for instance through change_production_interval.
 */
#include "game/character/components/producer_component_base.h"

#include "game/battle_seams/battle_context.h"

namespace lk::game {

ProducerComponentBase::ProducerComponentBase(std::string name, std::string timer_name)
    : ComponentNormBase(std::move(name)) {
    timer_ = make_child<ProductionTimer>(std::move(timer_name));
    timer_->timeout.connect(this, [this] { on_production_timeout(); });
}

bool ProducerComponentBase::start_in_battle() {
    if (!BattleContext::running())
        return false;
    in_battle_ = true;
    timer_->start_drawn(create_time_range_first);
    return true;
}

void ProducerComponentBase::change_production_interval() {
    timer_->start_drawn(create_time_range_other);
}

void ProducerComponentBase::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    // Checked after the base call so that the factor just lifted counts. The whole remembered run
    // starts again, not just the part that was left when the timer stopped.
    if (is_enabling() && in_battle_)
        timer_->restart_last();
}

void ProducerComponentBase::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    timer_->stop();
}

void ProducerComponentBase::owner_update_speed(double speed_product) {
    timer_->update_speed(speed_product);
}

}  // namespace lk::game
