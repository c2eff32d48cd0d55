/*
 * Answers a crush by puncturing the crusher first, then taking a share of the rock's own hit
 * points.
 */
#include "game/character/plant/plant_047_spike_rock.h"

#include "game/character/character_kind_classes.h"
#include "game/character/components/hp_component.h"

namespace lk::game {

const PlantKindClass<Plant047SpikeRock> kPlant047SpikeRockClass{PlantType::P047SpikeRock};

void Plant047SpikeRock::be_flattened_from_enemy(Character000Base* character) {
    puncture(character);
    // The share is of max_hp, not of what is left: 450 gives 50 each time.
    if (HpComponent* hp = hp_component())
        hp->Hp_loss(hp->max_hp / 9, AttackMode::Norm);
}

}  // namespace lk::game
