/*
 * Builds a bare plant of a requested kind and places it in a cell, so battle tests have something
 * for zombies to act on. Placement builds the character from the default plant entry with an empty
 * animation adapter, initialises it, hangs it in the cell's container, registers it there and ties
 * its death signal to freeing the slot. The cell is remembered so that death can notify it again.
 */
#include "battle/crushable_plant.h"

#include <string>

#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hurt_box_component.h"
#include "game/core/global.h"

namespace lk::game::test {

CrushablePlant::CrushablePlant(PlantType plant_kind)
    : Character000Base("Crushable" + std::to_string(int(plant_kind))), kind(plant_kind) {}

CrushablePlant* CrushablePlant::put(PlantCell& cell, PlantType kind) {
    CharacterKindEntry entry = CharacterKindData::default_plant();
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto made = std::make_unique<CrushablePlant>(kind);
    CharacterSceneBuilder::build_plant(*made, entry);
    made->init_plant(cell, false, false);
    const PlacePlantInCell slot =
        Global::singleton()->character_registry().get_plant_condition(kind).place_plant_in_cell;
    // Ownership moves into the container here, so the later steps use the raw pointer that
    // add_child returns.
    CrushablePlant* plant = cell.plant_container_node(slot)->add_child(std::move(made));
    cell.set_plant_in_cell(slot, *plant);
    plant->signal_character_death().connect(&cell, [&cell, plant] { cell.one_plant_free(*plant); });
    cell.signal_plant_create.emit(&cell, kind);
    return plant;
}

// Both flags are ignored; down kinds also report to the cell whether it is a pool cell.
void CrushablePlant::init_plant(PlantCell& plant_cell, bool, bool) {
    cell = &plant_cell;
    if (is_down_kind())
        cell->down_plant_change_condition(cell->plant_cell_type() == PlantCell::PlantCellType::Pool);
}

void CrushablePlant::character_death() {
    // A repeated death stops here, so the cell is notified and the node queued for freeing only
    // once.
    if (is_death)
        return;
    if (is_down_kind() && cell)
        cell->down_plant_change_condition(cell->plant_cell_type() == PlantCell::PlantCellType::Pool);
    Character000Base::character_death();
    queue_free();
}

void CrushablePlant::hurt_box_off() {
    hurt_box_component()->disable_component(ComponentNormBase::E_IsEnableFactor::Character);
}

PlantStateMap CrushablePlant::gat_save_game_data_plant() const {
    return PlantStateMap{false, kind, 0, false, std::nullopt};
}

}  // namespace lk::game::test
