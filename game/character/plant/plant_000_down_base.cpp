/*
 * Makes one terrain call on the cell at creation and one at death, both through
 * change_cell_condition.
 */
#include "game/character/plant/plant_000_down_base.h"

#include <memory>

namespace lk::game {

Plant000DownBase::Plant000DownBase(std::string name, PlantType plant_type)
    : Plant000Base(std::move(name), plant_type),
      down_plant_container_(make_child<Node2D>("DownPlantContainer")) {}

void Plant000DownBase::init_plant(const InitDict& dict) {
    // The base goes first because it reads the dictionary into the init type and the cell used
    // below.
    Plant000Base::init_plant(dict);
    if (character_init_type == E_CharacterInitType::IsNorm)
        change_cell_condition();
}

void Plant000DownBase::character_death() {
    if (!is_death)
        change_cell_condition();
    Plant000Base::character_death();
}

void Plant000DownBase::change_cell_condition() {
    // The flag is true for a pool cell and false for any other type; without a cell nothing
    // changes.
    if (LawnCell* cell = plant_cell())
        cell->down_plant_change_condition(cell->plant_cell_type() == LawnCell::PlantCellType::Pool);
}

}  // namespace lk::game
