/*
 * Supplies the bomb component and the effect for an exploding plant, and sets the bomb off from
 * death_language, after the base has done its own part of the death. Both make methods pass
 * ownership of a new object to the caller.
 */
#include "game/character/plant/plant_053_lava.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/bomb_component_norm.h"
#include "game/fx/bomb_effect_lava.h"

namespace lk::game {

const PlantKindClass<Plant053Lava> kPlant053LavaClass{PlantType::P053Lava};

Plant053Lava::Plant053Lava() : PlantBombBase("Plant053Lava", PlantType::P053Lava, false) {}

std::unique_ptr<BombComponentBase> Plant053Lava::make_bomb_component() const {
    return std::make_unique<BombComponentNorm>();
}

std::unique_ptr<Node> Plant053Lava::make_bomb_effect() const {
    return std::make_unique<BombEffectLava>();
}

void Plant053Lava::death_language() {
    Plant000Base::death_language();
    if (BombComponentBase* bomb = bomb_component())
        bomb->bomb_once();
}

}  // namespace lk::game
