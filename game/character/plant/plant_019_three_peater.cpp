/*
 * Swaps the attack component that the shooter base would use for the three-lane one; the rest of
 * the shooting behaviour is inherited.
 */
#include "game/character/plant/plant_019_three_peater.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_three_pea.h"

namespace lk::game {

const PlantKindClass<Plant019ThreePeater> kPlant019ThreePeaterClass{PlantType::P019ThreePeater};

std::unique_ptr<AttackComponentBulletBase> Plant019ThreePeater::make_attack_component() const {
    return std::make_unique<AttackComponentBulletThreePea>();
}

}  // namespace lk::game
