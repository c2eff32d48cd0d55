/*
 * Runs a one-shot timer that re-arms itself: each timeout drops a sun, works out a new interval
 * from the running sun total and starts the timer again. The order matters, because the sun just
 * dropped is already in the total when the next wait is computed. What falls and what it is worth
 * come from two virtual methods, so a derived class can change the pickup and keep the schedule
 * and the fall.
 */
#include "game/manager/day_suns_managner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/sun.h"
#include "game/manager/main_game_manager.h"

namespace lk::game {

DaySunsManagner::DaySunsManagner(std::string name, RandomSource& random)
    : MainGameSubManager(std::move(name)), random_(&random) {
    production_timer_ = make_child<Timer>("ProductionTimer");
    production_timer_->set_one_shot(true);
    production_timer_->timeout.connect(this, [this] { _on_production_timer_timeout(); });
}

// Unpausing comes before the stopped test, so a wait held by pause_day_sun goes on where it was; a
// new interval is drawn only when no wait is under way.
void DaySunsManagner::start_day_sun() {
    production_timer_->set_paused(false);
    if (!production_timer_->is_stopped())
        return;
    change_production_interval();
    production_timer_->start(production_interval / 100.0);
}

void DaySunsManagner::pause_day_sun() {
    production_timer_->set_paused(true);
}

void DaySunsManagner::_on_production_timer_timeout() {
    spawn_sun();
    change_production_interval();
    production_timer_->start(production_interval / 100.0);
}

void DaySunsManagner::change_production_interval() {
    // The cap applies before the random part is added. A sum of 50 gives 925, while 75 gives 1175,
    // cut to 950, so waits then range from 9.5 to 12.24 seconds.
    const double grown = kIntervalPerSun * curr_sun_sum_value + kIntervalBase;
    production_interval = std::min(grown, kIntervalCap) + random_->randf_range(0.0, kIntervalRandom);
}

std::unique_ptr<Sun> DaySunsManagner::make_pickup() const {
    std::unique_ptr<Node> node = SceneRegistry::SUN.instantiate();
    // The type is tested while node still owns the object, so a scene with another root is freed
    // on return.
    if (!dynamic_cast<Sun*>(node.get()))
        return nullptr;
    return std::unique_ptr<Sun>(static_cast<Sun*>(node.release()));
}

int DaySunsManagner::dropped_value(int made_with) const {
    if (game_para() && game_para()->game_sences == MainScenes::MainGameCellar) {
        print_line("cellar");
        return kCellarSunValue;
    }
    return made_with;
}

Sun* DaySunsManagner::spawn_sun() {
    MainGameManager* battle = main_game();
    Node2D* suns = battle ? battle->suns() : nullptr;
    if (!suns) {
        print_error("day suns: the battle has no sun container; no sun falls");
        return nullptr;
    }
    std::unique_ptr<Sun> made = make_pickup();
    if (!made)
        return nullptr;
    Sun* sun = made.get();
    curr_sun_sum_value += sun->sun_value;
    const Vector2 start{random_->randf_range(sun_x_min, sun_x_max), sun_y_ori};
    sun->init_sun(dropped_value(sun->sun_value), start);
    suns->add_child(std::move(made));
    // Only y is animated, at constant speed: from -40 to 130 is 170 units and takes 0.85 s, to 550
    // it takes 2.95 s.
    const double target_y = random_->randf_range(sun_y_min, sun_y_max);
    sun->spawn_sun_tween = create_tween(sun);
    if (Ref<Tween> fall = sun->spawn_sun_tween) {
        fall->tween_value<double>(
            sun, [sun] { return sun->position().y; },
            [sun](const double& y) {
                sun->set_position({sun->position().x, y});
            },
            target_y, std::abs(target_y - sun_y_ori) / sun_y_speed);
        fall->finished.connect(sun, [sun] { sun->on_sun_tween_finished(); });
    }
    return sun;
}

}  // namespace lk::game
