/*
 * Holds what characters share: setup by init type, speed, facing, damage, death and timed states.
 * Changes travel outward as signals: the product of the speed factors goes to the animation, a new
 * facing flips the registered nodes, and the health component's death signal comes back into
 * character_death. Slow, freeze and poison follow one pattern: set a speed factor and a body tint,
 * start a one-shot timer, and let its expiry handler put both back. Health and body components are
 * looked up on use and may be absent, in which case their part of a reaction is skipped.
 */
#include "game/character/character_000_base.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "game/character/body_character.h"
#include "game/character/components/anim_component_base.h"
#include "game/character/components/component_norm_base.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"
#include "game/core/character_registry.h"
#include "game/core/global_utils.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"

namespace lk::game {

namespace {

using Factor = Character000Base::E_Influence_Speed_Factor;
using Reason = ComponentNormBase::E_IsEnableFactor;
using Layer = BodyCharacter::E_ChangeColors;

// Zero counts as positive, so a direction of 0 can't shrink a node's width to nothing.
int sign_of(int direction_x) {
    return direction_x < 0 ? -1 : 1;
}

// Sets the node's horizontal scale to its magnitude with the facing's sign.
void face(Node2D* node, int direction_x) {
    // Taking the magnitude first leaves a repeated call without effect: a scale of (-1.2, 1) with
    // direction 1 gives (1.2, 1), and again (1.2, 1).
    const Vector2 s = node->scale();
    node->set_scale({std::abs(s.x) * sign_of(direction_x), s.y});
}

// Null and nodes of other types pass through without effect, so callers can hand over the result
// of a lookup unchecked.
void disable_for_init_type(Node* component) {
    if (auto* c = dynamic_cast<ComponentNormBase*>(component))
        c->disable_component(Reason::InitType);
}

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

Character000Base::Character000Base(std::string name) : Node2D(std::move(name)) {}

// Emits on every call, even when the status is the same as before.
void Character000Base::set_curr_be_attack_status(int status) {
    curr_be_attack_status_ = status;
    signal_status_update.emit();
}

std::optional<double> Character000Base::influence_speed_factor(E_Influence_Speed_Factor factor) const {
    return influence_speed_factors_[size_t(factor)];
}

// Unset factors count as 1. A freeze factor of 0 makes the product 0 whatever the others are, yet
// they keep their values: a random speed of 1.2 is back as soon as the freeze factor returns to 1.
double Character000Base::speed_factor_product() const {
    double product = 1.0;
    for (const auto& factor : influence_speed_factors_) {
        if (factor)
            product *= *factor;
    }
    return product;
}

// The cache is a weak reference, so a component freed meanwhile is searched for again instead of
// being returned dangling. A miss is not remembered: while there is no such node, each call
// searches anew.
template <class T>
T* Character000Base::child_by_unique_name(WeakRef<T>& cache, std::string_view path) const {
    if (T* found = cache.get())
        return found;
    T* found = get_node_as<T>(path);
    cache = found;
    return found;
}

BodyCharacter* Character000Base::body() const {
    return child_by_unique_name(body_, "%Body");
}

HurtBoxComponent* Character000Base::hurt_box_component() const {
    return child_by_unique_name(hurt_box_component_, "%HurtBoxComponent");
}

HpComponent* Character000Base::hp_component() const {
    return child_by_unique_name(hp_component_, "%HpComponent");
}

AnimComponentBase* Character000Base::anim_component() const {
    return child_by_unique_name(anim_component_, "%AnimComponent");
}

Node2D* Character000Base::shadow() const {
    return child_by_unique_name(shadow_, "%Shadow");
}

CharacterType Character000Base::character_type() const {
    return GlobalUtils::get_character_type(get_plant_type(), get_zombie_type());
}

void Character000Base::update_direction_x_root(int direction_x) {
    direction_x_root_ = direction_x;
    face(this, direction_x);
    signal_direction_x_root_update.emit(direction_x);
}

// Only stores and announces the direction; unlike the root's facing it sets no scale here, and the
// turning is left to the listeners.
void Character000Base::update_direction_x_body(int direction_x) {
    direction_x_body_ = direction_x;
    signal_direction_x_body_update.emit(direction_x);
}

void Character000Base::_ready() {
    switch (character_init_type) {
        case E_CharacterInitType::IsNorm:
            ready_norm();
            return;
        case E_CharacterInitType::IsShow:
            ready_show();
            return;
        case E_CharacterInitType::IsGarden:
            ready_garden();
            return;
    }
}

// Called from ready_norm, so in this base characters set up for show or garden get none of these
// links.
void Character000Base::ready_norm_signal_connect() {
    for (const auto& ref : node_no_change_direction) {
        // The node takes the same sign as the root above it: at -1 both are flipped, and -1 × -1 =
        // 1 keeps it unturned on screen.
        if (Node2D* node = ref.get())
            signal_direction_x_root_update.connect(node, [node](int d) { face(node, d); });
    }
    for (const auto& ref : node_follow_body_direction) {
        if (Node2D* node = ref.get())
            signal_direction_x_body_update.connect(node, [node](int d) { face(node, d); });
    }
    if (AnimComponentBase* anim = anim_component())
        signal_update_speed.connect(anim, [anim](double product) { anim->owner_update_speed(product); });
    if (HpComponent* hp = hp_component())
        hp->signal_hp_component_death.connect(this, [this] { character_death(); });
    if (BodyCharacter* b = body())
        signal_character_be_hypno.connect(b, [b] { b->owner_be_hypno(); });
}

void Character000Base::ready_norm() {
    ready_norm_signal_connect();
    is_show = false;
    is_idle = false;
    if (is_zombie_mode)
        random_speed_range = {1.0, 1.0};
    // The draw is deferred, so a range changed later in the same ready step still counts. A range
    // of 1 to 1 gives exactly 1.
    call_deferred([this] { init_random_speed(); });
}

void Character000Base::ready_show() {
    is_show = true;
    is_idle = true;
    disable_for_init_type(hurt_box_component());
    disable_for_init_type(get_node("CreateSunComponent"));
    disable_for_init_type(get_node("AttackComponent"));
}

// Unlike a show character, one in the garden keeps its sun and attack components enabled here.
void Character000Base::ready_garden() {
    is_show = true;
    is_idle = true;
    disable_for_init_type(hurt_box_component());
}

void Character000Base::init_random_speed() {
    update_speed_factor(RandomSource::global().randf_range(random_speed_range.x, random_speed_range.y),
                        Factor::InitRandomSpeed);
}

// The value replaces the factor's old one instead of multiplying into it, so a repeated slow does
// not stack.
void Character000Base::update_speed_factor(double value, E_Influence_Speed_Factor factor) {
    influence_speed_factors_[size_t(factor)] = value;
    signal_update_speed.emit(speed_factor_product());
}

// Lets only the first call through, so the death signal and death_language run at most once
// however many causes of death meet. is_death is set before the signal, so listeners already see
// it.
void Character000Base::character_death() {
    if (death_signalled_)
        return;
    death_signalled_ = true;
    is_death = true;
    signal_character_death.emit();
    if (is_can_death_language)
        death_language();
}

// Goes through the health component by taking all it has left, not by calling character_death
// directly; without that component nothing happens.
void Character000Base::be_attack_to_death(bool trigger_be_attack_SFX) {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(hp->get_all_hp(), AttackMode::Norm, true, trigger_be_attack_SFX);
}

// The character goes even if it has no health component. The freeing waits for the end of the
// frame, so code further up the call chain can still use the object.
void Character000Base::character_death_disappear() {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss_death(false);
    queue_free();
}

void Character000Base::be_attacked_bullet(int attack_value, AttackMode bullet_mode, bool is_drop,
                                          bool trigger_be_attack_SFX) {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, bullet_mode, is_drop, trigger_be_attack_SFX);
    // The flash does not depend on the loss, so a hit that takes no health lights the body as
    // well.
    if (BodyCharacter* b = body())
        b->body_light();
}

bool Character000Base::be_attacked_hammer(int attack_value) {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Hammer);
    if (BodyCharacter* b = body())
        b->body_light();
    // Read after the loss, so a kill by this blow counts; it is also true for a character that was
    // dead before.
    return is_death;
}

