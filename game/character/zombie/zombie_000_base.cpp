/*
 * Turns what happens to a zombie into changes of its components: hits become hit point losses,
 * holds become speed factors or move factors, and steps that take time run as coroutines. Creation
 * values arrive through init_zombie, _ready applies the mini or big size before the base class's
 * own set-up, and ready_norm settles row, slope and garage for a zombie in play. Between them,
 * ready_norm_signal_connect ties hit points, body stages, attack, movement and hurt boxes
 * together, so a death or a bite reaches the others by signal. Lane, is_death, iron_type and
 * is_can_death_language are shared by many methods, and several depend on these being set before a
 * loss is dealt or a signal goes out. Components are optional throughout, so nearly each use is
 * guarded by a null test.
 */
#include "game/character/zombie/zombie_000_base.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/audio_stream_player.h"
#include "engine/core/log.h"
#include "engine/render/sprite_2d.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/body_character.h"
#include "game/character/components/anim_component_base.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/attack_component_zombie_army.h"
#include "game/character/components/attack_component_zombie_gargantuar.h"
#include "game/character/components/attack_component_zombie_glissor.h"
#include "game/character/components/attack_component_zombie_gourmet.h"
#include "game/character/components/attack_component_zombie_ladder.h"
#include "game/character/components/attack_component_zombie_norm.h"
#include "game/character/components/charred_component.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/drop_item_component.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/components/hp_stage_change_component.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/character/components/swim_box_component.h"
#include "game/character/components/zombie_death_bomb.h"
#include "game/character/zombie/zombie_drop/zombie_drop_base.h"
#include "game/character/zombie/zombie_family.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

// Null stands for a missing key, so a caller can leave the member at the value it already has
// instead of overwriting it with an empty Variant.
template <class Key>
const Variant* find(const std::map<Key, Variant>& dict, Key key) {
    auto found = dict.find(key);
    return found == dict.end() ? nullptr : &found->second;
}

using Reason = ComponentNormBase::E_IsEnableFactor;
using MoveFactor = MoveComponent::E_MoveFactor;
using Factor = Character000Base::E_Influence_Speed_Factor;

void play_character_sound(std::string_view key) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_character_SFX(key);
}

// Null when no battle is running, and also when the lane's node is not a ZombieRow. Callers have
// to test the result.
const ZombieRow* row_of(int lane) {
    const BattleContext* battle = BattleContext::running();
    return battle ? dynamic_cast<const ZombieRow*>(battle->zombie_row(lane)) : nullptr;
}

}  // namespace

// Has to run before _ready, which reads the mini and big flags once to scale the zombie; setting
// them later changes no size.
void Zombie000Base::init_zombie(const InitDict& dict) {
    const Variant* type = find(dict, E_ZInitAttr::CharacterInitType);
    // A dictionary without a creation type counts as a normal zombie, so it goes on to read the
    // lane, the wave and the rest.
    character_init_type =
        type ? static_cast<E_CharacterInitType>(type->to_int()) : E_CharacterInitType::IsNorm;
    if (const Variant* v = find(dict, E_ZInitAttr::IsMiniZombie))
        is_mini_zombie = v->to_bool();
    if (const Variant* v = find(dict, E_ZInitAttr::IsBigZombie))
        is_big_zombie = v->to_bool();
    // The size flags are read above this return, so a zombie made only for display can still be
    // mini or big, while its lane, wave and row type keep their defaults.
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
    if (const Variant* v = find(dict, E_ZInitAttr::CurrZombieRowType)) {
        curr_zombie_row_type = ZombieRowType(v->to_int());
        // Remembers that the creator chose the row type; read_row_type then leaves it alone
        // instead of taking the lane's.
        row_type_given_ = true;
    }
}

// The cast gives null both for a zombie without hit points and for one whose component is of
// another class.
HpComponentZombie* Zombie000Base::zombie_hp() const {
    return dynamic_cast<HpComponentZombie*>(hp_component());
}

