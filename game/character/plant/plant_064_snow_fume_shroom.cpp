/*
 * A fume-shroom that overrides a single method of its base, the one naming the puff.
 */
#include "game/character/plant/plant_064_snow_fume_shroom.h"

#include "game/character/character_kind_classes.h"
#include "game/fx/fume_particles.h"

namespace lk::game {

const PlantKindClass<Plant064SnowFumeShroom> kPlant064SnowFumeShroomClass{PlantType::P064SnowFumeShroom};

std::string_view Plant064SnowFumeShroom::fume_puff() const {
    return FumeParticles::kSnowFumePuff;
}

}  // namespace lk::game
