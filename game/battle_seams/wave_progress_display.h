#pragma once
// WaveProgressDisplay: what the wave managers ask of the battle's progress bar and wave banners. The
// battle interface implements it and installs it on the battle root; the wave managers call it; with
// none installed the waves run without a display. Values are progress units from 0 to 100; flags count from
// 0.
#include "engine/time/task.h"

namespace lk::game {

class WaveProgressDisplay {
  public:
    virtual ~WaveProgressDisplay() = default;

    // Builds one flag per ten waves; called once per battle before the first wave.
    virtual void init_flag_from_wave(int wave_count) = 0;
    // Sets the target progress; raises flag flag_i unless it is -1.
    virtual void set_progress(double value, int flag_i = -1) = 0;
    // Adds to the target progress (the creep between waves).
    virtual void set_progress_add_every_sec(double value) = 0;
    // Back to 0 with every flag lowered, for the next round.
    virtual void start_next_game_flag_progress_bar_update() = 0;
    virtual void set_bar_visible(bool visible) = 0;
    // The huge-wave banner, then the final-wave banner when final is true; ends when they are done.
    virtual Task zombie_approach(bool final) = 0;
};

// The progress at a wave (from 0) of a round of waves_per_round waves: wave * 100 / (waves_per_round - 1),
// within 0..100; a round of one wave (or none) is at 100 at its wave, never a division by zero.
inline double wave_progress_at(int wave, int waves_per_round) {
    if (waves_per_round <= 1)
        return 100.0;
    const double value = wave * 100.0 / (waves_per_round - 1);
    return value < 0.0 ? 0.0 : value > 100.0 ? 100.0 : value;
}

}  // namespace lk::game
