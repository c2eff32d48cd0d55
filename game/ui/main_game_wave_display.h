#pragma once
// MainGameWaveDisplay: the battle interface's side of the wave managers' seam: the progress calls go to
// the flag progress bar, the wave banners to the big words.
#include "engine/core/object.h"
#include "game/battle_seams/wave_progress_display.h"
#include "game/ui/flag_progress_bar.h"
#include "game/ui/ui_remind_word.h"

namespace lk::game {

class MainGameWaveDisplay : public WaveProgressDisplay {
  public:
    MainGameWaveDisplay(FlagProgressBar& bar, UIRemindWord& words) : bar_(&bar), words_(&words) {}

    void init_flag_from_wave(int wave_count) override;
    void set_progress(double value, int flag_i = -1) override;
    void set_progress_add_every_sec(double value) override;
    void start_next_game_flag_progress_bar_update() override;
    void set_bar_visible(bool visible) override;
    Task zombie_approach(bool final) override;

  private:
    WeakRef<FlagProgressBar> bar_;
    WeakRef<UIRemindWord> words_;
};

}  // namespace lk::game
