/*
 * Keeps two numbers apart, the target real_value_ and the shown chase_value_: set_progress changes
 * the target, _process moves the shown value towards it, and show_value passes that on to bar and
 * head. init_flag_from_wave rebuilds the flags and must run before set_progress is given a flag
 * index, because the index is checked against flag_waves_. A new round keeps the flags and only
 * lowers them.
 */
#include "game/ui/flag_progress_bar.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/log.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

constexpr double kHeadY = -3.0;

}  // namespace

FlagProgressBar::FlagProgressBar() : Control("FlagProgressBar") {
    set_mouse_filter(MouseFilter::Ignore);
    set_position(kPosition);
    set_process(true);
    set_size({158.0, 22.0});
    bar_ = make_child<TextureProgressBar>("TextureProgressBar");
    bar_->set_mouse_filter(MouseFilter::Ignore);
    bar_->set_texture(TextureProgressBar::Layer::Under, "res://assets/image/ui/flag_meter_under.svg");
    bar_->set_texture(TextureProgressBar::Layer::Progress, "res://assets/image/ui/flag_meter_progress.svg");
    bar_->set_fill_mode(TextureProgressBar::FillMode::RightToLeft);
    bar_->set_min(0.0);
    bar_->set_max(100.0);
    bar_->set_step(0.0);
    mini_zombie_ = make_child<TextureRect>("MiniZombie");
    mini_zombie_->set_texture("res://assets/image/ui/flag_meter_head.svg");
    mini_zombie_->set_position({start_minizombie, kHeadY});
    level_name_ = make_child<Label>("LevelName");
    UiLook::dress_title(*level_name_, 16);
    level_name_->set_horizontal_alignment(HorizontalAlignment::Right);
    level_name_->set_rect({{-166.0, 0.0}, {158.0, 22.0}});
    level_name_->set_mouse_filter(MouseFilter::Ignore);
}

// Replaces the flags of an earlier call and leaves the progress alone. 25 waves are reported and
// count as 2 flag waves; a count below ten, zero or negative gives no flags.
void FlagProgressBar::init_flag_from_wave(int wave_count) {
    if (wave_count % 10 != 0)
        print_error(std::string(kNotTensMessage) + ": " + std::to_string(wave_count));
    flag_waves_ = std::max(0, wave_count / 10);
    const int shown = std::min(flag_waves_, kMaxShownFlags);
    for (FlagProgressBarFlag* flag : flag_arr_)
        flag->free_now();
    flag_arr_.clear();
    for (int k = 0; k < shown; ++k) {
        // The k-th flag shown stands where the first flag wave it stands for would stand.
        const int i = first_flag_wave_of(k) + 1;
        auto* flag = make_child<FlagProgressBarFlag>();
        // Index 1 is just after the bar, so flags draw over the bar but under the zombie head.
        move_child(flag, 1);
        // Flag wave i ends at wave 10 * i - 1 counted from 0, and the last wave of the level maps
        // to end_flag. With 20 waves the flags stand at 148 - 146 * 9 / 19, about 78.8, and at 148
        // - 146 = 2.
        const double x = start_flag - (start_flag - end_flag) * (10.0 * i - 1.0) / (10.0 * flag_waves_ - 1.0);
        flag->set_position({x, -6.0});
        flag_arr_.push_back(flag);
    }
}

int FlagProgressBar::first_flag_wave_of(int shown_flag) const {
    const int64_t shown = std::min(flag_waves_, kMaxShownFlags);
    // Division rounded up, the counterpart of the rounded-down one in set_progress. With 25 flag
    // waves and 10 flags, flag 1 gives (25 + 9) / 10 = 3, and there wave 3 gives 3 * 10 / 25 = 1
    // while wave 2 still gives 0. The 64-bit product cannot overflow; at least one flag must be
    // shown, or this divides by zero.
    return int((int64_t(shown_flag) * flag_waves_ + shown - 1) / shown);
}

void FlagProgressBar::set_progress(double value, int flag_i) {
    // std::clamp lets NaN through, and a NaN target would stay NaN through every later addition.
    if (std::isnan(value)) {
        print_error("wave progress: a progress that is no number is ignored");
        return;
    }
    // The target is taken before the flag is checked, so a bad flag index is reported but the
    // progress still moves.
    real_value_ = std::clamp(value, 0.0, 100.0);
    if (flag_i == -1)
        return;
    if (flag_i < 0 || flag_i >= flag_waves_) {
        print_error("wave progress: no flag " + std::to_string(flag_i) + " of " +
                    std::to_string(flag_waves_));
        return;
    }
    const size_t shown = flag_arr_.size();
    flag_arr_[size_t(int64_t(flag_i) * int64_t(shown) / flag_waves_)]->set_raised(true);
}

void FlagProgressBar::set_progress_add_every_sec(double value) {
    // Adds to the target, not to the shown value, so a lagging bar loses nothing; the sum is
    // clamped to 100.
    set_progress(real_value_ + value);
}

void FlagProgressBar::start_next_game_flag_progress_bar_update() {
    real_value_ = 0.0;
    // Shown directly, so the bar jumps to the start instead of gliding back at the chase speed.
    show_value(0.0);
    for (FlagProgressBarFlag* flag : flag_arr_)
        flag->set_raised(false);
}

void FlagProgressBar::set_level_name(std::string name) {
    level_name_->set_text(std::move(name));
}

void FlagProgressBar::show_value(double value) {
    chase_value_ = value;
    bar_->set_value(value);
    // Linear between the two ends: value 50 puts the head at 142 + 50 * -146 * 0.01 = 69.
    mini_zombie_->set_position(
        {start_minizombie + value * (end_minizombie - start_minizombie) * 0.01, kHeadY});
}

void FlagProgressBar::_process(double delta) {
    const double gap = real_value_ - chase_value_;
    if (std::abs(gap) > kSnap) {
        // Capped by the gap, so a long frame cannot overshoot the target. A frame of 0.05 s moves
        // at most 0.5 units, in either direction.
        const double step = std::min(std::abs(gap), kChaseSpeed * delta);
        show_value(chase_value_ + std::copysign(step, gap));
    } else if (gap != 0.0) {
        show_value(real_value_);
    }
}

}  // namespace lk::game