// Eating is split in two: this part takes health without a flash or the being-hit sound, and
// be_zombie_eat_once gives the flash without a loss.
void Character000Base::be_zombie_eat(int attack_value, Character000Base* /*attack_zombie*/) {
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(attack_value, AttackMode::Penetration, true, false);
}

void Character000Base::be_zombie_eat_once(Character000Base* /*attack_zombie*/) {
    if (BodyCharacter* b = body())
        b->body_light();
}

// The flag is set before the signal so that listeners find it in place; the turn to -1 comes last
// and sends its own signal.
void Character000Base::be_hypno() {
    is_hypno = true;
    signal_character_be_hypno.emit();
    update_direction_x_root(-1);
}

// A null attacker takes the ordinary way of being flattened.
void Character000Base::be_flattened_from_enemy(Character000Base* character) {
    if (character &&
        CharacterRegistry::zombie_has_rule(character->get_zombie_type(), ZombieRule::CrushesLikeGourmet))
        be_flattened_gourmet();
    else
        be_flattened();
}

// The two rules are tested apart: KeepsBodyWhenCrushed holds back the flattened copy,
// OutlivesCrushing the death. The copy comes first, while the body it is taken from is still
// there.
void Character000Base::be_flattened() {
    const PlantType kind = get_plant_type();
    if (!CharacterRegistry::plant_has_rule(kind, PlantRule::KeepsBodyWhenCrushed)) {
        if (BodyCharacter* b = body())
            b->be_flattened_body();
    }
    if (!CharacterRegistry::plant_has_rule(kind, PlantRule::OutlivesCrushing))
        character_death_disappear();
}

