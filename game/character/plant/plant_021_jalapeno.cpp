/*
 * Sets the camera shake and supplies the lane-burning bomb with its sound; it overrides no screen
 * effect, so whatever the bomb base provides there stays in force.
 */
#include "game/character/plant/plant_021_jalapeno.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/bomb_component_jalapeno.h"

namespace lk::game {

const PlantKindClass<Plant021Jalapeno> kPlant021JalapenoClass{PlantType::P021Jalapeno};

Plant021Jalapeno::Plant021Jalapeno() : PlantBombBase("Plant021Jalapeno", PlantType::P021Jalapeno, true) {
    shake = 4.0;
}

std::unique_ptr<BombComponentBase> Plant021Jalapeno::make_bomb_component() const {
    auto bomb = std::make_unique<BombComponentJalapeno>();
    bomb->bomb_sfx = "Jalapeno";
    return bomb;
}

}  // namespace lk::game
