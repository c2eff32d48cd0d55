#pragma once
// AttackComponentZombieGlissor: the ice machine's run. It never announces an attack, so the machine
// never stops or takes an eating pose: whenever every condition holds, the detector's target is crushed
// at once (flattened by the machine). Since each report of a target while the conditions hold starts an
// attack, every target is crushed as soon as it is reported; with no target, a brain in its rays is.
// Game thread.
#include <string>

#include "game/character/components/attack_component_base.h"

namespace lk::game {

class AttackComponentZombieGlissor : public AttackComponentBase {
  public:
    explicit AttackComponentZombieGlissor(std::string name = "AttackComponent")
        : AttackComponentBase(std::move(name)) {}

    void attack_start() override;
    void attack_end() override {}
    // The run does not follow the owner's speed.
    void owner_update_speed(double /*speed_product*/) override {}
};

}  // namespace lk::game
