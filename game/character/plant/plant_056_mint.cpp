/*
 * Registers the mint's kind and gives its effect to one plant of the cell, chosen by slot order.
 */
#include "game/character/plant/plant_056_mint.h"

#include "game/character/character_kind_classes.h"

namespace lk::game {

const PlantKindClass<Plant056Mint> kPlant056MintClass{PlantType::P056mint};

void Plant056Mint::act_on_cell(LawnCell& cell) {
    for (PlacePlantInCell slot : {PlacePlantInCell::Norm, PlacePlantInCell::Shell, PlacePlantInCell::Down}) {
        LawnPlant* found = cell.plant_in(slot);
        // An empty slot and a node of another class both give null, so the search goes on.
        if (auto* plant = found ? dynamic_cast<Plant000Base*>(&found->plant_node()) : nullptr) {
            plant->start_fasting();
            return;
        }
    }
}

}  // namespace lk::game
