#pragma once
// Zombies for the smash and swallow components: a zombie built as characters are, carrying the
// attack component under test with a detector that the test aims by hand (its judgement reports the
// aimed target and never looks for one of its own).
#include <memory>

#include "game/character/character_scene_builder.h"
#include "game/character/components/detect_component.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game::test {

class AimedDetector : public DetectComponent {
  public:
    // The target becomes the detector's and is reported, as a judgement would.
    void report(Character000Base* target);
    bool judge_is_have_enemy() override;
};

// A zombie of the kind and hit points, not yet in the tree.
std::unique_ptr<Zombie000Base> make_smash_zombie(ZombieType kind, int max_hp = 3000);

// Gives the zombie an attack component of type A with an aimed detector in it.
template <class A>
A* add_smash(Zombie000Base& zombie) {
    A* attack = CharacterSceneBuilder::add_owned(zombie, std::make_unique<A>(), zombie);
    CharacterSceneBuilder::add_owned(*attack, std::make_unique<AimedDetector>(), zombie);
    return attack;
}

}  // namespace lk::game::test
