#pragma once
// FlagProgressBar: the level's progress from 0 to 100 at the bottom of the battle, with a zombie head
// ("MiniZombie") that glides along it from x = 142 (progress 0) to x = -4 (progress 100), one flag per
// ten waves, and the level's name beside it. The bar shows at most kMaxShownFlags flags: with more flag
// waves each flag shown stands for a run of them, where the first of the run would stand, and is raised
// with it, so a level of any length opens at once. The target progress (real_value) is set by the wave
// managers; the shown progress (chase_value) follows it each frame at 10 units per second of game time
// and takes it at once when within 0.1. Values are clamped to 0..100; a value that is not a number is
// reported and ignored.
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/texture_progress_bar.h"
#include "engine/ui/texture_rect.h"
#include "game/ui/flag_progress_bar_flag.h"

namespace lk::game {

class FlagProgressBar : public Control {
  public:
    static constexpr double start_minizombie = 142.0;
    static constexpr double end_minizombie = -4.0;
    static constexpr double start_flag = 148.0;
    static constexpr double end_flag = 2.0;
    static constexpr double kChaseSpeed = 10.0;  // progress units per second
    static constexpr double kSnap = 0.1;
    static constexpr std::string_view kNotTensMessage = "当前波数不为10的倍数";
    static constexpr Vector2 kPosition{630.0, 570.0};
    static constexpr int kMaxShownFlags = 10;

    FlagProgressBar();

    // One flag per ten waves (a count that is no multiple of ten is reported and gets the whole tens).
    void init_flag_from_wave(int wave_count);
    // Sets the target; raises the flag of flag wave flag_i (from 0) unless it is -1.
    void set_progress(double value, int flag_i = -1);
    void set_progress_add_every_sec(double value);
    // Target, shown value and head back to 0, every flag lowered: the next round.
    void start_next_game_flag_progress_bar_update();
    void set_level_name(std::string name);

    double real_value() const { return real_value_; }
    double chase_value() const { return chase_value_; }
    double curr_minizombie() const { return mini_zombie_->position().x; }
    const std::vector<FlagProgressBarFlag*>& flag_arr() const { return flag_arr_; }
    TextureProgressBar& bar() const { return *bar_; }
    Label& level_name() const { return *level_name_; }

    void _process(double delta) override;

  private:
    void show_value(double value);
    // The first flag wave (from 0) that the shown flag stands for.
    int first_flag_wave_of(int shown_flag) const;

    TextureProgressBar* bar_;
    TextureRect* mini_zombie_;
    Label* level_name_;
    std::vector<FlagProgressBarFlag*> flag_arr_;
    int flag_waves_ = 0;
    double real_value_ = 0.0;
    double chase_value_ = 0.0;
};

}  // namespace lk::game
