/*
 * Builds the cherry bomb on PlantBombBase by overriding two factory methods, one for the blast
 * component and one for the effect node; each returns a newly made object whose ownership passes
 * to the caller.
 */
#include "game/character/plant/plant_003_cherry_bomb.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/bomb_component_norm.h"
#include "game/fx/bomb_effect_cherry_bomb.h"

namespace lk::game {

const PlantKindClass<Plant003CherryBomb> kPlant003CherryBombClass{PlantType::P003CherryBomb};

Plant003CherryBomb::Plant003CherryBomb()
    : PlantBombBase("Plant003CherryBomb", PlantType::P003CherryBomb, true) {}

std::unique_ptr<BombComponentBase> Plant003CherryBomb::make_bomb_component() const {
    return std::make_unique<BombComponentNorm>();
}

std::unique_ptr<Node> Plant003CherryBomb::make_bomb_effect() const {
    return std::make_unique<BombEffectCherryBomb>();
}

}  // namespace lk::game
