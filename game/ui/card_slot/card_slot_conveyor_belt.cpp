/*
 * Makes cards on a timer and slides them left until each reaches the target that belongs to its
 * index. curr_cards_ is the state the steps share: new cards are appended, card_use_end erases,
 * and the physics step moves card i towards all_card_pos_x_target_[i], so an erase alone makes the
 * cards behind close up. init_card_slot_conveyor_belt has to come before start_conveyor_belt,
 * because it sets the timer's period, the random pool and the fixed order.
 */
#include "game/ui/card_slot/card_slot_conveyor_belt.h"

#include <algorithm>
#include <numbers>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/texture_rect.h"
#include "game/manager/card_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/ui/all_cards/all_cards.h"

namespace lk::game {

namespace {
constexpr std::string_view kGearPicture = "assets/image/card/conveyor_belt_gear.svg";
constexpr std::string_view kBeltPicture = "assets/image/card/conveyor_belt.svg";
}  // namespace

ConveyorBeltGear::ConveyorBeltGear() : Control("ConveyorBeltGear") {
    set_mouse_filter(MouseFilter::Ignore);
    set_size({CardSlotConveyorBelt::kGearWidth, CardSlotConveyorBelt::kHeight});
    picture_ = make_child<Sprite2D>("Gear");
    picture_->set_texture(kGearPicture);
    picture_->set_position(size() / 2.0);
}

void ConveyorBeltGear::_physics_process(double delta) {
    // At speed 1 a step of 1/60 s adds about 0.052 rad, so a turn takes 2 s. The fmod keeps the
    // angle within one turn however long the gear runs.
    picture_->set_rotation(
        std::fmod(picture_->rotation() + delta * speed_ * kTurnsPerSecond * 2.0 * std::numbers::pi,
                  2.0 * std::numbers::pi));
}

CardSlotConveyorBelt::CardSlotConveyorBelt() : Control("CardSlotConveyorBelt") {
    set_mouse_filter(MouseFilter::Ignore);
    set_size({kGearWidth + kStripWidth, kHeight});
    auto* belt = make_child<TextureRect>("Background");
    belt->set_texture(kBeltPicture);
    belt->set_expand(true);
    belt->set_size(size());
    belt->set_mouse_filter(MouseFilter::Ignore);
    gear_ = make_child<ConveyorBeltGear>();
    new_card_area_ = make_child<Control>("NewCardArea");
    new_card_area_->set_mouse_filter(MouseFilter::Ignore);
    new_card_area_->set_rect({{kGearWidth + 4.0, 8.0}, {kStripWidth - 8.0, CardBase::kSize.y}});
    create_new_card_timer_ = make_child<Timer>("CreateNewCardTimer");
    create_new_card_timer_->timeout.connect(this, [this] { on_timer(); });
    card_random_pool_ = make_child<CardRandomPool>();
    // The targets are 0, 50 and so on up to 450. The physics step indexes them by card without a
    // range check, so the belt must not hold more than kNumCardMax cards.
    for (int i = 0; i < kNumCardMax; ++i)
        all_card_pos_x_target_.push_back(i * kCardSpacing);
    set_position(kBeltOut);
}

void CardSlotConveyorBelt::init_card_slot_conveyor_belt(ResourceLevelData& level) {
    std::string targets;
    for (double x : all_card_pos_x_target_)
        targets += (targets.empty() ? "" : ", ") + std::to_string(int(x));
    print_line("传送带每张卡片的位置：[" + targets + "]");
    print_line("传送带卡槽初始化随机卡片生成器");
    card_random_pool_->init_card_random_pool(level.all_card_plant_type_probability,
                                             level.all_card_zombie_type_probability);
    card_order_plant_ = level.card_order_plant;
    card_order_zombie_ = level.card_order_zombie;
    // The level record holds the speed above 0.
    create_new_card_cd_ = kCreateNewCardSeconds / std::max(level.create_new_card_speed, 0.01);
    create_new_card_timer_->set_wait_time(create_new_card_cd_);
    run(first_card());
}

// The first card comes one frame after the set-up, without waiting for the timer, and takes
// running number 0.
Task CardSlotConveyorBelt::first_card() {
    co_await frames(1);
    create_new_card();
}

Ref<Tween> CardSlotConveyorBelt::move_card_slot_conveyor_belt(bool in) {
    Ref<Tween> tween = create_tween(this);
    if (tween)
        tween->tween_property(this, &Control::position, &Control::set_position, in ? kBeltIn : kBeltOut,
                              kMoveTime);
    return tween;
}

void CardSlotConveyorBelt::start_conveyor_belt() {
    is_working_ = true;
    gear_->start_gear();
    // While a card waits for room the timer stays off; card_use_end starts it once a place is
    // free.
    if (!is_waiting_room_)
        create_new_card_timer_->start();
    set_physics_process(true);
}

void CardSlotConveyorBelt::stop_conveyor_belt() {
    is_working_ = false;
    gear_->stop_gear();
    create_new_card_timer_->stop();
    set_physics_process(false);
}

void CardSlotConveyorBelt::on_timer() {
    if (int(curr_cards_.size()) >= kNumCardMax) {
        // The card waits for room; it comes as soon as a card is used.
        create_new_card_timer_->stop();
        is_waiting_room_ = true;
        return;
    }
    create_new_card();
}

// The number is read before create_new_card raises it, so the fixed orders count from 0. A number
// found in both orders gives the plant. The result is null when the draw names neither kind.
std::unique_ptr<Card> CardSlotConveyorBelt::make_card() {
    const int number = all_num_card_;
    if (auto plant = card_order_plant_.find(number); plant != card_order_plant_.end())
        return AllCards::make_plant_card(plant->second);
    if (auto zombie = card_order_zombie_.find(number); zombie != card_order_zombie_.end())
        return AllCards::make_zombie_card(zombie->second);
    const CardRandomPool::Drawn drawn = card_random_pool_->get_random_card_info();
    if (drawn.plant_type != PlantType::Null)
        return AllCards::make_plant_card(drawn.plant_type);
    if (drawn.zombie_type != ZombieType::Null)
        return AllCards::make_zombie_card(drawn.zombie_type);
    return nullptr;
}

void CardSlotConveyorBelt::create_new_card() {
    std::unique_ptr<Card> made = make_card();
    // Counted even when no card was made; otherwise a number that yields nothing would be tried
    // again and again.
    ++all_num_card_;
    if (!made)
        return;
    Card* card = new_card_area_->add_child(std::move(made));
    card->card_init_conveyor_belt();
    // The card starts at the area's right edge, x = 502, about 16.7 s away from position 0.
    card->set_position({new_card_area_->size().x, 0.0});
    card->set_visible(true);
    card->set_clip_contents(false);
    curr_cards_.push_back(card);
    card->signal_card_use_end().connect(this, [this, card] { card_use_end(card); });
}

void CardSlotConveyorBelt::card_use_end(Card* card) {
    // A card that is no longer on the belt is ignored, so a second report neither frees it nor
    // emits again.
    auto it = std::find(curr_cards_.begin(), curr_cards_.end(), card);
    if (it == curr_cards_.end())
        return;
    curr_cards_.erase(it);
    card->queue_free();
    signal_card_end.emit();
    // The erase has just freed a place, so the waiting card cannot push the belt past its limit. A
    // stopped belt gets the card too, but its timer stays off.
    if (is_waiting_room_) {
        is_waiting_room_ = false;
        if (is_working_)
            create_new_card_timer_->start();
        create_new_card();
    }
}

void CardSlotConveyorBelt::_physics_process(double delta) {
    for (size_t i = 0; i < curr_cards_.size(); ++i) {
        Card* card = curr_cards_[i];
        const double target = all_card_pos_x_target_[i];
        const double x = card->position().x;
        if (x == target)
            continue;
        // At 1/60 s a card moves 0.5 px, and from 50.3 the clamp gives 50, not 49.8. Landing
        // exactly on the target is what lets the comparison above end the movement.
        card->set_position({std::max(x - delta * kConveyorVelocity, target), card->position().y});
        card->set_visible(true);
    }
}

void CardSlotConveyorBelt::register_scene(SceneLibrary& library) {
    const std::string path(CardManager::kCardSlotConveyorBelt);
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<CardSlotConveyorBelt>(); });
}

}  // namespace lk::game
