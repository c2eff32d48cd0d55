/*
 * Gathers named conditions into one attacking state and starts or ends the attack from it.
 * Detector signals and enabling all pass through update_is_attack_factors, which calls the virtual
 * attack_start or attack_end that subclasses extend.
 */
#include "game/character/components/attack_component_base.h"

#include <algorithm>

#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

DetectComponent* AttackComponentBase::detect_component() const {
    // The cache is weak, so a freed detector is looked up again; a failed lookup is repeated at
    // the next call.
    if (DetectComponent* cached = detect_component_.get())
        return cached;
    DetectComponent* found = get_node_as<DetectComponent>("DetectComponent");
    detect_component_ = found;
    return found;
}

Character000Base* AttackComponentBase::owner_character() const {
    return dynamic_cast<Character000Base*>(owner());
}

void AttackComponentBase::update_is_attack_factors(bool value, E_IsAttackFactors factor) {
    is_attack_factors_[factor] = value;
    // Conditions never recorded do not block. After enabling, {RayEnemy false, Enbale true} gives
    // attack_end; once RayEnemy turns true, attack_start follows. Repeating a value calls the same
    // hook again, so overrides must bear repeated calls.
    is_attack_res_ = std::ranges::all_of(is_attack_factors_, [](const auto& entry) { return entry.second; });
    if (is_attack_res_)
        attack_start();
    else
        attack_end();
}

void AttackComponentBase::_ready() {
    ComponentNormBase::_ready();
    // Virtual, so a subclass can connect a different detector here.
    detect_component_init();
}

void AttackComponentBase::detect_component_init() {
    DetectComponent* detector = detect_component();
    if (!detector)
        return;
    detector->signal_can_attack.connect(
        this, [this] { update_is_attack_factors(true, E_IsAttackFactors::RayEnemy); });
    detector->signal_not_can_attack.connect(
        this, [this] { update_is_attack_factors(false, E_IsAttackFactors::RayEnemy); });
}

void AttackComponentBase::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    if (DetectComponent* detector = detect_component())
        detector->enable_component(factor);
    // Recorded last, so the decision made here already counts anything the detector reported while
    // being enabled.
    update_is_attack_factors(true, E_IsAttackFactors::Enbale);
}

void AttackComponentBase::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    if (DetectComponent* detector = detect_component())
        detector->disable_component(factor);
}

void AttackComponentBase::attack_start() {
    signal_change_is_attack.emit(true);
}

void AttackComponentBase::attack_end() {
    signal_change_is_attack.emit(false);
}

void AttackComponentBase::owner_be_hypno() {
    if (DetectComponent* detector = detect_component())
        detector->owner_be_hypno();
}

}  // namespace lk::game
