#pragma once
// AttackComponentZombieNorm: the ordinary zombie bite. While attacking it counts physics steps and
// every 8th step takes whole part of (damage per second x step time x 8) from the detector's target
// (13 at 100 per second: 97.5 per second). The damage per second follows the owner's speed product,
// so a slowed zombie bites less and a frozen one not at all while its counter runs on. attack_once is
// the bite animation's moment: the target's flash and bite reactions, or 25 off a brain.
#include <map>
#include <string>

#include "game/character/components/attack_component_base.h"

namespace lk::game {

class AttackComponentZombieNorm : public AttackComponentBase {
  public:
    // Death and PaperDrop are set by nothing; TivvetEnter is 0 while a dancer's troupe member enters.
    enum class E_AttackValueFactor { Death, Speed, PaperDrop, TivvetEnter };

    static constexpr int kStepsPerBite = 8;
    static constexpr int kBrainBite = 25;

    // The bite clip calls attack_once by name.
    explicit AttackComponentZombieNorm(std::string name = "AttackComponent");

    // Setting of the scene: bite damage per second (not per minute, despite the name).
    int init_attack_value_per_min = 100;

    int curr_attack_value_per_min() const { return curr_attack_value_per_min_; }
    const std::map<E_AttackValueFactor, double>& attack_value_factor() const { return attack_value_factor_; }
    int frame_counter() const { return frame_counter_; }

    // The base's start-up, then the damage from the setting; physics steps on.
    void _ready() override;
    void owner_update_speed(double speed_product) override;
    // Records the factor; the damage becomes the whole part of the setting x every factor.
    void update_attack_value(double value, E_AttackValueFactor factor);
    void _physics_process(double delta) override;
    void attack_once();

  protected:
    // One bite step on a live target; v is the damage of this step.
    virtual void bite_step(Character000Base& target, int v);

  private:
    int curr_attack_value_per_min_ = 100;
    std::map<E_AttackValueFactor, double> attack_value_factor_;
    int frame_counter_ = 0;
};

}  // namespace lk::game
