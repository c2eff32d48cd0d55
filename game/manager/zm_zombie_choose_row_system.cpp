/*
 * Turns two counters per lane, the choices made since it was last and second-last picked, into a
 * lane draw. init_zombie_choose_row_system must run first: it fills one weight row per lane kind
 * and clears the counters, and until then no weight is positive. select_spawn_row then asks
 * calculate_smooth_weights for the current weights, draws against their sum and reports the winner
 * to on_zombie_spawned, which moves the counters for the next draw.
 */
#include "game/manager/zm_zombie_choose_row_system.h"

#include <algorithm>

#include "engine/core/log.h"

namespace lk::game {

namespace {

double base_weight(ZombieRowType kind, ZombieRowType lane) {
    switch (kind) {
        case ZombieRowType::Land:
            return lane == ZombieRowType::Pool ? 0.0 : 1.0;
        case ZombieRowType::Pool:
            return lane == ZombieRowType::Land ? 0.0 : 1.0;
        case ZombieRowType::Both:
            return 1.0;
    }
    return 0.0;
}

}  // namespace

void ZombieChooseRowSystem::init_zombie_choose_row_system(std::span<const ZombieRowType> lane_types) {
    if (lane_types.size() > size_t(kMaxLanes))
        print_error("lane choice: the lawn has " + std::to_string(lane_types.size()) + " lanes; only " +
                    std::to_string(kMaxLanes) + " are used");
    lane_count_ = int(std::min(lane_types.size(), size_t(kMaxLanes)));
    for (ZombieRowType kind : {ZombieRowType::Land, ZombieRowType::Pool, ZombieRowType::Both}) {
        Weights& weights = base_weigth_all_type_[size_t(kind)];
        weights.fill(0.0);
        for (int i = 0; i < lane_count_; ++i)
            weights[size_t(i)] = base_weight(kind, lane_types[size_t(i)]);
    }
    last_picked_.fill(0);
    second_last_picked_.fill(0);
}

ZombieChooseRowSystem::Weights ZombieChooseRowSystem::calculate_smooth_weights(
    ZombieRowType zombie_row_type, std::span<const double> special_base_weight) const {
    // Entries past lane_count_ stay 0, so unused lanes add nothing to the sums and cannot win.
    Weights base{};
    if (!special_base_weight.empty()) {
        print_line("使用临时特殊基础权重");
        for (size_t i = 0; i < special_base_weight.size() && i < size_t(lane_count_); ++i)
            base[i] = special_base_weight[i];
    } else {
        base = base_weigth_all_type_[size_t(zombie_row_type)];
    }
    double total = 0.0;
    for (double w : base)
        total += w;
    Weights weights{};
    for (size_t i = 0; i < size_t(lane_count_); ++i) {
        if (base[i] <= 0.0 || total <= 0.0)
            continue;
        const double p = base[i] / total;
        const double last = last_picked_[i];
        const double second = second_last_picked_[i];
        // With five equal lanes p is 0.2. A lane just picked for the second time running has both
        // counters 0, so a + b = -0.45 - 0.2, clamped to 0.01. With both counters at 5 it is 1.05
        // + 0.05 = 1.1, a weight of 0.22 against 0.002. The lower bound keeps a suitable lane
        // possible right after its pick.
        const double a = (6.0 * last * p + 6.0 * p - 3.0) / 4.0;
        const double b = (second * p + p - 1.0) / 4.0;
        weights[i] = p * std::clamp(a + b, 0.01, 100.0);
    }
    return weights;
}

int ZombieChooseRowSystem::select_spawn_row(ZombieRowType zombie_row_type,
                                            std::span<const double> special_base_weight) {
    const Weights weights = calculate_smooth_weights(zombie_row_type, special_base_weight);
    double total = 0.0;
    for (double w : weights)
        total += w;
    if (total <= 0.0) {
        print_warning("整体平滑权重小于等于0");
        return fallback_lane();
    }
    const double r = random_->randf_range(0.0, total);
    double running = 0.0;
    for (int i = 0; i < lane_count_; ++i) {
        running += weights[size_t(i)];
        // The weight test matters when r is 0: without it a leading lane of weight 0 would win.
        if (weights[size_t(i)] > 0.0 && running >= r) {
            on_zombie_spawned(i);
            return i;
        }
    }
    print_warning("权重出错");
    return fallback_lane();
}

void ZombieChooseRowSystem::on_zombie_spawned(int row_index) {
    LK_FAIL_COND(row_index < 0 || row_index >= kMaxLanes, "行号必须在0-5之间");
    for (int i = 0; i < kMaxLanes; ++i) {
        ++last_picked_[size_t(i)];
        ++second_last_picked_[size_t(i)];
    }
    // The raised last count becomes the second-last one before it is cleared. Counters 3 and 7
    // turn into 4 and 8, then end as 0 and 4; swapping these two lines would lose the 4.
    second_last_picked_[size_t(row_index)] = last_picked_[size_t(row_index)];
    last_picked_[size_t(row_index)] = 0;
}

}  // namespace lk::game