HurtBoxComponentZombie* Zombie000Base::zombie_hurt_box() const {
    return dynamic_cast<HurtBoxComponentZombie*>(hurt_box_component());
}

HpStageChangeComponent* Zombie000Base::hp_stage_change_component() const {
    return get_node_as<HpStageChangeComponent>("%HpStageChangeComponent");
}

// Gourmet, Gargantuar, Army and Glissor return their own component at once. Norm and Ladder leave
// the switch to share the tail, because these two are the bites that receive the family's
// bite_per_second.
std::unique_ptr<AttackComponentBase> Zombie000Base::make_family_bite(const ZombieFamily& family) {
    switch (family.bite) {
        case ZombieFamily::Bite::Gourmet:
            return std::make_unique<AttackComponentZombieGourmet>();
        case ZombieFamily::Bite::Gargantuar:
            return std::make_unique<AttackComponentZombieGargantuar>();
        case ZombieFamily::Bite::Army:
            return std::make_unique<AttackComponentZombieArmy>();
        case ZombieFamily::Bite::Glissor:
            return std::make_unique<AttackComponentZombieGlissor>();
        case ZombieFamily::Bite::Norm:
        case ZombieFamily::Bite::Ladder:
            break;
    }
    std::unique_ptr<AttackComponentZombieNorm> norm;
    if (family.bite == ZombieFamily::Bite::Ladder)
        norm = std::make_unique<AttackComponentZombieLadder>();
    else
        norm = std::make_unique<AttackComponentZombieNorm>();
    norm->init_attack_value_per_min = family.bite_per_second;
    return norm;
}

std::unique_ptr<AttackComponentBase> Zombie000Base::make_attack_component(const ZombieFamily& family) const {
    return make_family_bite(family);
}

AttackComponentBase* Zombie000Base::attack_component() const {
    return get_node_as<AttackComponentBase>("AttackComponent");
}

DropItemComponent* Zombie000Base::drop_item_component() const {
    return get_node_as<DropItemComponent>("DropItemComponent");
}

// Call it once per zombie: the speed range is multiplied, so a second call would double it again.
// The scale is assigned instead, and copysign keeps a mirrored zombie mirrored: an x scale of -1
// becomes -kMiniScale.
void Zombie000Base::update_mini_zombie() {
    random_speed_range = random_speed_range * 2.0;
    set_scale({std::copysign(kMiniScale, scale().x), std::copysign(kMiniScale, scale().y)});
    if (HpComponentZombie* hp = zombie_hp())
        hp->update_mini_zombie_hp();
    if (HpStageChangeComponent* stages = hp_stage_change_component())
        stages->update_mini_zombie_hp_stage_change();
    // The boxes get a factor of their own on top of the zombie's scale; update_big_zombie leaves
    // them as they are.
    if (HurtBoxComponentZombie* boxes = zombie_hurt_box())
        boxes->set_scale(boxes->scale() * 2.0);
}

// The counterpart of update_mini_zombie: half the speed range, and hit points and body stages
// adjusted together so that the stages still match the hit points.
void Zombie000Base::update_big_zombie() {
    random_speed_range = random_speed_range * 0.5;
    set_scale({std::copysign(kBigScale, scale().x), std::copysign(kBigScale, scale().y)});
    if (HpComponentZombie* hp = zombie_hp())
        hp->update_big_zombie_hp();
    if (HpStageChangeComponent* stages = hp_stage_change_component())
        stages->update_big_zombie_hp_stage_change();
}

void Zombie000Base::_ready() {
    // The draw is made only for kinds without the rule. As it runs from 1 to 100 inclusive, "at
    // most kLikeCorianderPercent" gives exactly that chance in percent.
    like_coriander = CharacterRegistry::zombie_has_rule(zombie_type, ZombieRule::LikesCoriander) ||
                     RandomSource::global().randi_range(1, 100) <= kLikeCorianderPercent;
    // Sizes come before the base class's _ready, so it finds the final speed range and hit points.
    // Were both flags set, the big scale would win, being assigned last, while the speed range
    // would return to its start: times 2.0, then times 0.5.
    if (is_mini_zombie)
        update_mini_zombie();
    if (is_big_zombie)
        update_big_zombie();
    Character000Base::_ready();
    update_head_node();
}

