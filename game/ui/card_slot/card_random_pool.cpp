/*
 * Keeps one picker per side and two sums, and draws in two steps: a roll against the sums chooses
 * the side, then that side's picker chooses the kind. init_card_random_pool must run before a draw
 * can give anything, and running it again starts from nothing.
 */
#include "game/ui/card_slot/card_random_pool.h"

#include <string>

#include "engine/core/log.h"

namespace lk::game {

CardRandomPool::CardRandomPool(RandomSource& random)
    : Node("CardRandomPool"),
      random_(&random),
      card_choose_random_pool_plant_({}, true, random),
      card_choose_random_pool_zombie_({}, true, random) {}

void CardRandomPool::init_card_random_pool(const std::map<PlantType, int>& plants,
                                           const std::map<ZombieType, int>& zombies) {
    card_choose_random_pool_plant_.clear();
    card_choose_random_pool_zombie_.clear();
    total_prob_ = 0;
    for (const auto& [kind, weight] : plants) {
        // Weights of 0 or less are skipped, and only what add_item accepts is counted, so the sum
        // matches the picker's contents.
        if (weight > 0 && card_choose_random_pool_plant_.add_item(Variant(int64_t(kind)), weight, false))
            total_prob_ += weight;
    }
    // Taken between the loops, the sum is the plants' share: plants 30 and 10 with zombies 60 give
    // 40 of 100.
    total_prob_plant_ = total_prob_;
    if (!card_choose_random_pool_plant_.is_empty()) {
        print_line("初始化植物随机生成器");
        card_choose_random_pool_plant_.rebuild_alias_table();
    }
    for (const auto& [kind, weight] : zombies) {
        if (weight > 0 && card_choose_random_pool_zombie_.add_item(Variant(int64_t(kind)), weight, false))
            total_prob_ += weight;
    }
    if (!card_choose_random_pool_zombie_.is_empty()) {
        print_line("初始化僵尸随机生成器");
        card_choose_random_pool_zombie_.rebuild_alias_table();
    }
    if (total_prob_ == 0)
        print_error("植物卡片和僵尸卡片总概率值为0");
    print_line("植物卡片概率：" + std::to_string(total_prob_plant_));
    print_line("僵尸卡片概率" + std::to_string(total_prob_ - total_prob_plant_));
}

CardRandomPool::Drawn CardRandomPool::get_random_card_info() {
    Drawn drawn;
    if (total_prob_ <= 0)
        return drawn;
    // With those numbers rolls 1 to 40 give a plant and 41 to 100 a zombie. With no plants the
    // share is 0, which no roll from 1 up can reach.
    if (random_->randi_range(1, total_prob_) <= total_prob_plant_)
        drawn.plant_type = PlantType(card_choose_random_pool_plant_.get_random_item().to_int());
    else
        drawn.zombie_type = ZombieType(card_choose_random_pool_zombie_.get_random_item().to_int());
    return drawn;
}

}  // namespace lk::game
