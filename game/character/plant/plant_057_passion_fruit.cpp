/*
 * Registers the kind and supplies the shooter family with the attack component that throws passion
 * fruit shots; the caller owns the component it gets.
 */
#include "game/character/plant/plant_057_passion_fruit.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_passion_fruit.h"

namespace lk::game {

const PlantKindClass<Plant057PassionFruit> kPlant057PassionFruitClass{PlantType::P057PassionFruit};

std::unique_ptr<AttackComponentBulletBase> Plant057PassionFruit::make_attack_component() const {
    return std::make_unique<AttackComponentBulletPassionFruit>();
}

}  // namespace lk::game