// The order of kHeadPaths is the priority: the first path that leads to a 2D node becomes the
// head, and the rest are not tried. be_butter hangs its splat there.
void Zombie000Base::update_head_node() {
    for (std::string_view path : kHeadPaths) {
        if (auto* head = get_node_as<Node2D>(path)) {
            head_node_ = head;
            return;
        }
    }
    // Clears a head found by an earlier call, since both _ready and ready_norm come here. Kinds
    // with the Headless rule are expected to end up without one and log nothing.
    head_node_.reset();
    if (!CharacterRegistry::zombie_has_rule(zombie_type, ZombieRule::Headless))
        print_error(name() + "没有获取头节点");
}

// Keeps the two flags opposite; a zombie that stops biting counts as walking again at once.
void Zombie000Base::change_is_attack(bool value) {
    is_attack = value;
    is_walk = !value;
}

// Falls back on the type of the lane's row. With no such row the current value stays.
void Zombie000Base::read_row_type() {
    if (row_type_given_)
        return;
    if (const ZombieRow* row = row_of(lane))
        curr_zombie_row_type = row->zombie_row_type;
}

// Goes by the row of the lane itself, not by curr_zombie_row_type, and treats a missing row as
// land. Kinds without a body_change_on_pool resource are left untouched.
void Zombie000Base::zombie_row_type_both_body_update() {
    const ResourceBodyChange* change = body_change_on_pool.get();
    if (!change)
        return;
    const ZombieRow* row = row_of(lane);
    const bool pool = row && row->zombie_row_type == ZombieRowType::Pool;
    // One loop serves both lists with opposite visibility. In a pool row the sprite_appear paths
    // are shown and the sprite_disappear paths hidden; in any other row it is the reverse.
    for (const auto& [paths, shown] :
         {std::pair{&change->sprite_appear, pool}, std::pair{&change->sprite_disappear, !pool}}) {
        for (const std::string& path : *paths) {
            if (auto* sprite = get_node_as<CanvasItem>(path))
                sprite->set_visible(shown);
        }
    }
}

