/*
 * Answers a crush once, dealing with the crusher before flattening itself.
 */
#include "game/character/plant/plant_022_caltrop.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant022Caltrop> kPlant022CaltropClass{PlantType::P022Caltrop};

void Plant022Caltrop::be_flattened_from_enemy(Character000Base* character) {
    if (is_flattened)
        return;
    // Set before the calls below, so a crush they might trigger returns early.
    is_flattened = true;
    puncture(character);
    be_flattened();
}

}  // namespace lk::game
