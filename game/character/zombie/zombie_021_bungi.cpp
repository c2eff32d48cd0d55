/*
 * Runs a timed visit to one cell as a chain of coroutines and clip callbacks. ready_norm starts
 * drop(), which ends by playing the grab clip; that clip calls judge_raise, and raise_start then
 * takes the plant or not and hands over to rise(). An umbrella leaf only sets a flag that
 * judge_raise reads later. rising_ and left_ each go true once and keep the ascent and the
 * departure signal from repeating.
 */
#include "game/character/zombie/zombie_021_bungi.h"

#include "engine/core/log.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/character/body_character.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/zombie/zombie_sky_drop.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;

}  // namespace

const ZombieKindClass<Zombie021Bungi> kZombie021BungiClass{ZombieType::Z021Bungi};

Zombie021Bungi::Zombie021Bungi() : Zombie000Base("Zombie021Bungi", ZombieType::Z021Bungi) {
    register_method("judge_raise", [this](const VariantList&) {
        judge_raise();
        return Variant();
    });
    register_method("update_bungee_cords_parent", [this](const VariantList&) {
        update_bungee_cords_parent();
        return Variant();
    });
}

// Has to be called before ready_norm, which logs an error when there is no cell.
void Zombie021Bungi::set_plant_cell(LawnCell& cell) {
    plant_cell_ = SeamRef<LawnCell>(cell.cell_node(), cell);
}

LawnCell* Zombie021Bungi::plant_cell() const {
    return plant_cell_.get();
}

void Zombie021Bungi::ready_norm() {
    can_be_umbralla = true;
    Zombie000Base::ready_norm();
    if (!plant_cell_.get())
        print_error("当前蹦极僵尸没有plant_cell");
    ZombieSkyDrop::start_in_the_sky(*this);
    if (auto* target = get_node_as<Node2D>(kTarget)) {
        // The resting place is saved before the marker is lifted, since it is the point the tween
        // brings it back to.
        const Vector2 rest = target->position();
        target->set_position(rest - Vector2{0.0, ZombieSkyDrop::kHeight});
        if (Ref<Tween> fall = create_tween(target))
            fall->tween_property(target, &Node2D::position, &Node2D::set_position, rest, kTargetDropSeconds);
    }
    ZombieSkyDrop::play_clip(*this, "drop");
    run(drop());
}

Task Zombie021Bungi::drop() {
    co_await wait(kHangSeconds);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("bungee_scream");
    ZombieSkyDrop::drop(*this);
    // Both waits count from the start of the fall: 1.3 s until it can be hit, then 1.8 - 1.3 = 0.5
    // s until drop_end.
    co_await wait(ZombieSkyDrop::kHittableAfter);
    if (HurtBoxComponent* boxes = hurt_box_component())
        boxes->enable_component(Reason::Character);
    co_await wait(kDropEndAfter - ZombieSkyDrop::kHittableAfter);
    drop_end();
    co_await wait(kGrabWaitSeconds, Clock::Real);
    // It may have been killed or sent up during the wait; without this test the grab clip would
    // play over that.
    if (is_death || rising_)
        co_return;
    is_grab = true;
    // Lowers the drawing order for the grab: a z index of 60 becomes 10.
    if (BodyCharacter* b = body())
        b->set_z_index(b->z_index() - kGrabDepthDrop);
    ZombieSkyDrop::play_clip(*this, "grab");
}

void Zombie021Bungi::drop_end() {
    is_drop_end = true;
    // Umbrellas are looked for at this one moment, and only if the cell is still there.
    if (LawnCell* cell = plant_cell_.get(); cell && ZombieSkyDrop::open_umbrellas_over(cell->cell_row_col()))
        be_umbrella_leaf();
    can_be_umbralla = false;
    ZombieSkyDrop::play_clip(*this, "idle");
}

void Zombie021Bungi::ready_show() {
    Zombie000Base::ready_show();
    for (Node2D* hidden : {get_node_as<Node2D>(kTarget), shadow()}) {
        if (hidden)
            hidden->set_visible(false);
    }
}

void Zombie021Bungi::judge_raise() {
    // An umbrella stop still raises it, only without stealing.
    if (!is_death)
        raise_start(!is_umbrella_raise);
}

void Zombie021Bungi::update_bungee_cords_parent() {
    auto* cords = get_node_as<Node2D>(kCords);
    auto* body2 = get_node_as<Node2D>(kBody2);
    if (cords && body2)
        cords->reparent(body2);
}

void Zombie021Bungi::raise_start(bool is_steal) {
    if (rising_)
        return;
    rising_ = true;
    // Done before the ascent, so that the copy already hangs in the container when the body goes
    // up.
    if (is_steal)
        bungi_plant_cell(plant_cell_.get());
    if (auto* target = get_node_as<Node2D>(kTarget))
        target->set_visible(false);
    if (HurtBoxComponent* boxes = hurt_box_component())
        boxes->disable_component(Reason::Character);
    ZombieSkyDrop::play_clip(*this, "raise");
    run(rise());
}

Task Zombie021Bungi::rise() {
    co_await ZombieSkyDrop::rise(*this);
    // Sent before the removal, while the zombie still exists for its listeners.
    emit_left();
    character_death_disappear();
}

void Zombie021Bungi::bungi_plant_cell(LawnCell* p_c) {
    // No cell, or nothing to take from it, gives no copy, and it rises empty-handed.
    Node2D* copy = p_c ? p_c->be_bungi() : nullptr;
    if (!copy)
        return;
    if (auto* container = get_node_as<Node2D>(kContainer))
        copy->reparent(container);
}

void Zombie021Bungi::character_death() {
    // A zombie killed on the way up may reach emit_left from here and from rise(); left_ lets one
    // signal through.
    emit_left();
    Zombie000Base::character_death();
    queue_free();
}

void Zombie021Bungi::be_umbrella_leaf() {
    is_umbrella_raise = true;
}

void Zombie021Bungi::emit_left() {
    if (left_)
        return;
    // Set before the emit, so a listener that leads back here does not send it again.
    left_ = true;
    bungee_left.emit();
}

}  // namespace lk::game
