/*
 * Moves a plant between cells in two uses: the first picks it up, the second places it. The glove
 * carries a copy in its own cell while the original stays in the source, and hovering an empty
 * cell builds a preview there. is_have_plant switches use, hover and judging between the two
 * phases; deactivate_it ends either one and clears what they share.
 */
#include "game/garden/garden_glove.h"

namespace lk::game {

GardenGlove::GardenGlove()
    : ItemPlantCellBase("GardenGlove", "assets/image/garden/tool_glove.svg", {20.0, 20.0}) {
    own_cell_ = make_child<PlantCellGarden>(true);
    own_cell_->set_name("PlantCellGarden");
    // Puts the cell's ground point on the glove's origin.
    own_cell_->set_position(-PlantCellGarden::kGround);
}

void GardenGlove::activete_it(bool play_sfx) {
    ItemPlantCellBase::activete_it(play_sfx);
    signal_glove_activate.emit();
}

bool GardenGlove::judge_is_curr_plant_cell() const {
    if (!is_have_plant)
        return ItemPlantCellBase::judge_is_curr_plant_cell();
    // While carrying, a use counts only with a target cell that still shows the preview.
    const PlantCellGarden* target = target_plant_cell.get();
    return target && target->is_shadow;
}

void GardenGlove::use_it() {
    if (is_have_plant) {
        place();
        return;
    }
    if (PlantCellGarden* source = curr_plant_cell.get())
        pick_up(*source);
}

void GardenGlove::pick_up(PlantCellGarden& source) {
    is_have_plant = true;
    body().set_visible(false);
    choosed_plant_data = source.get_curr_plant();
    // This link must be cleared when the carry ends, as place and deactivate_it do.
    source.glove = this;
    own_cell_->curr_garden_bg_type = source.curr_garden_bg_type;
    own_cell_->init_curr_plant_cell(choosed_plant_data, source.curr_garden_bg_type);
}

void GardenGlove::place() {
    PlantCellGarden* source = curr_plant_cell.get();
    PlantCellGarden* target = target_plant_cell.get();
    if (source)
        source->glove = nullptr;
    if (target)
        target->shadow_fixed();
    if (source)
        source->free_curr_plant();
    // deactivate_it ends the preview by freeing the target's plant, so the target must be
    // forgotten first or the plant just placed would be removed.
    target_plant_cell = nullptr;
    deactivate_it();
}

void GardenGlove::end_preview() {
    if (PlantCellGarden* target = target_plant_cell.get()) {
        target->plant_cell_shadow_end();
        target->free_curr_plant();
    }
    target_plant_cell = nullptr;
}

void GardenGlove::deactivate_it(bool play_sfx) {
    signal_glove_deactivate.emit();
    if (is_have_plant)
        own_cell_->free_curr_plant();
    is_have_plant = false;
    if (PlantCellGarden* source = curr_plant_cell.get()) {
        if (source->has_plant())
            source->plant_cell_color_restore();
        source->glove = nullptr;
    }
    end_preview();
    choosed_plant_data.clear();
    ItemPlantCellBase::deactivate_it(play_sfx);
}

// Keeps the stored record, the carried copy and the preview in step when the plant's data changes.
void GardenGlove::update_shadow_plant_cell(const VariantMap& record) {
    choosed_plant_data = record;
    own_cell_->rebuild_plant(record);
    if (PlantCellGarden* target = target_plant_cell.get())
        target->rebuild_plant(record);
}

void GardenGlove::cell_entered(PlantCellGarden& cell) {
    if (!is_have_plant) {
        ItemPlantCellBase::cell_entered(cell);
        return;
    }
    // The source, an occupied cell and a second cell while a preview is up are refused, so at most
    // one preview exists.
    if (&cell == curr_plant_cell.get() || cell.has_plant() || target_plant_cell.get())
        return;
    target_plant_cell = &cell;
    cell.init_curr_plant_cell_shadow(choosed_plant_data);
}

void GardenGlove::cell_exited(PlantCellGarden& cell) {
    if (!is_have_plant) {
        ItemPlantCellBase::cell_exited(cell);
        return;
    }
    if (&cell == target_plant_cell.get())
        end_preview();
}

}  // namespace lk::game
