/*
 * Supplies the freezing bomb, with its sound, and the matching screen effect through the two
 * factory hooks of the bomb base, which runs the fuse.
 */
#include "game/character/plant/plant_015_ice_shroom.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/bomb_component_ice.h"
#include "game/fx/bomb_effect_ice.h"

namespace lk::game {

const PlantKindClass<Plant015IceShroom> kPlant015IceShroomClass{PlantType::P015IceShroom};

Plant015IceShroom::Plant015IceShroom() : PlantBombBase("Plant015IceShroom", PlantType::P015IceShroom, true) {
    is_sleep_in_day_ = true;
}

// Builds a new component at each call and passes its ownership to the caller.
std::unique_ptr<BombComponentBase> Plant015IceShroom::make_bomb_component() const {
    auto bomb = std::make_unique<BombComponentIce>();
    bomb->bomb_sfx = "Frozen";
    return bomb;
}

std::unique_ptr<Node> Plant015IceShroom::make_bomb_effect() const {
    return std::make_unique<BombEffectIce>();
}

}  // namespace lk::game
