/*
 * Forwards wave progress and banners to two widgets it holds only by WeakRef. Each call looks its
 * widget up again and does nothing once that widget is gone, so the wave managers need not know
 * whether the interface still exists.
 */
#include "game/ui/main_game_wave_display.h"

namespace lk::game {

void MainGameWaveDisplay::init_flag_from_wave(int wave_count) {
    if (FlagProgressBar* bar = bar_.get())
        bar->init_flag_from_wave(wave_count);
}

void MainGameWaveDisplay::set_progress(double value, int flag_i) {
    if (FlagProgressBar* bar = bar_.get())
        bar->set_progress(value, flag_i);
}

void MainGameWaveDisplay::set_progress_add_every_sec(double value) {
    if (FlagProgressBar* bar = bar_.get())
        bar->set_progress_add_every_sec(value);
}

void MainGameWaveDisplay::start_next_game_flag_progress_bar_update() {
    if (FlagProgressBar* bar = bar_.get())
        bar->start_next_game_flag_progress_bar_update();
}

void MainGameWaveDisplay::set_bar_visible(bool visible) {
    if (FlagProgressBar* bar = bar_.get())
        bar->set_visible(visible);
}

// Awaits the banner, so the caller resumes after it; without the words the task ends with no wait.
Task MainGameWaveDisplay::zombie_approach(bool final) {
    if (UIRemindWord* words = words_.get())
        co_await words->zombie_approach(final);
}

}  // namespace lk::game