// Takes a fixed loss in place of certain death and leaves no flattened copy.
void Character000Base::be_flattened_gourmet() {
    if (CharacterRegistry::plant_has_rule(get_plant_type(), PlantRule::OutlivesCrushing))
        return;
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(kGourmetFlattenLoss, AttackMode::Norm);
}

// Makes the timer on first use, stores it through the reference and returns the same one from then
// on. on_end therefore counts only on the call that creates the timer and is ignored later.
Timer* Character000Base::status_timer(E_TimerType type, std::function<void()> on_end) {
    Timer*& timer = all_timer_[size_t(type)];
    if (!timer)
        timer = GlobalUtils::create_new_timer_once(this, std::move(on_end));
    return timer;
}

Timer* Character000Base::base_status_timer(E_TimerType type) {
    switch (type) {
        case E_TimerType::IceDecelerate:
            return status_timer(type, [this] { _on_ice_decelerate_timer_timeout(); });
        case E_TimerType::IceFreeze:
            return status_timer(type, [this] { _on_ice_freeze_timer_timeout(); });
        case E_TimerType::Poisoned:
            return status_timer(type, [this] { _on_poisonded_timer_timeout(); });
        case E_TimerType::Butter:
            break;
    }
    return nullptr;  // the zombie base makes the butter timer with its own expiry
}

// Only ever lengthens a state: with 3 s left, a new 2 s changes nothing and a new 5 s starts over
// at 5. Factor and tint are the caller's to set.
void Character000Base::restart_status_timer(Timer* timer, double time) {
    if (timer && time > timer->time_left())
        timer->start(time);
}

void Character000Base::be_ice_decelerate(double time) {
    Timer* timer = base_status_timer(E_TimerType::IceDecelerate);
    // A slow of no time (a freeze with no slow after it) would start no timer and never end.
    if (time <= 0.0 && (!timer || timer->is_stopped()))
        return;
    // While a slow is still running, a time of 0 gets here too. It leaves the timer alone but sets
    // the tint again, which matters after a freeze, as both states write the same IceColor layer.
    update_speed_factor(kIceDecelerateSpeed, Factor::IceDecelerateSpeed);
    if (BodyCharacter* b = body())
        b->set_other_color(Layer::IceColor, kIceDecelerateColor);
    restart_status_timer(timer, time);
}

// 1 and white are the neutral values, so only the slow's share goes; poison, hypnosis and the
// other factors and layers stay.
void Character000Base::_on_ice_decelerate_timer_timeout() {
    update_speed_factor(1.0, Factor::IceDecelerateSpeed);
    if (BodyCharacter* b = body())
        b->set_other_color(Layer::IceColor, kWhite);
}