// The components are looked up once, here. One added to the zombie afterwards gets none of these
// connections.
void Zombie000Base::ready_norm_signal_connect() {
    Character000Base::ready_norm_signal_connect();
    HpComponentZombie* hp = zombie_hp();
    HpStageChangeComponent* stages = hp_stage_change_component();
    HurtBoxComponentZombie* boxes = zombie_hurt_box();
    AttackComponentBase* attack = attack_component();
    MoveComponent* move = move_component();
    if (auto* swim = get_node_as<SwimBoxComponent>("%SwimBoxComponent")) {
        swim->signal_change_is_swimming.connect(this, [this](bool value) { change_is_swimming(value); });
        signal_character_death.connect(swim, [swim] { swim->_on_owner_is_death(); });
    }
    // Body stages need both components. The last argument of judge_body_change_armor tells the two
    // armours apart: true for the first, false for the second.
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
    if (!sfx_enter_name.empty()) {
        SoundManager* sound = SoundManager::singleton();
        if (AudioStreamPlayer* player = sound ? sound->play_character_SFX(sfx_enter_name) : nullptr) {
            sfx_enter_ = player;
            is_sfxing = true;
            player->finished.connect(this, [this] { is_sfxing = false; });
            if (hp) {
                // Cuts the entry sound short when the zombie dies during it. is_sfxing goes false
                // as soon as the sound finishes, so stop() is not called on a player that has
                // already ended.
                hp->signal_hp_component_death.connect(this, [this] {
                    if (AudioStreamPlayer* playing = sfx_enter_.get(); playing && is_sfxing)
                        playing->stop();
                    is_sfxing = false;
                });
            }
        }
    }
    if (hp) {
        // Adds the zombie's wave to the loss, so a listener can count damage per wave without
        // knowing the zombie.
        hp->signal_zombie_hp_loss.connect(this,
                                          [this](int lost) { signal_zombie_hp_loss.emit(lost, curr_wave); });
        if (attack)
            hp->signal_hp_component_death.connect(attack,
                                                  [attack] { attack->disable_component(Reason::Death); });
        hp->signal_hp_component_death.connect(this, [this] { death_stop_butter(); });
        // Only the armour that is iron at this moment is watched. Once it is destroyed, by blows
        // or by be_magnet_iron, the type becomes Null and a magnet finds nothing more to take.
        if (iron_type == IronType::IronArmor1)
            hp->signal_armor1_death.connect(this, [this] { iron_type = IronType::Null; });
        else if (iron_type == IronType::IronArmor2)
            hp->signal_armor2_death.connect(this, [this] { iron_type = IronType::Null; });
        if (DropItemComponent* drops = drop_item_component()) {
            hp->signal_hp_component_death.connect(drops, [drops] {
                drops->drop_coin();
                drops->drop_garden_plant();
            });
        }
    }
    if (attack) {
        // One signal drives three things that must agree: movement is held while the zombie bites,
        // the walk and attack flags swap, and the hurt boxes switch their attack area.
        attack->signal_change_is_attack.connect(this, [this, move, boxes](bool value) {
            if (move)
                move->update_move_factor(value, MoveFactor::IsAttack);
            change_is_attack(value);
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
    update_head_node();
    set_curr_be_attack_status(init_be_attack_status);
    read_row_type();
    const BattleContext* battle = BattleContext::running();
    // Lifts or lowers the zombie by the slope's height at its starting x. move_y_zombie adds to
    // the position, so doing this twice would shift it twice.
    if (const LawnSlope* slope = battle ? battle->slope : nullptr)
        move_y_zombie(slope->get_all_slope_y(global_position().x));
    if (AttackComponentBase* attack = attack_component()) {
        if (DetectComponent* detector = attack->detect_component())
            detector->is_attack_ladder_plant = is_ignore_ladder;
    }
    if (const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(zombie_type);
        row && row->zombie_row_type == ZombieRowType::Both)
        zombie_row_type_both_body_update();
    // The garage lane rule runs in _physics_process, which has to be switched on for it;
    // in_garage_ keeps that rule from acting for kinds that enable the hook for other reasons.
    if (const Global* global = Global::singleton(); global && global->is_garage) {
        in_garage_ = true;
        set_physics_process(true);
    }
    // Deferred, so the position is read after the current call has finished and a placement made
    // just after ready still counts. A zombie beyond the battlefield's end then walks at
    // kOutBattlefieldSpeed until it arrives.
    call_deferred([this] {
        if (global_position().x < kBattlefieldEndX)
            return;
        update_speed_factor(kOutBattlefieldSpeed, Factor::OutBattlefield);
        run(walk_onto_battlefield());
    });
}

// Looks at the position at intervals rather than each frame, so the normal speed may return up to
// kOutBattlefieldCheckSeconds after the edge is crossed. An x exactly on the edge still counts as
// outside, matching the test in ready_norm.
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
    // The component is fetched again after the wait because it may have gone meanwhile. The shadow
    // likewise follows is_swimming as it is now, not as it was when the wait began.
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

void Zombie000Base::_physics_process(double) {
    // Kinds switch the hook on for steps of their own; the garage's lane rule stays the garage's.
    if (!is_death && in_garage_)
        update_lane_garage();
}

// Shared by bombs, the chomper and the squash. It relies on Hp_loss setting is_death before it
// returns: a dead zombie is removed here at once, while a survivor goes on.
void Zombie000Base::instant_kill_loss(int attack_value, bool is_burnt) {
    // Switched off ahead of the loss, so that a death caused by it already finds the flag false.
    // Only a survivor gets it back, by a deferred call once the current one is over.
    is_can_death_language = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Penetration, false, false);
    if (is_death) {
        if (is_burnt) {
            if (auto* charred = get_node_as<CharredComponent>("%CharredComponent"))
                charred->play_charred_anim();
        }
        queue_free();
        return;
    }
    call_deferred([this] { is_can_death_language = true; });
}

// The charred figure is for a cherry bomb on a zombie that is not swimming; other blasts, and any
// blast on a swimmer, simply remove the dead zombie.
void Zombie000Base::be_bomb(int attack_value, bool is_cherry_bomb) {
    instant_kill_loss(attack_value, is_cherry_bomb && !is_swimming);
}

void Zombie000Base::be_chomper_eat(int attack_value) {
    instant_kill_loss(attack_value);
}

void Zombie000Base::be_squash(int attack_value) {
    if (!CharacterRegistry::zombie_has_rule(zombie_type, ZombieRule::OutlivesSquash)) {
        instant_kill_loss(attack_value);
        return;
    }
    // These kinds take the same penetrating loss but keep the flag on, and this method does not
    // remove them even if the loss kills them.
    is_can_death_language = true;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Penetration, false, false);
}

// Iron armour is taken by dealing a loss equal to what it has left: armour at 200 receives a loss
// of 200. iron_type is not changed here for armour; the armour death signals connected in
// ready_norm_signal_connect do that.
void Zombie000Base::be_magnet_iron() {
    HpComponentZombie* hp = zombie_hp();
    switch (iron_type) {
        case IronType::IronArmor1:
            if (hp)
                hp->Hp_loss(hp->curr_hp_armor1(), AttackMode::Norm, false, false);
            return;
        case IronType::IronArmor2:
            if (hp)
                hp->Hp_loss(hp->curr_hp_armor2(), AttackMode::Norm, false, false);
            return;
        case IronType::IronItem:
            loss_iron_item();
            return;
        case IronType::Null:
            return;
    }
}

// An iron item has no hit points and so no death signal, which is why the type is cleared by hand.
// The node is only hidden, not freed.
void Zombie000Base::loss_iron_item() {
    if (Node2D* item = iron_node.get())
        item->set_visible(false);
    iron_type = IronType::Null;
}

void Zombie000Base::be_butter(double butter_time, std::string_view texrure) {
    if (is_death || CharacterRegistry::zombie_has_rule(zombie_type, ZombieRule::IgnoresButterAndMowers))
        return;
    Node2D* splat = butter_splat_.get();
    // The splat is built on the first hit and then kept, hidden between hits. The raw pointer is
    // taken before add_child receives ownership.
    if (!splat) {
        std::unique_ptr<Node> made = SceneRegistry::BUTTER_SPLAT.instantiate();
        splat = dynamic_cast<Node2D*>(made.get());
        LK_FAIL_COND(!splat, "the butter splat scene builds no 2D node");
        add_child(std::move(made));
        butter_splat_ = splat;
    }
    splat->set_visible(true);
    Node2D* head = head_node_.get();
    if (!head)
        return;
    splat->set_global_position(head->to_global(kButterOnHead));
    if (auto* picture = dynamic_cast<Sprite2D*>(splat))
        picture->set_texture(texrure);
    // A factor of 0.0 stops the zombie and butter_end returns it to 1.0. The timer is also made
    // once; a further hit starts the same one again with the new time.
    update_speed_factor(0.0, Factor::Butter);
    if (!butter_timer_)
        butter_timer_ = status_timer(E_TimerType::Butter, [this] { butter_end(); });
    butter_timer_->start(butter_time);
}

void Zombie000Base::butter_end() {
    update_speed_factor(1.0, Factor::Butter);
    if (Node2D* splat = butter_splat_.get())
        splat->set_visible(false);
}

// A missing splat means the zombie was never buttered. Otherwise the hold ends now, since a
// stopped timer would no longer call butter_end and the factor would stay at 0.0.
void Zombie000Base::death_stop_butter() {
    if (!butter_splat_.get())
        return;
    // The splat can exist without a timer, because be_butter returns before making one when there
    // is no head.
    if (butter_timer_)
        butter_timer_->stop();
    butter_end();
}

// Holds the zombie still without touching its hit points: it stops biting, its animation halts and
// movement is held under the death factor.
void Zombie000Base::be_grap_in_pool() {
    if (AttackComponentBase* attack = attack_component())
        attack->disable_component(Reason::Death);
    if (AnimComponentBase* anim = anim_component())
        anim->stop_anim();
    if (MoveComponent* move = move_component())
        move->update_move_factor(true, MoveFactor::IsDeath);
}

void Zombie000Base::be_mowered_run(const Node2D& lawn_mover) {
    // A zombie already being removed is left alone, so a second mower contact does not start
    // another scatter.
    if (is_queued_for_deletion() ||
        CharacterRegistry::zombie_has_rule(zombie_type, ZombieRule::IgnoresButterAndMowers))
        return;
    is_can_death_language = false;
    // Must precede the loss below, whose death signal would otherwise make this component drop its
    // coin and garden plant.
    if (DropItemComponent* drops = drop_item_component())
        drops->disable_component(Reason::Death);  // run over, it leaves nothing behind
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(hp->curr_hp(), AttackMode::Norm, false, false);
    if (MoveComponent* move = move_component())
        move->disable_component(Reason::Death);
    if (AnimComponentBase* anim = anim_component())
        anim->stop_anim();
    // Kinds that carry a death bomb go off instead of being flattened. The body is hidden first,
    // and the return skips the scatter.
    if (auto* blast = get_node_as<ZombieDeathBomb>(kZombieDeathBomb)) {
        if (BodyCharacter* b = body())
            b->set_visible(false);
        blast->activate_it();
        queue_free();
        return;
    }
    // The mower's x is passed as a number, so the coroutine needs no reference to the mower after
    // its waits.
    run(mower_scatter(lawn_mover.global_position().x));
}

Task Zombie000Base::mower_scatter(double mower_x) {
    HpComponentZombie* hp = zombie_hp();
    HpStageChangeComponent* stages = hp_stage_change_component();
    // Armour still worn is reported as 0 left, so its stages run through to the end and the piece
    // comes off as if it had been destroyed.
    if (hp && stages) {
        if (hp->curr_hp_armor1() > 0)
            stages->judge_body_change_armor(0, hp->curr_hp(), true, true);
        if (hp->curr_hp_armor2() > 0)
            stages->judge_body_change_armor(0, hp->curr_hp(), true, false);
    }
    // Weak references, because the parts are used again only after a wait and may have been freed
    // by then.
    std::vector<WeakRef<Node2D>> parts;
    if (stages) {
        for (Node* part : stages->get_all_body_change()) {
            auto* part_2d = dynamic_cast<Node2D*>(part);
            if (!part_2d)
                continue;
            // Each part is hidden and moved from the body to the zombie, so it does not turn and
            // shrink with the flattened body.
            part_2d->set_visible(false);
            part_2d->reparent(this);
            parts.emplace_back(part_2d);
        }
        // An armoured zombie keeps hit points while it turns over; blows then must not look for the
        // limbs just taken.
        stages->pass_all_body_stages();
    }
    if (BodyCharacter* b = body()) {
        if (Ref<Tween> squash = create_tween(b)) {
            // Turning by a quarter circle and narrowing to half the width have to happen together;
            // a sequential tween would take twice the time awaited below.
            squash->set_parallel(true);
            squash->tween_property(b, &Node2D::rotation, &Node2D::set_rotation, std::numbers::pi / 2.0,
                                   kMoweredFlattenSeconds);
            squash->tween_property(b, &Node2D::scale, &Node2D::set_scale, Vector2{0.5, 1.0},
                                   kMoweredFlattenSeconds);
        }
        co_await wait(kMoweredFlattenSeconds);
        if (BodyCharacter* still = body())
            still->set_visible(false);
    }
    // Only the pops wait on real time: the zombie itself is finished on game time, alike at every speed.
    double pop_delay = 0.0;
    // Each part that can drop waits one gap longer than the one before: three of them pop after 0,
    // 1 and 2 times kLimbGapSeconds. Parts of other classes are skipped and add no delay.
    for (const WeakRef<Node2D>& ref : parts) {
        auto* part = dynamic_cast<ZombieDropBase*>(ref.get());
        if (!part)
            continue;
        part->pop_on_ground_after(mower_x, pop_delay);
        pop_delay += kLimbGapSeconds;
    }
    // Finishes what the first loss in be_mowered_run left, such as the hit points of an armoured
    // zombie, before the node is removed.
    if (HpComponent* left = hp_component())
        left->Hp_loss(kMowerFinish, AttackMode::Norm, false, false);
    queue_free();
}

// Stops the zombie for the pause; garlic_pause then restores its speed and picks the new lane.
void Zombie000Base::update_lane_on_eat_garlic() {
    play_character_sound("yuck");
    update_speed_factor(0.0, Factor::EatGarlic);
    run(garlic_pause());
}

Task Zombie000Base::garlic_pause() {
    co_await wait(kGarlicPauseSeconds);
    update_speed_factor(1.0, Factor::EatGarlic);
    std::vector<int> candidates;
    const BattleContext* battle = BattleContext::running();
    const int lanes = battle ? int(battle->zombie_rows.size()) : 0;
    // Only the neighbouring lanes that exist and have the zombie's own row type qualify, so a land
    // walker is not sent into the pool. From lane 0 the one possible choice is lane 1.
    for (int next : {lane - 1, lane + 1}) {
        const ZombieRow* row = next >= 0 && next < lanes ? row_of(next) : nullptr;
        if (row && row->zombie_row_type == curr_zombie_row_type)
            candidates.push_back(next);
    }
    // With no fitting neighbour the zombie walks on in its own lane.
    if (candidates.empty())
        co_return;
    // The range includes both ends, hence the minus one; an empty list would make it invalid,
    // which the test above rules out.
    const int64_t pick = RandomSource::global().randi_range(0, int64_t(candidates.size()) - 1);
    glide_to_lane(candidates[size_t(pick)], kGarlicGlideSeconds);
}

// Asked on each physics step, yet it starts one glide at most: gliding_ and the lane, which
// changes as the glide begins, both turn later calls away. Until the zombie's x has come down to
// kGarageTurnX it keeps its lane.
void Zombie000Base::update_lane_garage() {
    if (is_show || gliding_ || lane == kGarageLane || position().x > kGarageTurnX ||
        CharacterRegistry::zombie_has_rule(zombie_type, ZombieRule::StaysInLaneInGarage))
        return;
    glide_to_lane(kGarageLane, kGarageGlideSeconds);
}

// The lane changes at once and the picture follows over the given seconds. Biting is off under the
// Garlic reason meanwhile, for the garage's glide as well.
void Zombie000Base::glide_to_lane(int new_lane, double seconds) {
    const BattleContext* battle = BattleContext::running();
    Node2D* row = battle ? battle->zombie_row(new_lane) : nullptr;
    const ZombieRow* zombie_row = dynamic_cast<const ZombieRow*>(row);
    LK_FAIL_COND(!zombie_row, "lane " + std::to_string(new_lane) + " has no zombie row");
    update_lane(new_lane);
    AttackComponentBase* attack = attack_component();
    if (attack)
        attack->disable_component(Reason::Garlic);
    // Comes before the positions are read, so that the start and the target y are both in the new
    // row's coordinates.
    reparent(row);
    Ref<Tween> glide = create_tween(this);
    if (!glide)
        return;
    gliding_ = true;
    const Vector2 to{position().x, zombie_row->zombie_create_position().position().y};
    glide->tween_method<double>(
        this,
        [this](const double& y) {
            // Takes x afresh at each step, so the zombie can keep walking while it glides; only y
            // belongs to the tween.
            set_position({position().x, y});
        },
        position().y, to.y, seconds);
    glide->tween_callback(
        [this] {
            gliding_ = false;
            if (AttackComponentBase* still = attack_component())
                still->enable_component(Reason::Garlic);
        },
        this);
}

// The zombie stands still while it rises. anim_multiply must be above zero, since the rise lasts 1
// divided by it: with 2.0 the rise takes 0.5 s and the zombie then moves at factor 2.0.
void Zombie000Base::zombie_up_from_tombstone(double anim_multiply) {
    update_speed_factor(0.0, Factor::HammerZombieSpeed);
    run(rise_from_tombstone(anim_multiply));
}

Task Zombie000Base::rise_from_tombstone(double anim_multiply) {
    co_await rise_from_ground(1.0 / anim_multiply);
    update_speed_factor(anim_multiply, Factor::HammerZombieSpeed);
}

void Zombie000Base::zombie_up_from_ground(double up_time) {
    run(rise_from_ground(up_time));
}

// is_body_up_from_ground is true exactly while the body rises; without a body it falls back to
// false at once.
Task Zombie000Base::rise_from_ground(double up_time) {
    is_body_up_from_ground = true;
    if (BodyCharacter* b = body())
        co_await b->zombie_body_up_from_ground(up_time);
    is_body_up_from_ground = false;
}

void Zombie000Base::_fade_and_remove() {
    Ref<Tween> fade = create_tween(this);
    // If no tween can be made there is nothing to end the fade, so the zombie is removed directly
    // rather than left standing.
    if (!fade) {
        queue_free();
        return;
    }
    Color clear = modulate();
    // Only the alpha goes to zero; the current tint stays during the fade. The callback runs after
    // the tween and removes the node.
    clear.a = 0.0f;
    fade->tween_property(this, &CanvasItem::modulate, &CanvasItem::set_modulate, clear, kFadeSeconds);
    fade->tween_callback([this] { queue_free(); }, this);
}

// Moves the body alone; the zombie's own position, and with it its place in the row, does not
// change.
void Zombie000Base::in_water_death_start() {
    BodyCharacter* b = body();
    Ref<Tween> sink = b ? create_tween(b) : Ref<Tween>();
    if (sink)
        sink->tween_property(b, &Node2D::position, &Node2D::set_position,
                             b->position() + Vector2{0.0, kSinkDepth}, kSinkSeconds);
}

void Zombie000Base::play_falling() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("zombie_falling");
}

