/*
 * Passes each bite on to the biter as a request to change lanes.
 */
#include "game/character/plant/plant_037_garlic.h"

#include "game/character/character_kind_classes.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

const PlantKindClass<Plant037Garlic> kPlant037GarlicClass{PlantType::P037Garlic};

void Plant037Garlic::_be_zombie_eat_once_special(Character000Base* attack_zombie) {
    // The cast also turns away null and attackers that are not zombies, which then bite without
    // further effect.
    if (auto* zombie = dynamic_cast<Zombie000Base*>(attack_zombie))
        zombie->update_lane_on_eat_garlic();
}

}  // namespace lk::game
