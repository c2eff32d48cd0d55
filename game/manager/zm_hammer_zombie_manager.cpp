/*
 * Runs the waves of a hammer level as a chain of group steps, each advancing the counters and the
 * progress bar, starting a group of zombies and then restarting a one-shot timer for the next
 * step. The last group of a wave also signals the refresh, raises the difficulty and requests more
 * tombstones; after the last wave the timer is not restarted and the chain ends. Zombies rise from
 * cells with tombstones, or from random far cells when there are none. init_hammer_zombie_manager
 * must run before start_first_wave, since it sets the wave count and the speeds.
 */
#include "game/manager/zm_hammer_zombie_manager.h"

#include <algorithm>

#include "game/battle_seams/wave_progress_display.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

// Waves count from 0, so the test for 2 takes effect after the third wave has sent its last group.
// The new kinds join the earlier ones in the list instead of replacing them.
void HammerZombieProgression::end_wave(int wave) {
    if (wave == 2)
        curr_num_new_zombie_every_group = 2;
    else if (wave == 4)
        curr_zombie_type_candidate.push_back(ZombieType::Z003Cone);
    else if (wave == 6)
        curr_zombie_type_candidate.push_back(ZombieType::Z005Bucket);
    else if (wave == 8)
        curr_num_new_zombie_every_group = 3;
    if (speed_zombie_add > 0.0)
        curr_speed_zombie = std::min(curr_speed_zombie + speed_zombie_add, speed_zombie_max);
    // The interval shrinks by one step per wave until the clamp holds it at kIntervalMin.
    interval_every_group = std::clamp(interval_every_group - kIntervalStep, kIntervalMin, kIntervalMax);
}

HammerZombieManager::HammerZombieManager(ZombieManager& zombies, RandomSource& random)
    : Node("HammerZombieManager"), zombies_(zombies), random_(random) {
    timer_ = make_child<Timer>("HammerZombieTimer");
    // One-shot because group_step can wait in the middle; a repeating timer could start the next
    // step before the current one is done.
    timer_->set_one_shot(true);
    timer_->timeout.connect(this, [this] { run(group_step()); });
}

WaveProgressDisplay* HammerZombieManager::display() const {
    const MainGameManager* root = zombies_.main_game();
    return root ? root->wave_progress_display() : nullptr;
}

void HammerZombieManager::init_hammer_zombie_manager(const ResourceLevelData& level) {
    // At least 1 for both: a multiplier of 0 would leave groups without zombies, and a wave count
    // of 0 would make the progress segment below a division by zero.
    zombie_multy_ = std::max(level.zombie_multy_hammer, 1);
    max_wave_ = std::max(level.max_wave_hammer_zombie, 1);
    progression_.curr_speed_zombie = level.speed_zombie_init;
    progression_.speed_zombie_add = level.speed_zombie_add;
    progression_.speed_zombie_max = level.speed_zombie_max;
    progress_bar_segment_every_groud_min_ = 100.0 / (max_wave_ * kGroupsPerWave);
    if (WaveProgressDisplay* bar = display())
        bar->init_flag_from_wave(max_wave_);
}

void HammerZombieManager::start_first_wave() {
    run(group_step());
    if (WaveProgressDisplay* bar = display())
        bar->set_bar_visible(true);
}

void HammerZombieManager::restart_timer() {
    // The jitter is drawn anew for each start and is not stored, so it does not build up in the
    // interval.
    timer_->start(progression_.interval_every_group + random_.randf_range(-kIntervalJitter, kIntervalJitter));
}

void HammerZombieManager::publish_tombstones(int count) const {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateTombstone, count);
}

Task HammerZombieManager::group_step() {
    // -1 marks the gap between waves. The increment below then makes the group 0, so the wave
    // number goes up exactly once per wave.
    if (curr_group_min_ == -1)
        ++curr_wave_;
    ++curr_group_min_;
    ++curr_all_group_min_num_sum_;
    const double progress = curr_all_group_min_num_sum_ * progress_bar_segment_every_groud_min_;
    // True for the last group of waves 9, 19 and so on. Integer division then picks the flag: wave
    // 9 raises flag 0 and wave 19 raises flag 1.
    const bool big_wave = curr_wave_ % 10 == 9 && curr_group_min_ == kGroupsPerWave - 1;
    if (big_wave) {
        co_await wait(kBigGroupDelay, Clock::Scaled);
        if (WaveProgressDisplay* bar = display())
            bar->set_progress(progress, curr_wave_ / 10);
    } else if (WaveProgressDisplay* bar = display()) {
        bar->set_progress(progress);
    }
    // Started without awaiting it, since creating the group may wait for tombstones of its own and
    // the timer should not be held up by that.
    run(create_one_group_min_zombie(big_wave));
    if (curr_group_min_ != kGroupsPerWave - 1) {
        restart_timer();
        co_return;
    }
    curr_group_min_ = -1;
    if (curr_wave_ == max_wave_ - 1) {
        signal_wave_refresh.emit(true);
        co_return;
    }
    signal_wave_refresh.emit(false);
    progression_.end_wave(curr_wave_);
    co_await wait(kTombstoneDelay, Clock::Scaled);
    bool are_tombstones = false;
    // Without tombstones this counts the substitute cells instead, which is why are_tombstones is
    // tested before the number is used. With two stones standing the request is kTombstonesWanted
    // - 2, with enough standing it is 1, and with none it is the full kTombstonesWanted.
    const int standing = int(raising_spots(are_tombstones).size());
    publish_tombstones(are_tombstones && standing < kTombstonesWanted ? kTombstonesWanted - standing
                       : are_tombstones                               ? 1
                                                                      : kTombstonesWanted);
    // The tombstone manager places stones a frame after the event, so the next group is timed from
    // after this pause.
    co_await wait(kAfterTombstoneDelay, Clock::Scaled);
    restart_timer();
}

