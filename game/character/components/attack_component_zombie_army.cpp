/*
 * Overrides only the plant-cell step of the inherited impact, so the choice of target, the checks
 * for death and the thump stay with the gargantuar's attack_once.
 */
#include "game/character/components/attack_component_zombie_army.h"

#include "game/battle_seams/lawn_cell.h"
#include "game/character/character_000_base.h"
#include "game/core/character_registry.h"

namespace lk::game {

void AttackComponentZombieArmy::smash_plant_cell(LawnCell& cell, Character000Base& target,
                                                 Character000Base& zombie) {
    // Asked before the blow, because the target may not survive it; nothing below reads the target
    // again.
    const bool springs =
        CharacterRegistry::plant_has_rule(target.get_plant_type(), PlantRule::SpringsUnderGargantuar);
    cell.be_gargantuar_attack(&zombie);
    if (springs)
        return;
    cell.create_crater(kCraterTime);
    for (const auto& [d_row, d_column] : kNeighbours) {
        if (LawnCell* neighbour = cell.neighbour_cell(d_row, d_column))
            neighbour->be_army_gargantuar_attack(&zombie);
    }
}

}  // namespace lk::game
