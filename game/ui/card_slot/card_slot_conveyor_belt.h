#pragma once
// CardSlotConveyorBelt: the seed bank of a conveyor-belt level. A new card comes in at the right end of
// the belt every 5 s divided by the level's card speed and slides left at 30 px/s to the first free
// position (positions 50 px apart, at most 10 cards); a used card leaves and the cards behind it close
// up. The card with running number n is the level's card_order_plant[n], else its card_order_zombie[n],
// else a draw from the belt's pool. Belt cards cost nothing, never cool and are playable while they
// slide. A full belt makes no card until one is used; the waiting card then comes at once and the timer
// starts again from its full period. The belt drops in from above the screen in 0.2 s; the gear turns
// while it works.
#include <map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "engine/ui/control.h"
#include "game/battle_seams/seed_bank.h"
#include "game/ui/all_cards/card.h"
#include "game/ui/card_slot/card_random_pool.h"

namespace lk::game {

// The belt's gear, turning while the belt works.
class ConveyorBeltGear : public Control {
  public:
    static constexpr double kTurnsPerSecond = 0.5;

    ConveyorBeltGear();

    void start_gear() { set_physics_process(true); }
    void stop_gear() { set_physics_process(false); }
    void change_gear_speed(double speed) { speed_ = speed; }
    bool is_turning() const { return is_physics_processing(); }

    void _physics_process(double delta) override;

  private:
    Sprite2D* picture_;
    double speed_ = 1.0;
};

class CardSlotConveyorBelt : public Control, public SeedBank {
  public:
    static constexpr int kNumCardMax = 10;
    static constexpr double kCardSpacing = 50.0;
    static constexpr double kConveyorVelocity = 30.0;
    static constexpr double kCreateNewCardSeconds = 5.0;
    static constexpr double kGearWidth = 72.0;
    static constexpr double kStripWidth = kNumCardMax * kCardSpacing + 10.0;
    static constexpr double kHeight = 87.0;
    static constexpr Vector2 kBeltIn{0.0, 0.0};
    static constexpr Vector2 kBeltOut{0.0, -100.0};
    static constexpr double kMoveTime = 0.2;

    CardSlotConveyorBelt();

    const std::vector<Card*>& curr_cards() const { return curr_cards_; }
    const std::vector<double>& all_card_pos_x_target() const { return all_card_pos_x_target_; }
    double create_new_card_cd() const { return create_new_card_cd_; }
    bool is_working() const { return is_working_; }
    int all_num_card() const { return all_num_card_; }
    Timer& create_new_card_timer() const { return *create_new_card_timer_; }
    ConveyorBeltGear& conveyor_belt_gear() const { return *gear_; }

    void stop_conveyor_belt();
    void card_use_end(Card* card);

    // SeedBank
    Node& bank_node() override { return *this; }
    void init_card_slot_conveyor_belt(ResourceLevelData& level) override;
    Ref<Tween> move_card_slot_conveyor_belt(bool in) override;
    void start_conveyor_belt() override;

    void _physics_process(double delta) override;

    static void register_scene(SceneLibrary& library);

    Signal<> signal_card_end;

  private:
    Task first_card();
    void on_timer();
    void create_new_card();
    std::unique_ptr<Card> make_card();

    ConveyorBeltGear* gear_;
    Control* new_card_area_;
    Timer* create_new_card_timer_;
    CardRandomPool* card_random_pool_;
    std::vector<Card*> curr_cards_;
    std::vector<double> all_card_pos_x_target_;
    std::map<int, PlantType> card_order_plant_;
    std::map<int, ZombieType> card_order_zombie_;
    double create_new_card_cd_ = kCreateNewCardSeconds;
    int all_num_card_ = 0;
    bool is_working_ = false;
    bool is_waiting_room_ = false;
};

}  // namespace lk::game