std::vector<PlantCell*> HammerZombieManager::raising_spots(bool& are_tombstones) const {
    std::vector<PlantCell*> tombstones;
    std::vector<PlantCell*> far_half;
    const MainGameManager* root = zombies_.main_game();
    const PlantCellManager* lawn = root ? root->plant_cell_manager() : nullptr;
    if (!lawn)
        return tombstones;
    for (const std::vector<PlantCell*>& row : lawn->all_plant_cells()) {
        // The far half starts at size / 2, so a nine-cell row offers columns 4 to 8. These cells
        // are gathered in every call but returned only if no tombstone was found.
        for (size_t column = 0; column < row.size(); ++column) {
            if (row[column]->tombstone)
                tombstones.push_back(row[column]);
            else if (column >= row.size() / 2)
                far_half.push_back(row[column]);
        }
    }
    are_tombstones = !tombstones.empty();
    if (are_tombstones)
        return tombstones;
    for (size_t i = far_half.size(); i > 1; --i)
        std::swap(far_half[i - 1], far_half[size_t(random_.randi_range(0, int64_t(i) - 1))]);
    // min keeps resize from growing the list with null cells on a small lawn.
    far_half.resize(std::min<size_t>(far_half.size(), kTombstonesWanted));
    return far_half;
}

Task HammerZombieManager::create_one_group_min_zombie(bool big_wave) {
    const std::vector<ZombieType>& kinds = progression_.curr_zombie_type_candidate;
    auto pick = [&] { return kinds[size_t(random_.randi_range(0, int64_t(kinds.size()) - 1))]; };
    // Drawn once, before any wait, so an ordinary group shares one kind. A big wave draws again
    // for each zombie.
    const ZombieType kind = pick();
    bool are_tombstones = false;
    std::vector<PlantCell*> spots = raising_spots(are_tombstones);
    if (!are_tombstones) {
        publish_tombstones(int(random_.randi_range(1, kMostNewTombstones)));
        co_await wait(kAfterTombstoneDelay, Clock::Scaled);
        // Looked up again because the requested stones may have risen during the wait; if there
        // are still none, the substitute cells are used.
        spots = raising_spots(are_tombstones);
    }
    const int wanted =
        int(random_.randi_range(1, progression_.curr_num_new_zombie_every_group)) * zombie_multy_;
    // The cells limit the group: a draw of 3 with a multiplier of 2 wants 6 zombies, but four
    // cells give 4. A big wave ignores this number and uses every cell.
    const size_t size = std::min<size_t>(size_t(wanted), spots.size());
    std::vector<WeakRef<PlantCell>> raising(spots.begin(), spots.end());
    for (size_t i = 0; i < (big_wave ? raising.size() : size); ++i) {
        if (PlantCell* cell = raising[i].get())
            raise(big_wave ? pick() : kind, *cell);
    }
}

void HammerZombieManager::raise(ZombieType kind, PlantCell& cell) {
    const int lane = cell.row_col[0];
    // x is the middle of the cell, while y comes from the lane's spawn point, so the zombie is
    // level with those that walk in.
    const Vector2 at{cell.global_position().x + cell.size().x / 2.0,
                     zombies_.lane_spawn_global_position(lane).y};
    // Copied into the callback by value, so it does not depend on this manager or on later speed
    // changes.
    const double speed = progression_.curr_speed_zombie;
    zombies_.create_norm_zombie(kind, zombies_.zombie_row(lane),
                                {{Zombie000Base::E_ZInitAttr::CharacterInitType,
                                  int64_t(Character000Base::E_CharacterInitType::IsNorm)},
                                 {Zombie000Base::E_ZInitAttr::Lane, int64_t(lane)}},
                                at, [speed](Zombie000Base& zombie) {
                                    zombie.update_speed_factor(
                                        speed, Character000Base::E_Influence_Speed_Factor::HammerZombieSpeed);
                                });
}

}  // namespace lk::game
