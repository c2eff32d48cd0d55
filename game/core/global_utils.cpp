/*
 * Turns its arguments into results and keeps no state between calls. The slope pair works as one:
 * the list version filters the nodes and hands the rest to the single version, which shifts a node
 * relative to where it stands, so a second call shifts it again. The flag count reports a bad wave
 * number and still returns a usable value.
 */
#include "game/core/global_utils.h"

#include <cstdio>
#include <ctime>

#include "engine/core/log.h"
#include "engine/platform/local_time.h"
#include "game/core/global.h"

namespace lk::game {

bool GlobalUtils::assert_or_report(bool condition, std::string_view message) {
    if (!condition)
        print_error(message);
    return condition;
}

void GlobalUtils::update_plant_cell_slope_y(const CanvasItem* plant_cell, Node2D* node) {
    if (!plant_cell || !node)
        return;
    const double offset = plant_cell->get_transform().origin.y;
    if (offset != 0.0)
        node->set_position(node->position() - Vector2{0.0, offset});
}

void GlobalUtils::update_plant_cell_slope_y_array(const CanvasItem* plant_cell,
                                                  std::span<Node2D* const> nodes) {
    const Global* global = Global::singleton();
    if (global && global->is_stair)
        return;
    for (Node2D* node : nodes) {
        if (node && node->name() != "HurtBoxDetection")
            update_plant_cell_slope_y(plant_cell, node);
    }
}

std::string GlobalUtils::format_number_with_commas(int64_t number) {
    // Digits of the magnitude, built without negating INT64_MIN.
    const bool negative = number < 0;
    // Unsigned subtraction wraps, so INT64_MIN gives 9223372036854775808, which has no int64_t
    // form.
    uint64_t magnitude = negative ? uint64_t(0) - uint64_t(number) : uint64_t(number);
    std::string digits = std::to_string(magnitude);
    std::string text;
    text.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative)
        text += '-';
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in when a multiple of three digits is left: for 1234567 at i = 1 (six left)
        // and i = 4 (three left). The i > 0 test keeps 123 from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

double GlobalUtils::sum_arr(std::span<const double> values) {
    double sum = 0.0;
    for (double v : values)
        sum += v;
    return sum;
}

CharacterType GlobalUtils::get_character_type(PlantType plant_type, ZombieType zombie_type) {
    if (plant_type != PlantType::Null)
        return CharacterType::Plant;
    if (zombie_type != ZombieType::Null)
        return CharacterType::Zombie;
    return CharacterType::Null;
}

Timer* GlobalUtils::create_new_timer_once(Node* owner, std::function<void()> callback, double wait_time) {
    LK_FAIL_COND_V(!owner, nullptr, "a timer needs an owner node");
    auto timer = std::make_unique<Timer>();
    timer->set_one_shot(true);
    if (wait_time != 0.0)
        timer->set_wait_time(wait_time);
    timer->timeout.connect(owner, std::move(callback));
    // The owner takes the timer over; the returned pointer is only a view of it.
    return owner->add_child(std::move(timer));
}

std::string GlobalUtils::get_curr_time() {
    return format_date_time(local_date_time());
}

int GlobalUtils::get_flag_count_from_wave(int wave_num) {
    assert_or_report(wave_num % 10 == 0, "当前波数不为10的倍数");
    // 25 is reported and gives 2; -10 passes the check but gives 0.
    return wave_num > 0 ? wave_num / 10 : 0;
}

}  // namespace lk::game
