#pragma once
// ZombieWaveManager: runs the waves of the Norm zombie mode. It counts the waves over all rounds (from
// 0), gives each its type (the wave before a flag at r = 8, a flag wave at r = 9, the final wave as
// the round's last, ordinary otherwise, r being the wave mod 10), has the huge-wave (and final-wave)
// banners play before flag waves, has the wave's zombies made, hands the wave's hit points to the
// refresh manager, which says when the next wave comes, and moves the progress bar: to the wave's
// place at each wave (flags raised at flag waves) and by a creep each second in between.
//
// The bar and banners are reached through the battle root's WaveProgressDisplay; with none installed
// the waves run the same without them. Each wave that starts is logged as one line: "wave <n>: <type>
// <kind>x<count> ...". A level's waves per round must be a multiple of 10 of at least 10 (the level
// reader refuses others); the bar's share of a wave divides by waves - 1 only then.
#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/core/random_source.h"
#include "game/manager/zm_wave_type.h"
#include "game/manager/zm_zombie_wave_create_manager.h"
#include "game/manager/zm_zombie_wave_refresh_manager.h"

namespace lk::game {

class ResourceLevelData;
class WaveProgressDisplay;
class ZombieManager;

class ZombieWaveManager : public Node {
  public:
    static constexpr double kProgressTickSeconds = 1.0;
    static constexpr double kFlagWaveCreepExtraSeconds = 6.0;

    ZombieWaveManager(ZombieManager& zombie_manager, RandomSource& random = RandomSource::global());

    void init_zombie_wave_manager(const ResourceLevelData& game_para);
    void start_first_wave();
    void start_next_wave();
    void start_next_game_zombie_wave_mananger_update();
    void set_progress_bar(int curr_flag = -1);
    void update_progress_bar_segment_mini_every_sec(double time);

    // The kind of wave `wave` in a round of max_wave_one_round waves whose last wave is last_wave.
    static E_WaveType wave_type(int wave, int last_wave);
    static std::string_view wave_type_name(E_WaveType type);

    int max_wave_one_round() const { return max_wave_one_round_; }
    int max_wave() const { return max_wave_; }
    int curr_wave() const { return curr_wave_; }
    E_WaveType curr_wave_type() const { return curr_wave_type_; }
    double progress_bar_segment_every_wave() const { return progress_bar_segment_every_wave_; }
    double progress_bar_segment_mini_every_sec() const { return progress_bar_segment_mini_every_sec_; }
    bool is_have_tombston() const { return is_have_tombston_; }
    // The kinds that tombstones raise at the final wave.
    std::vector<ZombieType> zombie_type_candidate_tombstone{ZombieType::Z001Norm};
    // Every standing tombstone raises a zombie of a kind drawn from the candidates, in the lawn's order.
    void call_tombstone_create_zombie();
    // Whether a wave is being made (a flag wave waits for its banners meanwhile).
    bool is_wave_starting() const { return is_wave_starting_; }

    ZombieWaveRefreshManager& zombie_wave_refresh_manager() const { return *refresh_manager_; }
    ZombieWaveCreateManager& zombie_wave_create_manager() const { return *create_manager_; }
    Timer& every_wave_progress_timer() const { return *every_wave_progress_timer_; }

    // At the end of the start of every wave: whether it is the round's last.
    Signal<bool> signal_wave_refresh;

  private:
    WaveProgressDisplay* display() const;
    Task run_next_wave();
    void finish_wave_start(bool is_big_wave);
    // One console line: the wave's number, type and kinds with their counts, as placed.
    void log_wave() const;
    void on_progress_tick();

    ZombieManager& zombie_manager_;
    RandomSource& random_;
    ZombieWaveRefreshManager* refresh_manager_;
    ZombieWaveCreateManager* create_manager_;
    Timer* every_wave_progress_timer_;
    bool is_have_tombston_ = false;
    bool is_wave_starting_ = false;
    int max_wave_one_round_ = 10;
    int max_wave_ = 10;
    int curr_wave_ = -1;
    E_WaveType curr_wave_type_ = E_WaveType::Norm;
    double progress_bar_segment_every_wave_ = 0.0;
    double progress_bar_segment_mini_every_sec_ = 0.0;
};

}  // namespace lk::game
