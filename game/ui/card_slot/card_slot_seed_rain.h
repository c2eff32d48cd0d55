#pragma once
// CardSlotSeedRain: the seed rain of a level with is_seed_rain. From the main game on, every 5 to 8 s
// of game time a card shows at a random point of the screen (x 100 … 700, y 100 … 500, screen points), sinks
// 30 px in 1 s and lies 15 s before it blinks and goes (the card manager's temporary cards). The card with
// running number n is the level's card_order_plant_seed_rain[n], else its card_order_zombie_seed_rain[n],
// else a draw from the rain's own pool. Rain cards belong to no bank: they cost nothing and never cool.
// Between the rounds of a multi-round level the rain pauses and goes on with the time it had left.
#include <map>

#include "engine/scene/scene_library.h"
#include "engine/time/timer.h"
#include "engine/ui/control.h"
#include "game/battle_seams/seed_bank.h"
#include "game/ui/card_slot/card_random_pool.h"

namespace lk::game {

class CardSlotSeedRain : public Control, public SeedBank {
  public:
    static constexpr Vector2 kCardAreaXRange{100.0, 700.0};
    static constexpr Vector2 kCardAreaYRange{100.0, 500.0};
    static constexpr Vector2 kCardCreateCdRange{5.0, 8.0};
    static constexpr double kCardExistTimeNorm = 15.0;
    static constexpr double kSinkDistance = 30.0;
    static constexpr double kSinkSeconds = 1.0;

    explicit CardSlotSeedRain(RandomSource& random = RandomSource::global());

    int all_num_card() const { return all_num_card_; }
    Timer& create_new_card_timer() const { return *create_new_card_timer_; }

    // SeedBank
    Node& bank_node() override { return *this; }
    void init_card_slot_seed_rain(ResourceLevelData& level) override;
    void start_seed_rain() override;
    void pause_seed_rain() override;

    static void register_scene(SceneLibrary& library);

  private:
    void restart_timer();
    void create_new_card();

    RandomSource* random_;
    CardRandomPool* card_random_pool_;
    Timer* create_new_card_timer_;
    std::map<int, PlantType> card_order_plant_;
    std::map<int, ZombieType> card_order_zombie_;
    int all_num_card_ = 0;
};

}  // namespace lk::game
