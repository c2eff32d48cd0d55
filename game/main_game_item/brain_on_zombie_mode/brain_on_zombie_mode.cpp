/*
 * Runs a brain's life from placement on the lane to its death. Bites, flattening and
 * hp_loss_to_death all end in _hp_loss, which calls _brain_death once the hit points run out.
 * is_death_ closes that path after the first death, since the node lives on until its queued
 * deletion.
 */
#include "game/main_game_item/brain_on_zombie_mode/brain_on_zombie_mode.h"

#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/collision_layers.h"
#include "game/battle_seams/lawn_slope.h"
#include "game/character/components/drop_item_component.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

BrainOnZombieMode::BrainOnZombieMode() : MainGameItemBase("BrainOnZombieMode", E_ItemType::Brain) {
    brain_body_ = make_child<BrainBody>();
    area_ = make_detection_area(kAreaSize);
    drop_item_component_ = make_child<DropItemComponent>();
}

void BrainOnZombieMode::register_scene(SceneLibrary& library) {
    if (!library.has(kScene))
        library.register_scene(std::string(kScene), [] { return std::make_unique<BrainOnZombieMode>(); });
}

PlantCell* BrainOnZombieMode::first_plant_cell() const {
    return plant_cell.get();
}

void BrainOnZombieMode::_ready() {
    MainGameItemBase::_ready();
    // Taken here so that a max_hp changed before the node is ready counts.
    curr_hp_ = max_hp;
    const BattleContext* battle = BattleContext::running();
    const LawnSlope* roof = battle ? battle->slope : nullptr;
    const double lift = roof ? roof->get_all_slope_y(global_position().x) : 0.0;
    // The whole node moves by the lift and the area moves back by it. With a lift of -20 the brain
    // goes from y 100 to 80, while the area's local y grows by 20 and stays where it was on the
    // lane.
    set_position({position().x, position().y + lift});
    area_->set_position({area_->position().x, area_->position().y - lift});
}

// Without a cell the lane keeps its earlier value.
void BrainOnZombieMode::init_brain(PlantCell* curr_first_plant_cell) {
    plant_cell = curr_first_plant_cell;
    if (curr_first_plant_cell)
        lane = curr_first_plant_cell->row_col[0];
}

void BrainOnZombieMode::be_attack_once(int attack_value) {
    _hp_loss(attack_value);
}

void BrainOnZombieMode::be_flattened() {
    if (is_death_)
        return;
    // The copy is made first, while the brain is still in place to give its position and
    // container.
    brain_body_->be_flattened_body();
    hp_loss_to_death();
}

void BrainOnZombieMode::hp_loss_to_death() {
    _hp_loss(curr_hp_);
}

// Hit points may end below zero: from 100, three bites of 40 leave 60, 20 and -20, and the third
// one kills.
void BrainOnZombieMode::_hp_loss(int value) {
    if (is_death_)
        return;
    curr_hp_ -= value;
    if (curr_hp_ <= 0)
        _brain_death();
}

void BrainOnZombieMode::_brain_death() {
    // Set before the signal, so a listener that damages the brain again cannot cause a second coin
    // roll or signal.
    is_death_ = true;
    drop_item_component_->drop_coin();
    signal_brain_death.emit();
    queue_free();
}

}  // namespace lk::game
