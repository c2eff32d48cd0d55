/*
 * Crushes whatever the detector holds at the moment an attack starts, with no timer, animation
 * callback or remembered target in between.
 */
#include "game/character/components/attack_component_zombie_glissor.h"

#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

void AttackComponentZombieGlissor::attack_start() {
    const DetectComponent* detector = detect_component();
    // The brain is asked for only when no character can be attacked.
    if (Character000Base* target = detector ? detector->enemy_can_be_attacked() : nullptr)
        target->be_flattened_from_enemy(owner_character());
    else if (MainGameItemBase* brain = detector ? detector->brain() : nullptr)
        brain->be_flattened();
}

}  // namespace lk::game
