#pragma once
// WaveProgressDisplay: what the wave managers ask of the battle's progress bar and wave banners. The
// battle interface implements it and installs it on the battle root; with none installed the waves run
// without a display. Values are progress units from 0 to 100; flags count from 0.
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

}  // namespace lk::game
