/*
 * Builds plants on the shared character frame and ties them to a lawn cell. make gives a plant
 * with a lane but no cell; put takes one from make through init_plant, the cell's slot, the death
 * signal and the announcement. A ground-level kind changes the terrain in init_plant and again in
 * character_death.
 */
#include "support/plant_character.h"

#include <string>

#include "game/character/character_kind_data.h"
#include "game/character/character_scene_builder.h"
#include "game/character/components/hurt_box_component.h"
#include "game/core/global.h"

namespace lk::game::test {

PlantCharacter::PlantCharacter(PlantType plant_kind)
    : Character000Base("Plant" + std::to_string(int(plant_kind))), kind(plant_kind) {}

std::unique_ptr<PlantCharacter> PlantCharacter::make(int max_hp, int lane, PlantType kind) {
    CharacterKindEntry entry = CharacterKindData::default_plant();
    entry.max_hp = max_hp;
    entry.anim_adapter = CharacterKindEntry::AnimAdapter::Empty;
    auto plant = std::make_unique<PlantCharacter>(kind);
    CharacterSceneBuilder::build_plant(*plant, entry);
    plant->lane = lane;
    return plant;
}

PlantCharacter* PlantCharacter::put(PlantCell& cell, PlantType kind) {
    std::unique_ptr<PlantCharacter> made =
        make(CharacterKindData::default_plant().max_hp, cell.row_col[0], kind);
    // The plant learns its cell before add_child takes it over; made is empty after that.
    made->init_plant(cell, false, false);
    const PlacePlantInCell slot =
        Global::singleton()->character_registry().get_plant_condition(kind).place_plant_in_cell;
    PlantCharacter* plant = cell.plant_container_node(slot)->add_child(std::move(made));
    cell.set_plant_in_cell(slot, *plant);
    plant->signal_character_death().connect(&cell, [&cell, plant] { cell.one_plant_free(*plant); });
    cell.signal_plant_create.emit(&cell, kind);
    return plant;
}

void PlantCharacter::init_plant(PlantCell& plant_cell, bool, bool) {
    cell = &plant_cell;
    // The argument is true on a Pool cell and false on any other.
    if (is_down_kind())
        cell->down_plant_change_condition(cell->plant_cell_type() == PlantCell::PlantCellType::Pool);
}

void PlantCharacter::character_death() {
    // Once is_death is set, a repeat call stops here and the terrain isn't flipped again.
    if (is_death)
        return;
    // A plant from make has no cell until a test sets one, hence the null check.
    if (is_down_kind() && cell)
        cell->down_plant_change_condition(cell->plant_cell_type() == PlantCell::PlantCellType::Pool);
    Character000Base::character_death();
    queue_free();
}

void PlantCharacter::hurt_box_off() {
    hurt_box_component()->disable_component(ComponentNormBase::E_IsEnableFactor::Character);
}

PlantStateMap PlantCharacter::gat_save_game_data_plant() const {
    return PlantStateMap{false, kind, 0, false, std::nullopt};
}

}  // namespace lk::game::test
