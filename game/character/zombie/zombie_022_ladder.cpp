/*
 * Runs the placing of a ladder as a short sequence. The bite's ladder signal enters start_ladder,
 * which blocks biting and plays the placing clip; ladder_once then ends the sequence, called by
 * the clip, by the clip's end or at once when there is no such clip. is_place_ladder guards it, so
 * one start has one outcome. The loss of armour 2 comes in separately through drop_ladder, whose
 * flag makes a placing still under way fail.
 */
#include "game/character/zombie/zombie_022_ladder.h"

#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_component_zombie_ladder.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const ZombieKindClass<Zombie022Ladder> kZombie022LadderClass{ZombieType::Z022Ladder};

using Factor = AttackComponentBase::E_IsAttackFactors;
using MoveFactor = MoveComponent::E_MoveFactor;

Zombie022Ladder::Zombie022Ladder() : Zombie001Norm(ZombieType::Z022Ladder) {
    set_name("Zombie022Ladder");
    register_method("ladder_once", [this](const VariantList&) {
        ladder_once();
        return Variant();
    });
}

AttackComponentZombieLadder* Zombie022Ladder::ladder_bite() const {
    return dynamic_cast<AttackComponentZombieLadder*>(attack_component());
}

// The plant can be freed while the clip plays, and the raw pointer would not show it. The weak
// node reference is therefore tested first, and a plant that is gone gives null.
LawnPlant* Zombie022Ladder::plant_ladder() const {
    return plant_ladder_node_.get() ? plant_ladder_ : nullptr;
}

void Zombie022Ladder::ready_norm_signal_connect() {
    Zombie001Norm::ready_norm_signal_connect();
    if (HpComponentZombie* hp = zombie_hp())
        hp->signal_armor2_death.connect(this, [this] { drop_ladder(); });
    if (AttackComponentZombieLadder* bite = ladder_bite())
        bite->signal_ladder.connect(this, [this](LawnPlant* plant) { start_ladder(plant); });
}

void Zombie022Ladder::start_ladder(LawnPlant* plant) {
    if (!plant || is_death)
        return;
    plant_ladder_ = plant;
    plant_ladder_node_ = &plant->plant_node();
    is_place_ladder = true;
    is_fail_ladder = false;
    // Biting stays blocked on the Anim factor until ladder_once or drop_ladder sets it back.
    if (AttackComponentBase* bite = attack_component())
        bite->update_is_attack_factors(false, Factor::Anim);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX("ladder_zombie");
    // Without the clip nothing would call ladder_once later and the bite would stay blocked, so
    // the ladder is placed at once.
    if (AnimationPlayer* clips = player(); clips && clips->has_animation(std::string(kPlaceLadder)))
        clips->play(std::string(kPlaceLadder));
    else
        ladder_once();
}

void Zombie022Ladder::ladder_once() {
    // Both the clip's callback and its end come here; the second call finds the flag cleared and
    // does nothing.
    if (!is_place_ladder)
        return;
    LawnPlant* plant = plant_ladder();
    LawnCell* cell = plant ? plant->plant_cell() : nullptr;
    // Asked now and not at the start, because the plant, its cell or the ladder itself may have
    // gone or changed during the clip.
    if (cell && !cell->laddering() && !is_drop_ladder) {
        cell->be_ladder();
        if (auto* ladder = get_node_as<CanvasItem>(kLadderPart))
            ladder->set_visible(false);
        // The loss is whatever armour 2 has left: with 300 points remaining it is 300.
        if (HpComponentZombie* hp = zombie_hp())
            hp->Hp_loss(hp->curr_hp_armor2(), AttackMode::Norm, false, false);
    } else {
        is_fail_ladder = true;
    }
    is_place_ladder = false;
    plant_ladder_node_.reset();
    plant_ladder_ = nullptr;
    if (AttackComponentBase* bite = attack_component())
        bite->update_is_attack_factors(true, Factor::Anim);
}

void Zombie022Ladder::on_clip_finished(std::string_view name) {
    // A placing cut short (the zombie stopped) still ends in the ladder's touch.
    if (name == kPlaceLadder)
        ladder_once();
    // Comes after ladder_once, so walk_clip and eat_clip no longer answer with the placing clip
    // when the base class handles the end.
    Zombie001Norm::on_clip_finished(name);
}

void Zombie022Ladder::drop_ladder() {
    is_drop_ladder = true;
    if (AttackComponentZombieLadder* bite = ladder_bite())
        bite->is_can_ladder = false;
    if (AttackComponentBase* bite = attack_component())
        bite->update_is_attack_factors(true, Factor::Anim);
    run(hold_after_drop());
}

// The move component is fetched again after the wait and not kept across it, as it may be gone by
// then.
Task Zombie022Ladder::hold_after_drop() {
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveFactor::IsAnimGap);
    co_await wait(kDropSeconds);
    if (MoveComponent* move = move_component())
        move->update_move_factor(false, MoveFactor::IsAnimGap);
}

}  // namespace lk::game
