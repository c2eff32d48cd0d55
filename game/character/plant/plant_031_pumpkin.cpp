/*
 * Lowers the pumpkin's back half in the drawing order once the wall base is ready.
 */
#include "game/character/plant/plant_031_pumpkin.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant031Pumpkin> kPlant031PumpkinClass{PlantType::P031Pumpkin};

void Plant031Pumpkin::ready_norm() {
    PlantWallBase::ready_norm();
    // Relative to the present index: 0 becomes -1.
    if (auto* back = get_node_as<Node2D>("Body/BodyCorrect/Pumpkin_back"))
        back->set_z_index(back->z_index() - 1);
}

}  // namespace lk::game
