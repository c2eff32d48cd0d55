#pragma once
// HammerZombieManager: the waves of the whack-a-zombie mode. Zombies come in quick groups, ten groups
// to a wave, from the level's max_wave_hammer_zombie waves; the last group of every tenth wave is the
// big one (3 s late, one zombie from every raising spot, each of a kind drawn anew) and raises a flag.
// At each wave's end the groups grow, new kinds join, the zombies speed up and the groups come closer
// together (HammerZombieProgression); 3 s later new tombstones are asked for ("create_tombstone": 5
// minus those standing, at least 1), and the next wave starts 2 s after that plus one group interval.
// After the last group of the last wave signal_wave_refresh(true) hands the end to the zombie manager.
//
// A group rises from the lawn's tombstones: each chosen stone raises one zombie through its own raise
// (create_new_zombie), which climbs out of the grave in 1 / speed s and then walks at the wave's speed;
// a stone still raising refuses, so a group may come out smaller. With no stone standing a group asks
// for 1 to 3 and rises from them 2 s later.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/core/character_kinds.h"
#include "game/core/random_source.h"

namespace lk::game {

class TombStone;
class ResourceLevelData;
class WaveProgressDisplay;
class ZombieManager;

// What changes from wave to wave: only at a wave's end, waves counted from 0.
struct HammerZombieProgression {
    static constexpr double kIntervalStep = 0.05;
    static constexpr double kIntervalMin = 0.5;
    static constexpr double kIntervalMax = 1.0;

    std::vector<ZombieType> curr_zombie_type_candidate{ZombieType::Z001Norm};
    int curr_num_new_zombie_every_group = 1;
    double curr_speed_zombie = 1.0;
    double speed_zombie_add = 0.15;
    double speed_zombie_max = 2.0;
    double interval_every_group = 1.0;

    void end_wave(int wave);
};

class HammerZombieManager : public Node {
  public:
    static constexpr int kGroupsPerWave = 10;
    static constexpr double kBigGroupDelay = 3.0;
    static constexpr double kTombstoneDelay = 3.0;
    static constexpr double kAfterTombstoneDelay = 2.0;
    static constexpr double kIntervalJitter = 0.1;
    static constexpr int kTombstonesWanted = 5;
    static constexpr int kMostNewTombstones = 3;

    HammerZombieManager(ZombieManager& zombies, RandomSource& random);

    void init_hammer_zombie_manager(const ResourceLevelData& level);
    void start_first_wave();

    int max_wave() const { return max_wave_; }
    int curr_wave() const { return curr_wave_; }
    int curr_group_min() const { return curr_group_min_; }
    int curr_all_group_min_num_sum() const { return curr_all_group_min_num_sum_; }
    const HammerZombieProgression& progression() const { return progression_; }
    Timer& hammer_zombie_timer() const { return *timer_; }

    Signal<bool> signal_wave_refresh;

  private:
    Task group_step();
    Task create_one_group_min_zombie(bool big_wave);
    // The standing tombstones in the lawn's list order.
    std::vector<WeakRef<TombStone>> tombstones() const;
    void publish_tombstones(int count) const;
    void restart_timer();
    WaveProgressDisplay* display() const;

    ZombieManager& zombies_;
    RandomSource& random_;
    Timer* timer_;
    HammerZombieProgression progression_;
    int max_wave_ = 10;
    int zombie_multy_ = 1;
    int curr_wave_ = -1;
    int curr_group_min_ = -1;
    int curr_all_group_min_num_sum_ = -1;
    double progress_bar_segment_every_groud_min_ = 1.0;
};

}  // namespace lk::game
