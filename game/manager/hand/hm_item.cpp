/*
 * Runs the shovel: entering a cell highlights the plant that would be dug up, item_process keeps
 * the highlight on the right plant, and a click removes it. The highlighted plant is the shared
 * state, and a click without one does nothing.
 */
#include "game/manager/hand/hm_item.h"

#include "game/core/sound_manager.h"

namespace lk::game {

void HM_Item::click_shovel() {
    status_ = E_HmItemStatus::Shovel;
    real_shovel_.change_is_using(true);
}

void HM_Item::look_at(LawnPlant* plant) {
    look_ = plant ? &plant->plant_node() : nullptr;
    look_plant_ = plant;
    if (plant)
        plant->be_shovel_look();
}

void HM_Item::end_look() {
    if (LawnPlant* plant = plant_be_shovel_look())
        plant->be_shovel_look_end();
    look_.reset();
    look_plant_ = nullptr;
    look_count_ = 0;
}

void HM_Item::mouse_enter(PlantCell* cell) {
    curr_plant_cell_ = cell;
    if (status_ != E_HmItemStatus::Shovel || !cell)
        return;
    look_count_ = cell->get_curr_plant_num();
    if (look_count_ >= 1)
        look_at(cell->return_plant_be_shovel_look());
}

void HM_Item::item_process() {
    PlantCell* cell = curr_plant_cell_.get();
    LawnPlant* current = plant_be_shovel_look();
    // A cell entered with fewer than two plants offers no other plant to switch to, so the lookup
    // is skipped.
    if (!cell || !current || look_count_ < 2)
        return;
    LawnPlant* under = cell->return_plant_be_shovel_look();
    if (under == current)
        return;
    // The old highlight ends before the new one begins, so at most one plant is lit.
    current->be_shovel_look_end();
    const int count = look_count_;
    look_at(under);
    look_count_ = count;
}

void HM_Item::mouse_exit(PlantCell*) {
    curr_plant_cell_.reset();
    if (status_ == E_HmItemStatus::Shovel && plant_be_shovel_look())
        end_look();
}

void HM_Item::click_cell(PlantCell*) {
    if (status_ != E_HmItemStatus::Shovel)
        return;
    if (LawnPlant* plant = plant_be_shovel_look()) {
        // Forgotten before the kill, so that a later end_look does not call back into the dug-up
        // plant.
        look_.reset();
        look_plant_ = nullptr;
        look_count_ = 0;
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_other_SFX("plant2");
        plant->be_shovel_kill();
    }
}

void HM_Item::exit_status() {
    status_ = E_HmItemStatus::Null;
    // Ends the highlight of a plant that was looked at but not dug up.
    end_look();
    real_shovel_.change_is_using(false);
    signal_shovel_back.emit();
}

}  // namespace lk::game
