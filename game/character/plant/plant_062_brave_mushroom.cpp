/*
 * Registers the kind and slows its animation when it becomes ready.
 */
#include "game/character/plant/plant_062_brave_mushroom.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant062BraveMushroom> kPlant062BraveMushroomClass{PlantType::P062BraveMushroom};

void Plant062BraveMushroom::_ready() {
    Plant000ShooterBase::_ready();
    // Set after the base's _ready, which therefore cannot overwrite it.
    anim_speed = kAnimSpeed;
}

}  // namespace lk::game
