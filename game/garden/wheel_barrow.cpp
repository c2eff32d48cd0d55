/*
 * Moves a plant between cells as a record. is_have_plant and choosed_plant_data are the state, and
 * load and unload keep it in step with the two holder cells, the barrow's own and the button's. An
 * empty barrow takes a cell's plant in use_it; a loaded one builds a preview in cell_entered,
 * which use_it fixes or cell_exited removes. Both paths of use_it end in deactivate_it.
 */
#include "game/garden/wheel_barrow.h"

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"
#include "game/core/scene_registry.h"
#include "game/garden/garden_manager.h"
#include "game/garden/ui_item_button.h"
#include "game/ui/reminder_information.h"

namespace lk::game {

namespace {
constexpr Vector2 kButtonCellScale{0.5, 0.5};
}  // namespace

WheelBarrow::WheelBarrow()
    : ItemPlantCellBase("WheelBarrow", "assets/image/garden/tool_wheel_barrow.svg", {20.0, 20.0}) {
    own_cell_ = make_child<PlantCellGarden>(true);
    own_cell_->set_name("PlantCellGarden");
    // Puts the plant's ground point 14 px above the barrow's origin: the cell's corner is at (-40,
    // -92) and the ground point at (0, -14).
    own_cell_->set_position(-PlantCellGarden::kGround + Vector2{0.0, -14.0});
}

void WheelBarrow::bind_button(UiItemButton& button) {
    ItemPlantCellBase::bind_button(button);
    auto* cell = button.make_child<PlantCellGarden>(true);
    cell->set_scale(kButtonCellScale);
    // Centres the scaled ground point in the slot: 32 - 40 * 0.5 = 12 and 32 - 78 * 0.5 = -7, so
    // the cell sits at (12, -7).
    cell->set_position(UiItemButton::kSize * 0.5 - PlantCellGarden::kGround * kButtonCellScale.x);
    button_cell_ = cell;
    // A plant loaded before the button was bound could not reach this cell through load, so it is
    // shown now.
    if (is_have_plant)
        cell->init_curr_plant_cell(choosed_plant_data);
}

void WheelBarrow::init_from_data(const VariantMap& record) {
    if (!record.empty())
        load(record);
}

// Expects a record with a plant: is_have_plant is set without a check, and an empty record is not
// filtered here but in init_from_data.
void WheelBarrow::load(const VariantMap& record) {
    is_have_plant = true;
    choosed_plant_data = record;
    own_cell_->init_curr_plant_cell(record);
    if (PlantCellGarden* cell = button_cell())
        cell->init_curr_plant_cell(record);
}

void WheelBarrow::unload() {
    is_have_plant = false;
    own_cell_->free_curr_plant();
    if (PlantCellGarden* cell = button_cell())
        cell->free_curr_plant();
    choosed_plant_data.clear();
}

// The nearest GardenManager among the ancestors decides; without one the answer is false.
bool WheelBarrow::on_aquarium_page() const {
    for (const Node* up = parent(); up; up = up->parent()) {
        if (const auto* garden = dynamic_cast<const GardenManager*>(up))
            return garden->curr_bg_type == E_GardenBgType::Aquarium;
    }
    return false;
}

// A record without a planting condition counts as a land plant, as does one whose condition has
// the grass flag among other bits. The page is checked before the activation signal goes out, so a
// refused barrow never announces itself as active.
void WheelBarrow::activete_it(bool play_sfx) {
    const auto condition = choosed_plant_data.find("curr_plant_condition");
    const bool land =
        condition == choosed_plant_data.end() ||
        (condition->second.to_int(GardenSaveData::kGrassFlag) & GardenSaveData::kGrassFlag) != 0;
    if (is_have_plant && land && on_aquarium_page()) {
        print_line("当前植物不可以种在水中");
        if (std::unique_ptr<Node> node = SceneRegistry::REMINDER_INFORMATION.instantiate()) {
            auto* notice = dynamic_cast<ReminderInformation*>(node.get());
            if (notice && tree() && tree()->current_scene()) {
                // The scene takes ownership, and notice still points to the node. Without a
                // current scene the node is destroyed at the end of the block.
                tree()->current_scene()->add_child(std::move(node));
                notice->_init_info({std::string(kNotice)}, kNoticeSeconds);
            }
        }
        deactivate_it();
        return;
    }
    signal_wheel_barrow_activate.emit();
    ItemPlantCellBase::activete_it(play_sfx);
}

// A loaded barrow can be used only on a preview, an empty one only on a cell with a plant.
bool WheelBarrow::judge_is_curr_plant_cell() const {
    const PlantCellGarden* cell = curr_plant_cell.get();
    if (!cell)
        return false;
    return is_have_plant ? cell->is_shadow : cell->has_plant();
}

void WheelBarrow::use_it() {
    PlantCellGarden* cell = curr_plant_cell.get();
    if (!cell)
        return;
    if (is_have_plant) {
        unload();
        // Ending the preview makes the plant a placed one, which saved_record then reports. With
        // the barrow unloaded and is_shadow cleared, a later cell_exited no longer removes it.
        cell->shadow_fixed();
        curr_plant_cell = nullptr;
        deactivate_it();
        return;
    }
    // The record is copied out before the cell is told to drop its plant.
    load(cell->get_curr_plant());
    cell->free_curr_plant();
    curr_plant_cell = nullptr;
    deactivate_it();
}

void WheelBarrow::deactivate_it(bool play_sfx) {
    signal_wheel_barrow_deactivate.emit();
    // Only the tint is reset; is_shadow stays set because cell_exited needs it to recognise and
    // remove the preview.
    if (PlantCellGarden* cell = curr_plant_cell.get(); cell && cell->is_shadow)
        cell->plant_cell_color_restore();
    ItemPlantCellBase::deactivate_it(play_sfx);
}

void WheelBarrow::cell_entered(PlantCellGarden& cell) {
    if (!is_have_plant) {
        ItemPlantCellBase::cell_entered(cell);
        return;
    }
    // A plant that is being removed still counts until its deferred removal has run, so no preview
    // is built over it.
    if (cell.has_plant())
        return;
    curr_plant_cell = &cell;
    cell.init_curr_plant_cell_shadow(choosed_plant_data);
}

void WheelBarrow::cell_exited(PlantCellGarden& cell) {
    if (is_have_plant && cell.is_shadow) {
        // Clears the flag at once; until the plant is gone, is_leaving keeps it out of
        // saved_record.
        cell.plant_cell_shadow_end();
        cell.free_curr_plant();
    }
    ItemPlantCellBase::cell_exited(cell);
}

}  // namespace lk::game
