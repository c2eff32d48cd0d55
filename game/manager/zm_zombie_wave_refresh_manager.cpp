/*
 * Works as a small state machine: update_wave_health_data puts a wave in DisableRefresh, the end
 * of the minimum time moves it to AwaitRefresh, and refresh closes it as CompleteRefresh. Triggers
 * come from hit point losses, the live zombie count or the long timer, and the status decides
 * whether they act, wait or are ignored.
 */
#include "game/manager/zm_zombie_wave_refresh_manager.h"

#include "engine/core/log.h"

namespace lk::game {

ZombieWaveRefreshManager::ZombieWaveRefreshManager(RandomSource& random)
    : Node("ZombieWaveRefreshManager"), random_(&random) {
    wave_norm_refresh_timer_ = make_child<Timer>("WaveNormRefreshTimer");
    wave_norm_refresh_timer_->set_one_shot(true);
    wave_norm_refresh_timer_->timeout.connect(this, [this] { on_norm_refresh_timeout(); });
    wave_min_time_timer_ = make_child<Timer>("WaveMinTimeTimer");
    wave_min_time_timer_->set_one_shot(true);
    wave_min_time_timer_->set_wait_time(time_min_wave);
    wave_min_time_timer_->timeout.connect(this, [this] { on_min_time_timeout(); });
}

void ZombieWaveRefreshManager::update_wave_health_data(int curr_wave_total_health,
                                                       E_WaveType new_curr_wave_type, int new_curr_wave) {
    curr_wave_type_ = new_curr_wave_type;
    curr_wave_ = new_curr_wave;
    curr_refresh_status_ = E_RefreshStatus::DisableRefresh;
    is_trigger_waiting_ = false;
    switch (new_curr_wave_type) {
        case E_WaveType::Norm:
        case E_WaveType::Flag: {
            curr_can_refresh_type_ = E_RefreshType::HalfRefresh;
            wave_total_health_ = curr_wave_total_health;
            wave_current_health_ = curr_wave_total_health;
            const double t = random_->randf_range(kRefreshThresholdMin, kRefreshThresholdMax);
            // The product is cut to a whole number: 1001 hit points at a share of 0.55 give 550.
            refresh_health_ = int(t * double(curr_wave_total_health));
            break;
        }
        case E_WaveType::FlagFront:
            curr_can_refresh_type_ = E_RefreshType::TotalRefresh;
            print_line("旗前波");
            break;
        case E_WaveType::Final:
            // Null makes both judges ignore their input and set_timers stop both timers, so
            // nothing follows the final wave.
            curr_can_refresh_type_ = E_RefreshType::Null;
            print_line("最后一波");
            break;
    }
    set_timers();
}

void ZombieWaveRefreshManager::set_timers() {
    if (curr_can_refresh_type_ == E_RefreshType::Null) {
        wave_norm_refresh_timer_->stop();
        wave_min_time_timer_->stop();
        return;
    }
    const double time = curr_can_refresh_type_ == E_RefreshType::HalfRefresh
                            ? random_->randf_range(kHalfRefreshTimeMin, kHalfRefreshTimeMax)
                            : random_->randf_range(kTotalRefreshTimeMin, kTotalRefreshTimeMax);
    // The minimum is shorter than the shortest wave timer (6 s against 25 s), so the status is
    // already AwaitRefresh when the long one ends.
    wave_min_time_timer_->start(time_min_wave);
    wave_norm_refresh_timer_->start(time);
    signal_norm_time.emit(time);
}

void ZombieWaveRefreshManager::judge_half_refresh(int all_loss_hp, int wave) {
    // Damage to zombies left over from earlier waves must not count against this wave's total.
    if (wave != curr_wave_ || curr_can_refresh_type_ != E_RefreshType::HalfRefresh)
        return;
    wave_current_health_ -= all_loss_hp;
    if (wave_current_health_ <= refresh_health_ || zombie_num_ <= 0)
        trigger_refresh();
}

void ZombieWaveRefreshManager::judge_total_refresh(int zombie_num) {
    // Stored for every type of wave, because judge_half_refresh reads it too.
    zombie_num_ = zombie_num;
    if (curr_can_refresh_type_ == E_RefreshType::TotalRefresh && zombie_num <= 0)
        trigger_refresh();
}

void ZombieWaveRefreshManager::trigger_refresh() {
    if (curr_refresh_status_ == E_RefreshStatus::AwaitRefresh) {
        refresh();
        return;
    }
    // An early trigger is only remembered, and on_min_time_timeout acts on it. After
    // CompleteRefresh neither branch applies, so late triggers are lost.
    if (curr_refresh_status_ == E_RefreshStatus::DisableRefresh)
        is_trigger_waiting_ = true;
}

void ZombieWaveRefreshManager::on_min_time_timeout() {
    if (curr_refresh_status_ != E_RefreshStatus::DisableRefresh)
        return;
    curr_refresh_status_ = E_RefreshStatus::AwaitRefresh;
    if (is_trigger_waiting_)
        refresh();
}

void ZombieWaveRefreshManager::on_norm_refresh_timeout() {
    if (curr_refresh_status_ == E_RefreshStatus::AwaitRefresh)
        refresh();
}

void ZombieWaveRefreshManager::refresh() {
    is_trigger_waiting_ = false;
    curr_refresh_status_ = E_RefreshStatus::CompleteRefresh;
    // With the type at Null, losses and counts that arrive before the next wave is set up, such as
    // during a banner, change nothing.
    curr_can_refresh_type_ = E_RefreshType::Null;
    wave_norm_refresh_timer_->stop();
    wave_min_time_timer_->stop();
    // A trigger can come from inside a zombie's loss signal; deferring keeps the next wave from
    // being made in the middle of that call.
    call_deferred([this] { signal_refresh.emit(); });
}

}  // namespace lk::game
