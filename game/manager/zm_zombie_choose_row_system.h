#pragma once
// ZombieChooseRowSystem: chooses the lane of each zombie a wave brings. Lanes that suit the zombie's
// lane kind are drawn by weight; a lane's weight grows with the choices made since it was last (and
// second-last) chosen, so a wave spreads over the lawn. The memory lives for the whole battle, across
// waves and rounds; every successful choice updates it, also one its caller then rejects.
//
// A choice always names a lane of this lawn: when no lane suits (a water kind on a dry lawn, all
// weights 0) it warns and gives the last lane, leaving the memory as it was. Draws come from the
// RandomSource given at construction.
#include <array>
#include <span>
#include <vector>

#include "game/core/character_kinds.h"
#include "game/core/random_source.h"

namespace lk::game {

class ZombieChooseRowSystem {
  public:
    static constexpr int kMaxLanes = 6;
    using Weights = std::array<double, kMaxLanes>;

    explicit ZombieChooseRowSystem(RandomSource& random = RandomSource::global()) : random_(&random) {}

    // The base weights of each lane kind from the lawn's lanes (at most six, the top lane first) and
    // an empty memory.
    void init_zombie_choose_row_system(std::span<const ZombieRowType> lane_types);

    // A lane for the lane kind; special_base_weight, when not empty, replaces the kind's base weights.
    int select_spawn_row(ZombieRowType zombie_row_type, std::span<const double> special_base_weight = {});
    Weights calculate_smooth_weights(ZombieRowType zombie_row_type,
                                     std::span<const double> special_base_weight = {}) const;
    void on_zombie_spawned(int row_index);

    int lane_count() const { return lane_count_; }
    // The fallback lane when nothing suits.
    int fallback_lane() const { return lane_count_ > 0 ? lane_count_ - 1 : 0; }
    const std::array<int, kMaxLanes>& last_picked() const { return last_picked_; }
    const std::array<int, kMaxLanes>& second_last_picked() const { return second_last_picked_; }

  private:
    RandomSource* random_;
    int lane_count_ = 0;
    std::array<Weights, 3> base_weigth_all_type_{};  // indexed by ZombieRowType
    std::array<int, kMaxLanes> last_picked_{};
    std::array<int, kMaxLanes> second_last_picked_{};
};

}  // namespace lk::game
