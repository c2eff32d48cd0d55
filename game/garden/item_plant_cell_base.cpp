/*
 * Turns the area's overlap signals into curr_plant_cell, the single cell a tool acts on. The
 * signals go through virtual methods, so a subclass can give a met cell another meaning.
 */
#include "game/garden/item_plant_cell_base.h"

namespace lk::game {

ItemPlantCellBase::ItemPlantCellBase(std::string name, std::string_view picture, Vector2 area_size)
    : ItemBase(std::move(name), picture, area_size) {
    area().area_entered.connect(this, [this](Area2D* other) {
        if (auto* cell = other->owner_object_as<PlantCellGarden>())
            cell_entered(*cell);
    });
    area().area_exited.connect(this, [this](Area2D* other) {
        if (auto* cell = other->owner_object_as<PlantCellGarden>())
            cell_exited(*cell);
    });
}

bool ItemPlantCellBase::judge_is_curr_plant_cell() const {
    const PlantCellGarden* cell = curr_plant_cell.get();
    return cell && cell->has_plant();
}

void ItemPlantCellBase::cell_entered(PlantCellGarden& cell) {
    curr_plant_cell = &cell;
    cell.plant_cell_light();
}

void ItemPlantCellBase::cell_exited(PlantCellGarden& cell) {
    cell.plant_cell_color_restore();
    // Neighbouring cells can overlap the area together. If B is entered before A is left,
    // curr_plant_cell is already B, and leaving A must not clear it.
    if (curr_plant_cell.get() == &cell)
        curr_plant_cell = nullptr;
}

}  // namespace lk::game
