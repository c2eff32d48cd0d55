/*
 * Turns chances into drop events on the event bus. The two rolls share only the enabled state, the
 * random source and the clamping of the position, so either can succeed without the other.
 */
#include "game/character/components/drop_item_component.h"

#include <algorithm>

#include "engine/render/letterbox.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/random_source.h"

namespace lk::game {

void DropItemComponent::_ready() {
    ComponentNormBase::_ready();
    drop_coin_silver_glod_diamond_rate.check(get_path());
}

void DropItemComponent::drop_coin() {
    const Vector2 at = global_position();
    if (!is_enabling() || at.x < can_drop_x_range.x || at.x > can_drop_x_range.y)
        return;
    RandomSource& random = RandomSource::global();
    // A roll equal to the rate already fails, so a rate of 0 drops nothing.
    if (random.randf() >= drop_coin_rate)
        return;
    // With the component at y = 60 and correct_y = 100 the result is -40, which the clamp lifts to
    // 0. The landing offset below is not clamped.
    const Vector2 position = inside_game_area(at.x, at.y - correct_y);
    const double offset_x = random.randf_range(-kCoinOffsetX, kCoinOffsetX);
    const double offset_y = random.randf_range(target_move_y_range.x, target_move_y_range.y);
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateCoin, drop_coin_silver_glod_diamond_rate.to_list(), position,
                        Vector2{offset_x, offset_y});
}

void DropItemComponent::drop_garden_plant() {
    if (!is_enabling())
        return;
    if (RandomSource::global().randf() >= drop_garden_plant_rate)
        return;
    const Vector2 at = global_position();
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateGardenPlant, inside_game_area(at.x, at.y - kPresentCorrectY));
}

Vector2 DropItemComponent::inside_game_area(double x, double y) {
    return {std::clamp(x, 0.0, double(kCanvasWidth)), std::clamp(y, 0.0, double(kCanvasHeight))};
}

}  // namespace lk::game
