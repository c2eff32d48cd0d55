#pragma once
// AttackComponentZombieGourmet: the gourmet's swallow. The bite's start (anim_start) remembers the
// detector's target; the bite (attack_once) strikes it if it still lives and the gourmet does. A plant
// is swallowed whole, except a coriander, which it only nibbles and which hypnotises it ("BigChomp"
// either way). A zombie (one side of the pair is hypnotised) takes a heavy piercing bite, unless the
// gourmet itself is hypnotised, then it bites without harm ("Chomp" either way). With no target, a
// brain in the detector's rays at the bite's start is swallowed instead, silently. Game thread.
#include <string>

#include "engine/core/object.h"
#include "game/battle_seams/main_game_item_base.h"
#include "game/character/components/attack_component_base.h"

namespace lk::game {

class AttackComponentZombieGourmet : public AttackComponentBase {
  public:
    static constexpr int kSwallow = 9999;
    static constexpr int kCorianderBite = 60;
    static constexpr int kZombieBite = 1800;

    // The bite clip calls anim_start and attack_once by name.
    explicit AttackComponentZombieGourmet(std::string name = "AttackComponent");

    // The remembered target, or null once it is freed.
    Character000Base* enemy() const { return enemy_.get(); }
    MainGameItemBase* brain() const { return brain_.get(); }

    void anim_start();
    void attack_once();
    // The swallow does not follow the owner's speed.
    void owner_update_speed(double /*speed_product*/) override {}

  private:
    WeakRef<Character000Base> enemy_;
    WeakRef<MainGameItemBase> brain_;
};

}  // namespace lk::game