void Zombie000Base::character_death_disappear() {
    // Set before the loss, so whatever the loss triggers already sees a dead zombie; be_butter,
    // for one, then refuses.
    is_death = true;
    is_can_death_language = false;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(9999999, AttackMode::Norm);
    queue_free();
}

Zombie000Base::Zombie000Base(std::string name, ZombieType zombie_type)
    : Character000Base(std::move(name)), zombie_type(zombie_type) {
    // Registered methods are called by their string name, so renaming one here breaks each caller
    // that uses the old name. Arguments are ignored and an empty Variant is returned.
    register_method("_fade_and_remove", [this](const VariantList&) {
        _fade_and_remove();
        return Variant();
    });
    register_method("in_water_death_start", [this](const VariantList&) {
        in_water_death_start();
        return Variant();
    });
    register_method("play_falling", [this](const VariantList&) {
        play_falling();
        return Variant();
    });
}

// The lane is stored before the signal, so listeners read the new one. Neither the position nor
// the parent row changes here; glide_to_lane does that.
void Zombie000Base::update_lane(int new_lane) {
    lane = new_lane;
    signal_lane_update.emit();
}

void Zombie000Base::move_y_zombie(double move_y) {
    set_position({position().x, position().y + move_y});
}

// The found component is kept in a weak reference: if it is freed, the next call searches again
// instead of returning a dead pointer. A zombie without one searches at each call.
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
