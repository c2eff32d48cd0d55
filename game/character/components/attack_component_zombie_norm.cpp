/*
 * Deals bite damage in physics steps and plays the bite's reactions separately, from the
 * animation. _physics_process gathers eight steps into one call of bite_step, the hook a subclass
 * can override, and hands it damage worked out from the current rate. update_attack_value
 * recomputes that rate whenever a factor is set. attack_once leaves both the rate and the step
 * counter alone.
 */
#include "game/character/components/attack_component_zombie_norm.h"

#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"
#include "game/core/sound_manager.h"

namespace lk::game {

namespace {

void play_chomp() {
    if (auto* sound = SoundManager::singleton())
        sound->play_character_SFX("Chomp");
}

}  // namespace

AttackComponentZombieNorm::AttackComponentZombieNorm(std::string name)
    : AttackComponentBase(std::move(name)) {
    register_method("attack_once", [this] { attack_once(); });
}

void AttackComponentZombieNorm::_ready() {
    AttackComponentBase::_ready();
    curr_attack_value_per_min_ = init_attack_value_per_min;
    set_physics_process(true);
}

void AttackComponentZombieNorm::owner_update_speed(double speed_product) {
    update_attack_value(speed_product, E_AttackValueFactor::Speed);
}

// Starts from the setting each time and keeps one value per factor, so repeated slows do not
// compound: Speed set to 0.5 twice on 100 gives 50, not 25. A factor not yet recorded counts as 1.
void AttackComponentZombieNorm::update_attack_value(double value, E_AttackValueFactor factor) {
    attack_value_factor_[factor] = value;
    double product = init_attack_value_per_min;
    for (const auto& [key, f] : attack_value_factor_)
        product *= f;
    curr_attack_value_per_min_ = int(product);
}

void AttackComponentZombieNorm::_physics_process(double delta) {
    if (!is_enabling() || !is_attack_res())
        return;
    // Advances without a target too, so a new target is bitten on the running beat, not a full
    // eight steps after it appears.
    frame_counter_ = (frame_counter_ + 1) % kStepsPerBite;
    const DetectComponent* detector = detect_component();
    Character000Base* target = detector ? detector->enemy_can_be_attacked() : nullptr;
    if (!target || frame_counter_ != 0)
        return;
    // At a rate of 50 and a step of 1/60 s this is 50 / 60 x 8 = 6.67, cut to 6; the fraction is
    // not carried over.
    bite_step(*target, int(curr_attack_value_per_min_ * delta * kStepsPerBite));
}

void AttackComponentZombieNorm::bite_step(Character000Base& target, int v) {
    target.be_zombie_eat(v, owner_character());
}

void AttackComponentZombieNorm::attack_once() {
    const DetectComponent* detector = detect_component();
    if (!detector)
        return;
    Character000Base* zombie = owner_character();
    if (Character000Base* target = detector->enemy_can_be_attacked(); target && zombie && !zombie->is_death) {
        target->be_zombie_eat_once(zombie);
        play_chomp();
    } else if (MainGameItemBase* brain = detector->brain()) {
        brain->be_attack_once(kBrainBite);
        play_chomp();
    }
}

}  // namespace lk::game
