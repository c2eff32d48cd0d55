#pragma once
// AttackComponentBase: the base of every component that attacks (the plants' shooters, the zombies'
// bites, smashes and swallows). It turns its conditions (the component was enabled, its detector
// reports a target, the animation allows, the character allows) into one attacking state and
// announces every decision by signal_change_is_attack, which the character uses to stop walking, take
// its eating pose and move its on-attack box. Its detector is the child named "DetectComponent", whose
// two signals record the RayEnemy condition; enabling and disabling pass on to it with the same reason.
// Subclasses define the attack and owner_update_speed. Game thread.
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class Character000Base;
class DetectComponent;

class AttackComponentBase : public ComponentNormBase {
  public:
    // The conditions. Anim: the animation allows (a rising cactus, a ladder being placed, a sweep);
    // Character: the character allows (a catapult before its throwing x, an imp in flight).
    enum class E_IsAttackFactors { Enbale, RayEnemy, Anim, Character };

    explicit AttackComponentBase(std::string name = "AttackComponent") : ComponentNormBase(std::move(name)) {}

    // The conditions recorded so far (RayEnemy false at start).
    const std::map<E_IsAttackFactors, bool>& is_attack_factors() const { return is_attack_factors_; }
    // Every recorded condition holds.
    bool is_attack_res() const { return is_attack_res_; }
    // The child detector, or null when the scene has none.
    DetectComponent* detect_component() const;

    // Records the condition, then attack_start() or attack_end() by the result, at every call.
    void update_is_attack_factors(bool value, E_IsAttackFactors factor);

    // The base's start-up, then detect_component_init.
    void _ready() override;
    // Connects the detector's two signals to the RayEnemy condition.
    virtual void detect_component_init();
    // The base rule, the same reason on the detector, then Enbale recorded true.
    void enable_component(E_IsEnableFactor factor) override;
    // The base rule and the same reason on the detector, which reports no target. Enbale stays.
    void disable_component(E_IsEnableFactor factor) override;

    virtual void attack_start();
    virtual void attack_end();
    // The detector looks for zombies from now on.
    virtual void owner_be_hypno();
    void owner_update_speed(double speed_product) override = 0;

    Signal<bool> signal_change_is_attack;

  protected:
    // The owner character, or null.
    Character000Base* owner_character() const;

  private:
    std::map<E_IsAttackFactors, bool> is_attack_factors_{{E_IsAttackFactors::RayEnemy, false}};
    mutable WeakRef<DetectComponent> detect_component_;  // found on first use, asked every bite step
    bool is_attack_res_ = false;
};

}  // namespace lk::game
