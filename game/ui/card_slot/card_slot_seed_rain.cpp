/*
 * Drops cards onto the screen by chaining a one-shot timer: each expiry makes one card, then
 * starts the timer again with a fresh random delay. The level's tables and pool are loaded first
 * through init_card_slot_seed_rain, and a running count picks the entry for each card. The
 * finished card belongs to the battle's card manager; this node keeps the count but no pointer to
 * the card. Pausing acts on the timer alone and does not touch cards already lying there.
 */
#include "game/ui/card_slot/card_slot_seed_rain.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/core/global.h"
#include "game/manager/card_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

CardSlotSeedRain::CardSlotSeedRain(RandomSource& random) : Control("CardSlotSeedRain"), random_(&random) {
    set_mouse_filter(MouseFilter::Ignore);
    card_random_pool_ = make_child<CardRandomPool>(random);
    create_new_card_timer_ = make_child<Timer>("CreateNewCardTimer");
    create_new_card_timer_->set_one_shot(true);
    // The restart stands outside create_new_card, so the rain goes on even when that method
    // returns early without a card.
    create_new_card_timer_->timeout.connect(this, [this] {
        create_new_card();
        restart_timer();
    });
}

void CardSlotSeedRain::init_card_slot_seed_rain(ResourceLevelData& level) {
    print_line("种子雨卡槽初始化随机卡片生成器");
    card_random_pool_->init_card_random_pool(level.all_card_plant_type_probability_seed_rain,
                                             level.all_card_zombie_type_probability_seed_rain);
    card_order_plant_ = level.card_order_plant_seed_rain;
    card_order_zombie_ = level.card_order_zombie_seed_rain;
}

void CardSlotSeedRain::restart_timer() {
    create_new_card_timer_->start(random_->randf_range(kCardCreateCdRange.x, kCardCreateCdRange.y));
}

void CardSlotSeedRain::start_seed_rain() {
    // The paused state is checked first: releasing the timer keeps its remaining time, while
    // restart_timer would draw a new delay. A call while the timer is running changes nothing.
    if (create_new_card_timer_->paused())
        create_new_card_timer_->set_paused(false);
    else if (create_new_card_timer_->is_stopped())
        restart_timer();
}

void CardSlotSeedRain::pause_seed_rain() {
    create_new_card_timer_->set_paused(true);
}

void CardSlotSeedRain::create_new_card() {
    CardManager::TempCardParas paras;
    // Numbers start at 0, so an entry under key 0 decides the first card. If both tables hold the
    // number, the plant wins.
    const int number = all_num_card_;
    if (auto plant = card_order_plant_.find(number); plant != card_order_plant_.end()) {
        paras[CardManager::E_TempCardParaAttr::PlantType] = int64_t(plant->second);
    } else if (auto zombie = card_order_zombie_.find(number); zombie != card_order_zombie_.end()) {
        paras[CardManager::E_TempCardParaAttr::ZombieType] = int64_t(zombie->second);
    } else {
        const CardRandomPool::Drawn drawn = card_random_pool_->get_random_card_info();
        paras[CardManager::E_TempCardParaAttr::PlantType] = int64_t(drawn.plant_type);
        paras[CardManager::E_TempCardParaAttr::ZombieType] = int64_t(drawn.zombie_type);
    }
    // With a canvas transform that shifts the world by (-200, 0), the screen point (300, 200)
    // becomes the world point (500, 200) through the inverse below.
    const Vector2 on_screen{random_->randf_range(kCardAreaXRange.x, kCardAreaXRange.y),
                            random_->randf_range(kCardAreaYRange.x, kCardAreaYRange.y)};
    // The temporary cards lie in the battle's world, under its camera.
    paras[CardManager::E_TempCardParaAttr::GlobalPos] =
        get_canvas_transform().affine_inverse().xform(on_screen);
    paras[CardManager::E_TempCardParaAttr::ExistTime] = kCardExistTimeNorm;
    // Counted before the card manager is looked up, so a number is used up even when no card comes
    // of it.
    ++all_num_card_;
    const Global* global = Global::singleton();
    MainGameManager* battle = global ? global->main_game_as<MainGameManager>() : nullptr;
    CardManager* cards = battle ? battle->card_manager() : nullptr;
    HeldCard* card = cards ? cards->create_temp_card(paras) : nullptr;
    auto* shown = card ? dynamic_cast<Control*>(&card->card_node()) : nullptr;
    if (!shown)
        return;
    shown->set_visible(true);
    if (Ref<Tween> sink = create_tween(shown))
        sink->tween_property(shown, &Control::position, &Control::set_position,
                             shown->position() + Vector2{0.0, kSinkDistance}, kSinkSeconds);
}

void CardSlotSeedRain::register_scene(SceneLibrary& library) {
    const std::string path(CardManager::kCardSlotSeedRain);
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<CardSlotSeedRain>(); });
}

}  // namespace lk::game
