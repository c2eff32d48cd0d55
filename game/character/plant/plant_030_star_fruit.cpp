/*
 * Replaces the shooter base's attack component with the star one; the caller owns the new object,
 * and everything else is inherited.
 */
#include "game/character/plant/plant_030_star_fruit.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_star.h"

namespace lk::game {

const PlantKindClass<Plant030StarFruit> kPlant030StarFruitClass{PlantType::P030StarFruit};

std::unique_ptr<AttackComponentBulletBase> Plant030StarFruit::make_attack_component() const {
    return std::make_unique<AttackComponentBulletStar>();
}

}  // namespace lk::game
