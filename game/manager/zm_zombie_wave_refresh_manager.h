#pragma once
// ZombieWaveRefreshManager: decides when the next wave comes. Each wave but the final one starts a
// timer of its type's length (25-31 s for ordinary and flag waves, 40-46 s for the wave before a flag)
// and a 6 s minimum; the next wave comes when the timer ends, or earlier once the minimum is over and
// the wave is beaten down: an ordinary or flag wave whose hit points fell to its drawn share (0.5 to
// 0.67) of their total, or a wave before a flag with no live zombie left. A trigger inside the minimum
// takes effect when it ends; however many triggers come, a wave refreshes once. signal_refresh is
// emitted at the end of the frame. Both timers pause with the game.
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/time/timer.h"
#include "game/core/random_source.h"
#include "game/manager/zm_wave_type.h"

namespace lk::game {

class ZombieWaveRefreshManager : public Node {
  public:
    enum class E_RefreshType { Null, HalfRefresh, TotalRefresh };
    enum class E_RefreshStatus { DisableRefresh, AwaitRefresh, CompleteRefresh };

    static constexpr double kRefreshThresholdMin = 0.5;
    static constexpr double kRefreshThresholdMax = 0.67;
    static constexpr double kHalfRefreshTimeMin = 25.0;
    static constexpr double kHalfRefreshTimeMax = 31.0;
    static constexpr double kTotalRefreshTimeMin = 40.0;
    static constexpr double kTotalRefreshTimeMax = 46.0;
    static constexpr double time_min_wave = 6.0;

    explicit ZombieWaveRefreshManager(RandomSource& random = RandomSource::global());

    // At the start of every wave, after its zombies are made.
    void update_wave_health_data(int curr_wave_total_health, E_WaveType new_curr_wave_type,
                                 int new_curr_wave);
    // A zombie of some wave lost hit points.
    void judge_half_refresh(int all_loss_hp, int wave);
    // The battle's count of live zombies changed.
    void judge_total_refresh(int zombie_num);

    E_RefreshStatus curr_refresh_status() const { return curr_refresh_status_; }
    E_RefreshType curr_can_refresh_type() const { return curr_can_refresh_type_; }
    int wave_total_health() const { return wave_total_health_; }
    int wave_current_health() const { return wave_current_health_; }
    int refresh_health() const { return refresh_health_; }
    int curr_wave() const { return curr_wave_; }
    Timer& wave_norm_refresh_timer() const { return *wave_norm_refresh_timer_; }
    Timer& wave_min_time_timer() const { return *wave_min_time_timer_; }

    Signal<> signal_refresh;
    Signal<double> signal_norm_time;  // the length of the wave's timer

  private:
    void set_timers();
    void trigger_refresh();
    void refresh();
    void on_min_time_timeout();
    void on_norm_refresh_timeout();

    RandomSource* random_;
    Timer* wave_norm_refresh_timer_;
    Timer* wave_min_time_timer_;
    E_RefreshStatus curr_refresh_status_ = E_RefreshStatus::DisableRefresh;
    E_RefreshType curr_can_refresh_type_ = E_RefreshType::Null;
    E_WaveType curr_wave_type_ = E_WaveType::Norm;
    int wave_total_health_ = 0;
    int wave_current_health_ = 0;
    int refresh_health_ = 0;
    int curr_wave_ = -1;
    int zombie_num_ = 0;
    bool is_trigger_waiting_ = false;
};

}  // namespace lk::game
