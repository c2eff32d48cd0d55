#include "game/character/plant/plant_1000_sprout.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/garden_component.h"

namespace lk::game {

const PlantKindClass<Plant1000Sprout> kPlant1000SproutClass{PlantType::P1000Sprout};

void Plant1000Sprout::ready_garden() {
    Plant000Base::ready_garden();
    if (GardenComponent* garden = garden_component())
        garden->signal_sprout_grow.connect(this, [this] { signal_garden_sprout_grow.emit(); });
}

std::unique_ptr<GardenComponent> Plant1000Sprout::make_garden_component() const {
    return std::make_unique<GardenComponentSprout>();
}

}  // namespace lk::game
