/*
 * Runs the dropping spider's life as coroutines beside a death timer. ready_norm() starts the
 * timer, the drop and the watch for an umbrella. The timer ends in character_death(), which leaves
 * an imp, while a leaf over the cell leads through be_umbrella_leaf() to rise(), which leaves
 * none. The flag is_umbrella_raise tells drop() that the rise has taken over.
 */
#include "game/character/zombie/zombie_1000_spider.h"

#include "engine/core/log.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/zombie/zombie_sky_drop.h"

namespace lk::game {

namespace {
using Reason = ComponentNormBase::E_IsEnableFactor;
}  // namespace

const ZombieKindClass<Zombie1000Spider> kZombie1000SpiderClass{ZombieType::Z033SpiderImp};

Zombie1000Spider::Zombie1000Spider() : Zombie000Base("Zombie1000Spider", ZombieType::Z033SpiderImp) {}

void Zombie1000Spider::set_plant_cell(LawnCell& cell) {
    plant_cell_ = SeamRef<LawnCell>(cell.cell_node(), cell);
}

LawnCell* Zombie1000Spider::plant_cell() const {
    return plant_cell_.get();
}

void Zombie1000Spider::ready_norm() {
    Zombie000Base::ready_norm();
    death_timer_ = make_child<Timer>("DeathTimer");
    death_timer_->set_one_shot(true);
    death_timer_->timeout.connect(this, [this] { character_death(); });
    death_timer_->start(death_time);
    // Only reported: the spider still drops and its timer still runs, but the umbrella watch ends
    // at once.
    if (!plant_cell_.get())
        print_error("当前蜘蛛小鬼僵尸没有plant_cell");
    ZombieSkyDrop::start_in_the_sky(*this);
    // Goes before the watch, which may find a leaf on its first look: rise() needs drop_tween_ to
    // be set to stop the drop.
    run(drop());
    run(watch_for_umbrella());
}

Task Zombie1000Spider::drop() {
    drop_tween_ = ZombieSkyDrop::drop(*this);
    co_await wait(ZombieSkyDrop::kHittableAfter);
    // Without the flag check, a leaf that came in the first part of the drop would have its
    // disabling of the hurt box undone here.
    if (HurtBoxComponent* boxes = hurt_box_component(); boxes && !is_umbrella_raise)
        boxes->enable_component(Reason::Character);
    co_await wait(ZombieSkyDrop::kDropSeconds - ZombieSkyDrop::kHittableAfter);
    if (is_umbrella_raise)
        co_return;
    if (BodyCharacter* b = body())
        b->set_z_index(b->z_index() - kLandedDepthDrop);
    ZombieSkyDrop::play_clip(*this, "idle");
}

Task Zombie1000Spider::watch_for_umbrella() {
    const LawnCell* cell = plant_cell_.get();
    if (!cell)
        co_return;
    // Looks before it waits, so a leaf already open counts at once. The cell is fetched again
    // after each wait because it may be gone by then.
    while (!is_death) {
        if (ZombieSkyDrop::open_umbrellas_over(cell->cell_row_col())) {
            be_umbrella_leaf();
            co_return;
        }
        co_await wait(kCoverCheckSeconds);
        cell = plant_cell_.get();
        if (!cell)
            co_return;
    }
}

void Zombie1000Spider::ready_show() {
    Zombie000Base::ready_show();
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(false);
}

void Zombie1000Spider::character_death() {
    // The is_death check keeps a repeated call from leaving a second imp.
    if (!is_death && is_can_death_language)
        leave_spider_imp();
    Zombie000Base::character_death();
    queue_free();
}

void Zombie1000Spider::leave_spider_imp() {
    const BattleContext* battle = BattleContext::running();
    BattleZombies* zombies = battle ? battle->zombies : nullptr;
    if (!zombies)
        return;
    Zombie000Base::InitDict dict{
        {E_ZInitAttr::CharacterInitType, Variant(int(E_CharacterInitType::IsNorm))},
        {E_ZInitAttr::Lane, Variant(lane)},
        {E_ZInitAttr::CurrWave, Variant(curr_wave)},
    };
    zombies->create_norm_zombie(ZombieType::Z1002SpiderImp, zombies->zombie_row(lane), std::move(dict),
                                global_position());
}

void Zombie1000Spider::be_umbrella_leaf() {
    if (is_umbrella_raise || is_death)
        return;
    is_umbrella_raise = true;
    if (HurtBoxComponent* boxes = hurt_box_component())
        boxes->disable_component(Reason::Character);
    run(rise());
}

Task Zombie1000Spider::rise() {
    // Stopped first, or the drop and the rise would both move the spider.
    if (drop_tween_)
        drop_tween_->kill();
    co_await ZombieSkyDrop::rise(*this);
    // Cleared before the death call, so that character_death() would leave no imp.
    is_can_death_language = false;
    character_death_disappear();
}

}  // namespace lk::game
