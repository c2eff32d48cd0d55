/*
 * Builds zombies whose attacks a test aims by hand: the detector stores the target it is given and
 * emits signal_can_attack or signal_not_can_attack depending on whether that target is null.
 */
#include "battle/smashing_zombie.h"

#include <string>

#include "game/character/character_kind_data.h"

namespace lk::game::test {

void AimedDetector::report(Character000Base* target) {
    set_enemy_can_be_attacked(target);
    // The judgement reads the target stored just above, so report(nullptr) ends in
    // signal_not_can_attack.
    judge_is_have_enemy();
}

bool AimedDetector::judge_is_have_enemy() {
    const bool found = enemy_can_be_attacked() != nullptr;
    if (found)
        signal_can_attack.emit();
    else
        signal_not_can_attack.emit();
    return found;
}

std::unique_ptr<Zombie000Base> make_smash_zombie(ZombieType kind, int max_hp) {
    CharacterKindEntry entry = CharacterKindData::default_zombie();
    entry.max_hp = max_hp;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto zombie = std::make_unique<Zombie000Base>("Zombie" + std::to_string(int(kind)), kind);
    CharacterSceneBuilder::build_zombie(*zombie, entry);
    zombie->lane = 0;
    return zombie;
}

}  // namespace lk::game::test
