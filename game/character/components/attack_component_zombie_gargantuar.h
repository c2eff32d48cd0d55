#pragma once
// AttackComponentZombieGargantuar: the gargantuar's smash. The swing's start (anim_start) groans and
// remembers the detector's target; the impact (attack_once) strikes the remembered target if it still
// lives and the gargantuar does: a plant makes its cell flatten every plant in reach, a zombie (one side
// of the pair is hypnotised) takes a heavy piercing blow. A target that died meanwhile is spared and
// the impact is silent. The remembered target is kept until the next swing sees another.
//
// A vase or brain in the detector's rays at the swing's start is struck first (a vase before a brain,
// either before the target). Each swing takes them afresh from the detector, which holds them only
// while they are in its rays, so nothing is smashed from afar. Game thread.
#include <string>

#include "engine/core/object.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/character/components/attack_component_base.h"

namespace lk::game {

class LawnCell;

class AttackComponentZombieGargantuar : public AttackComponentBase {
  public:
    static constexpr int kZombieSmash = 1800;

    // The smash clip calls anim_start and attack_once by name.
    explicit AttackComponentZombieGargantuar(std::string name = "AttackComponent");

    // The remembered target, or null once it is freed.
    Character000Base* enemy() const { return enemy_.get(); }
    MainGameItemBase* pot() const { return pot_.get(); }
    MainGameItemBase* brain() const { return brain_.get(); }

    void anim_start();
    void attack_once();
    // The smash does not follow the owner's speed.
    void owner_update_speed(double /*speed_product*/) override {}

  protected:
    // The struck plant's cell flattens the plants in reach.
    virtual void smash_plant_cell(LawnCell& cell, Character000Base& target, Character000Base& zombie);

  private:
    static void play_thump();

    WeakRef<Character000Base> enemy_;
    WeakRef<MainGameItemBase> pot_;
    WeakRef<MainGameItemBase> brain_;
};

}  // namespace lk::game
