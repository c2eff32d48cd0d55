/*
 * Lets one bite step place a ladder, with is_can_ladder as the gate; a step that places none falls
 * through to the ordinary bite.
 */
#include "game/character/components/attack_component_zombie_ladder.h"

#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/lawn_plant.h"
#include "game/character/character_000_base.h"

namespace lk::game {

LawnPlant* AttackComponentZombieLadder::get_plant_can_ladder(Character000Base* enemy) const {
    // The cast yields null for a null enemy as well as for a zombie.
    const auto* plant = dynamic_cast<const LawnPlant*>(enemy);
    const LawnCell* cell = plant ? plant->plant_cell() : nullptr;
    return cell ? cell->get_plant_ladder() : nullptr;
}

void AttackComponentZombieLadder::bite_step(Character000Base& target, int v) {
    if (is_can_ladder) {
        if (LawnPlant* plant = get_plant_can_ladder(&target)) {
            // Cleared before the signal, so a listener that causes another bite step cannot place
            // a second ladder.
            is_can_ladder = false;
            signal_ladder.emit(plant);
            return;
        }
    }
    AttackComponentZombieNorm::bite_step(target, v);
}

}  // namespace lk::game
