/*
 * Differs from its shooter base only in the attack component: make_attack_component returns a
 * tracking one and passes its ownership to the caller.
 */
#include "game/character/plant/plant_044_cattail.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_track.h"

namespace lk::game {

const PlantKindClass<Plant044Cattail> kPlant044CattailClass{PlantType::P044Cattail};

std::unique_ptr<AttackComponentBulletBase> Plant044Cattail::make_attack_component() const {
    return std::make_unique<AttackComponentBulletTrack>();
}

}  // namespace lk::game
