#pragma once
// AttackComponentZombieLadder: the ladder zombie's bite. The first bite step on a plant whose cell can
// take a ladder (its Shell plant, else its Norm plant when that kind lets a ladder lean on it) places
// the ladder instead of biting: is_can_ladder becomes false and signal_ladder names the plant. Every
// later step is an ordinary bite. The zombie also clears is_can_ladder when its ladder is destroyed.
#include <string>

#include "engine/core/signal.h"
#include "game/character/components/attack_component_zombie_norm.h"

namespace lk::game {

class LawnPlant;

class AttackComponentZombieLadder : public AttackComponentZombieNorm {
  public:
    explicit AttackComponentZombieLadder(std::string name = "AttackComponent")
        : AttackComponentZombieNorm(std::move(name)) {}

    bool is_can_ladder = true;

    // The plant of the enemy's cell that a ladder can go on, or null (also for a zombie).
    LawnPlant* get_plant_can_ladder(Character000Base* enemy) const;

    Signal<LawnPlant*> signal_ladder;

  protected:
    void bite_step(Character000Base& target, int v) override;
};

}  // namespace lk::game
