#pragma once
// AttackComponentZombieGargantuar: the gargantuar's smash. The swing's start (anim_start) groans and
// remembers the detector's target; the impact (attack_once) strikes the remembered target if it still
// lives and the gargantuar does: a plant makes its cell flatten every plant in reach, a zombie (one side
// of the pair is hypnotised) takes a heavy piercing blow. A target that died meanwhile is spared and
// the impact is silent. The remembered target is kept until the next swing sees another.
// Vases and the brains of the zombie-side mode are not struck yet. Game thread.
#include <string>

#include "engine/core/object.h"
#include "game/character/components/attack_component_base.h"

namespace lk::game {

class PlantCell;

class AttackComponentZombieGargantuar : public AttackComponentBase {
  public:
    static constexpr int kZombieSmash = 1800;

    explicit AttackComponentZombieGargantuar(std::string name = "AttackComponent")
        : AttackComponentBase(std::move(name)) {}

    // The remembered target, or null once it is freed.
    Character000Base* enemy() const { return enemy_.get(); }

    void anim_start();
    void attack_once();
    // The smash does not follow the owner's speed.
    void owner_update_speed(double /*speed_product*/) override {}

  protected:
    // The struck plant's cell flattens the plants in reach.
    virtual void smash_plant_cell(PlantCell& cell, Character000Base& target, Character000Base& zombie);

  private:
    WeakRef<Character000Base> enemy_;
};

}  // namespace lk::game