void Character000Base::be_ice_freeze(double time, double new_time_ice_end_decelerate) {
    if (!CharacterRegistry::zombie_has_rule(get_zombie_type(), ZombieRule::FreezesUnhurt)) {
        if (HpComponent* hp = hp_component())
            hp->Hp_loss(kIceFreezeLoss, AttackMode::Real, true, false);
    }
    // Kept for the thaw, which starts the slow with it. A later freeze replaces the value even if
    // it does not lengthen the freeze itself.
    time_ice_end_decelerate = new_time_ice_end_decelerate;
    update_speed_factor(0.0, Factor::IceFreezeSpeed);
    if (BodyCharacter* b = body())
        b->set_other_color(Layer::IceColor, kIceFreezeColor);
    Timer* freeze = base_status_timer(E_TimerType::IceFreeze);
    restart_status_timer(freeze, time);
    // After the restart the time left is already the longer of the two, so the overlay lasts as
    // long as the freeze: with 4 s left, a new freeze of 3 s gives 4.
    const double block_time = std::max(time, freeze->time_left());
    // The earlier overlay is removed first, so repeated freezes do not pile them up.
    if (Node* old = ice_effect_.get())
        old->queue_free();
    ice_effect_.reset();
    std::unique_ptr<Node> overlay = SceneRegistry::ICE_EFFECT.instantiate();
    if (!overlay)
        return;
    Node* added = add_child(std::move(overlay));
    ice_effect_ = added;
    added->call("start_ice_effect", {block_time});
}

// The freeze factor goes back to 1, since a 0 would hold the product at 0 whatever the slow sets;
// then the stored time carries the character over into the slow.
void Character000Base::_on_ice_freeze_timer_timeout() {
    update_speed_factor(1.0, Factor::IceFreezeSpeed);
    be_ice_decelerate(time_ice_end_decelerate);
}

void Character000Base::be_poisoned(double time) {
    update_speed_factor(kPoisonedSpeed, Factor::PoisonedSpeed);
    if (BodyCharacter* b = body())
        b->set_other_color(Layer::PosinedColor, kPoisonedColor);
    restart_status_timer(base_status_timer(E_TimerType::Poisoned), time);
    // One drain at a time: a renewed poisoning lengthens the timer that the running drain watches,
    // so the losses do not double.
    if (!poison_draining_)
        run(poison_drain());
}

// Takes 1 health at once and then 1 per step until the poison timer has run out. be_poisoned makes
// the timer before starting this task and status_timer keeps that same one, so fetching it once is
// enough. The paused test makes a step that falls into a pause cost nothing.
Task Character000Base::poison_drain() {
    poison_draining_ = true;
    const Timer* timer = all_timer(E_TimerType::Poisoned);
    while (timer && timer->time_left() > 0.0) {
        HpComponent* hp = hp_component();
        if (hp && tree() && !tree()->paused())
            hp->Hp_loss(1, AttackMode::Ponsined, true, false);
        co_await wait(kPoisonStep, Clock::Scaled);
    }
    poison_draining_ = false;
}

void Character000Base::_on_poisonded_timer_timeout() {
    update_speed_factor(1.0, Factor::PoisonedSpeed);
    if (BodyCharacter* b = body())
        b->set_other_color(Layer::PosinedColor, kWhite);
}

// The order matters: ending the freeze runs its handler, which can start the slow, and the second
// block then ends that slow too. The other way round, the slow would outlast the call. The timers
// are read through all_timer, so none is created just to be stopped, and the handlers are called
// directly to put factor and tint back now.
void Character000Base::cancel_ice() {
    if (Timer* freeze = all_timer(E_TimerType::IceFreeze); freeze && !freeze->is_stopped()) {
        freeze->stop();
        _on_ice_freeze_timer_timeout();
        if (Node* overlay = ice_effect_.get())
            overlay->queue_free();
        ice_effect_.reset();
    }
    if (Timer* slow = all_timer(E_TimerType::IceDecelerate); slow && !slow->is_stopped()) {
        slow->stop();
        _on_ice_decelerate_timer_timeout();
    }
}

}  // namespace lk::game
