#include "game/character/zombie/zombie_000_base.h"

#include <numbers>

#include "engine/tween/tween.h"
#include "game/character/body_character.h"
#include "game/character/components/anim_component_base.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/drop_item_component.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/character/components/move_component.h"

namespace lk::game {

namespace {

template <class Key>
const Variant* find(const std::map<Key, Variant>& dict, Key key) {
    auto found = dict.find(key);
    return found == dict.end() ? nullptr : &found->second;
}

using Reason = ComponentNormBase::E_IsEnableFactor;
using MoveFactor = MoveComponent::E_MoveFactor;

}  // namespace

void Zombie000Base::init_zombie(const InitDict& dict) {
    const Variant* type = find(dict, E_ZInitAttr::CharacterInitType);
    character_init_type =
        type ? static_cast<E_CharacterInitType>(type->to_int()) : E_CharacterInitType::IsNorm;
    if (const Variant* v = find(dict, E_ZInitAttr::IsMiniZombie))
        is_mini_zombie = v->to_bool();
    if (const Variant* v = find(dict, E_ZInitAttr::IsBigZombie))
        is_big_zombie = v->to_bool();
    if (character_init_type != E_CharacterInitType::IsNorm)
        return;
    if (const Variant* v = find(dict, E_ZInitAttr::IsPotZombie))
        is_pot_zombie = v->to_bool();
    if (const Variant* v = find(dict, E_ZInitAttr::IsZombieMode))
        is_zombie_mode = v->to_bool();
    if (const Variant* v = find(dict, E_ZInitAttr::Lane))
        lane = int(v->to_int());
    if (const Variant* v = find(dict, E_ZInitAttr::CurrWave))
        curr_wave = int(v->to_int());
}

HpComponentZombie* Zombie000Base::zombie_hp() const {
    return dynamic_cast<HpComponentZombie*>(hp_component());
}

HurtBoxComponentZombie* Zombie000Base::zombie_hurt_box() const {
    return dynamic_cast<HurtBoxComponentZombie*>(hurt_box_component());
}

HpStageChangeComponent* Zombie000Base::hp_stage_change_component() const {
    return get_node_as<HpStageChangeComponent>("%HpStageChangeComponent");
}

AttackComponentBase* Zombie000Base::attack_component() const {
    return get_node_as<AttackComponentBase>("AttackComponent");
}

DropItemComponent* Zombie000Base::drop_item_component() const {
    return get_node_as<DropItemComponent>("DropItemComponent");
}

void Zombie000Base::update_mini_zombie() {
    random_speed_range = random_speed_range * 2.0;
    set_scale({scale().x * 0.5, scale().y * 0.5});
    if (HpComponentZombie* hp = zombie_hp())
        hp->update_mini_zombie_hp();
    if (HpStageChangeComponent* stages = hp_stage_change_component())
        stages->update_mini_zombie_hp_stage_change();
    if (HurtBoxComponentZombie* boxes = zombie_hurt_box())
        boxes->set_scale(boxes->scale() * 2.0);
}

void Zombie000Base::update_big_zombie() {
    random_speed_range = random_speed_range * 0.5;
    set_scale({scale().x * 1.5, scale().y * 1.5});
    if (HpComponentZombie* hp = zombie_hp())
        hp->update_big_zombie_hp();
    if (HpStageChangeComponent* stages = hp_stage_change_component())
        stages->update_big_zombie_hp_stage_change();
}

void Zombie000Base::_ready() {
    if (is_mini_zombie)
        update_mini_zombie();
    else if (is_big_zombie)
        update_big_zombie();
    Character000Base::_ready();
}

void Zombie000Base::ready_norm_signal_connect() {
    Character000Base::ready_norm_signal_connect();
    HpComponentZombie* hp = zombie_hp();
    HpStageChangeComponent* stages = hp_stage_change_component();
    HurtBoxComponentZombie* boxes = zombie_hurt_box();
    AttackComponentBase* attack = attack_component();
    MoveComponent* move = move_component();
    if (hp && stages) {
        hp->signal_hp_loss.connect(stages,
                                   [stages](int curr, bool drop) { stages->judge_body_change(curr, drop); });
        hp->signal_hp_armor1_loss.connect(stages, [stages](int armor, int curr, bool drop) {
            stages->judge_body_change_armor(armor, curr, drop, true);
        });
        hp->signal_hp_armor2_loss.connect(stages, [stages](int armor, int curr, bool drop) {
            stages->judge_body_change_armor(armor, curr, drop, false);
        });
    }
    if (hp) {
        hp->signal_zombie_hp_loss.connect(this,
                                          [this](int lost) { signal_zombie_hp_loss.emit(lost, curr_wave); });
        if (attack)
            hp->signal_hp_component_death.connect(attack,
                                                  [attack] { attack->disable_component(Reason::Death); });
        if (DropItemComponent* drops = drop_item_component()) {
            hp->signal_hp_component_death.connect(drops, [drops] {
                drops->drop_coin();
                drops->drop_garden_plant();
            });
        }
    }
    if (attack) {
        attack->signal_change_is_attack.connect(this, [this, move, boxes](bool value) {
            if (move)
                move->update_move_factor(value, MoveFactor::IsAttack);
            is_attack = value;
            if (boxes)
                boxes->change_area_attack_appear(value);
        });
        signal_update_speed.connect(attack,
                                    [attack](double product) { attack->owner_update_speed(product); });
        signal_character_be_hypno.connect(attack, [attack] { attack->owner_be_hypno(); });
    }
    if (boxes)
        signal_character_be_hypno.connect(boxes, [boxes] { boxes->owner_be_hypno(); });
    if (move) {
        signal_update_speed.connect(move, [move](double product) { move->owner_update_speed(product); });
        signal_character_be_hypno.connect(move, [move] { move->_walking_start(); });
        move->signal_move_body_y.connect(this, [this](double dy) { move_y_zombie(dy); });
        if (AnimComponentBase* anim = anim_component()) {
            anim->signal_animation_finished.connect(
                move, [move](const std::string& name) { move->_on_animation_finished(name); });
        }
    }
}

void Zombie000Base::ready_norm() {
    Character000Base::ready_norm();
    set_curr_be_attack_status(init_be_attack_status);
    if (global_position().x >= kBattlefieldEndX) {
        update_speed_factor(kOutBattlefieldSpeed, E_Influence_Speed_Factor::OutBattlefield);
        run(walk_onto_battlefield());
    }
    if (AttackComponentBase* attack = attack_component()) {
        if (DetectComponent* detector = attack->detect_component())
            detector->is_attack_ladder_plant = is_ignore_ladder;
    }
}

Task Zombie000Base::walk_onto_battlefield() {
    while (global_position().x >= kBattlefieldEndX)
        co_await wait(kOutBattlefieldCheckSeconds);
    update_speed_factor(1.0, E_Influence_Speed_Factor::OutBattlefield);
}

void Zombie000Base::ready_show() {
    Character000Base::ready_show();
    if (MoveComponent* move = move_component())
        move->disable_component(Reason::InitType);
}

void Zombie000Base::change_is_swimming(bool value) {
    is_swimming = value;
    run(hold_walk_while_swimming_changes());
}

Task Zombie000Base::hold_walk_while_swimming_changes() {
    MoveComponent* move = move_component();
    if (move)
        move->update_move_factor(true, MoveFactor::IsSwimingChange);
    co_await wait(kSwimmingChangeSeconds);
    if (MoveComponent* still = move_component())
        still->update_move_factor(false, MoveFactor::IsSwimingChange);
    if (Node2D* ground_shadow = shadow())
        ground_shadow->set_visible(!is_swimming);
}

void Zombie000Base::character_death_not_disappear() {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(false);
}

void Zombie000Base::be_bomb(int attack_value, bool) {
    const bool could_speak = is_can_death_language;
    is_can_death_language = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Penetration, false, false);
    if (is_death) {
        queue_free();
        return;
    }
    is_can_death_language = could_speak;
}

