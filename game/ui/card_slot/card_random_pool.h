#pragma once
// CardRandomPool: the weighted pool of plant and zombie kinds that the conveyor belt and the seed rain
// draw their cards from. A draw picks the side first (plant with the chance plant total / total), then
// a kind of that side by its weight. A pool whose weights sum to 0 is a data error of the level,
// reported when it is set up; it then draws nothing.
#include <map>

#include "engine/core/node.h"
#include "game/core/character_kinds.h"
#include "game/core/random_picker.h"
#include "game/core/random_source.h"

namespace lk::game {

class CardRandomPool : public Node {
  public:
    struct Drawn {
        PlantType plant_type = PlantType::Null;
        ZombieType zombie_type = ZombieType::Null;
    };

    explicit CardRandomPool(RandomSource& random = RandomSource::global());

    void init_card_random_pool(const std::map<PlantType, int>& plants,
                               const std::map<ZombieType, int>& zombies);
    // One kind, the other side Null; both Null from an empty pool.
    Drawn get_random_card_info();

    int total_prob() const { return total_prob_; }
    int total_prob_plant() const { return total_prob_plant_; }

  private:
    RandomSource* random_;
    RandomPicker card_choose_random_pool_plant_;
    RandomPicker card_choose_random_pool_zombie_;
    int total_prob_ = 0;
    int total_prob_plant_ = 0;
};

}  // namespace lk::game