void Zombie000Base::be_mowered_run(const Node2D&) {
    if (is_queued_for_deletion())
        return;
    is_can_death_language = false;
    // Run over, it leaves nothing behind.
    if (DropItemComponent* drops = drop_item_component())
        drops->disable_component(ComponentNormBase::E_IsEnableFactor::Death);
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(hp->curr_hp(), AttackMode::Norm, false, false);
    if (MoveComponent* move = move_component())
        move->disable_component(ComponentNormBase::E_IsEnableFactor::Death);
    if (AnimComponentBase* anim = anim_component())
        anim->stop_anim();
    run(flatten_by_mower());
}

Task Zombie000Base::flatten_by_mower() {
    if (BodyCharacter* flat = body()) {
        if (Ref<Tween> squash = create_tween(flat)) {
            squash->set_parallel(true);
            squash->tween_property(flat, &Node2D::rotation, &Node2D::set_rotation, std::numbers::pi / 2.0,
                                   kMoweredFlattenSeconds);
            squash->tween_property(flat, &Node2D::scale, &Node2D::set_scale, Vector2{0.5, 1.0},
                                   kMoweredFlattenSeconds);
            co_await squash->finished;
        }
        flat->hide();
    }
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(999999, AttackMode::Norm, false, false);
    queue_free();
}

void Zombie000Base::character_death_disappear() {
    is_death = true;
    is_can_death_language = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(9999999, AttackMode::Norm);
    queue_free();
}

Zombie000Base::Zombie000Base(std::string name, ZombieType zombie_type)
    : Character000Base(std::move(name)), zombie_type(zombie_type) {}

void Zombie000Base::update_lane(int new_lane) {
    lane = new_lane;
    signal_lane_update.emit();
}

void Zombie000Base::move_y_zombie(double move_y) {
    set_position({position().x, position().y + move_y});
}

MoveComponent* Zombie000Base::move_component() const {
    if (MoveComponent* found = move_component_.get())
        return found;
    MoveComponent* found = get_node_as<MoveComponent>("%MoveComponent");
    move_component_ = found;
    return found;
}

void Zombie000Base::update_move_dir_y_correct(Vector2 direction) {
    if (MoveComponent* move = move_component())
        move->set_move_dir_y_correct_slope(direction);
}

void Zombie000Base::start_climbing_ladder() {
    if (MoveComponent* move = move_component())
        move->start_ladder();
}

}  // namespace lk::game
