/*
 * Keeps the mouse hand in one of three states and passes cell, pointer and frame events to that
 * state's object. Card and shovel events from the bus switch the state, hand the object its item
 * and then replay the entry into the cell already under the pointer. set_curr_hm_status() is the
 * one place that changes status_, so the old state is cleaned up before a new one begins.
 * mouse_screen_position_, stored by _input(), feeds the shovel picture through mouse_position().
 */
#include "game/manager/hand_manager.h"

#include "engine/input/input_event.h"
#include "game/battle_seams/shovel_slot.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/sound_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"

namespace lk::game {

namespace {

void play(std::string_view key) {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX(key);
}

}  // namespace

using Status = HandManager::E_HandManagerStatus;

HandManager::HandManager() : MainGameSubManager("HandManager") {
    real_shovel_ = make_child<RealShovel>();
    temporary_character_ = make_child<Node2D>("TemporaryCharacter");
    // The held card floats over every lane (their depths reach 6 × 50 + 40).
    temporary_character_->set_z_index(kHeldDepth);
    hm_character_ = make_child<HM_Character>(*this);
    // HM_Item keeps a reference to this picture, so real_shovel_ must have been made before it.
    hm_item_ = make_child<HM_Item>(*real_shovel_);
    hm_null_ = make_child<HM_NUll>();
    set_process(true);
    set_process_input(true);
}

// A lawn given by set_plant_cell_manager() wins over the battle's own. It is held weakly, so once
// it is gone the lookup falls back to the battle.
PlantCellManager* HandManager::plant_cell_manager() const {
    if (PlantCellManager* lawn = lawn_.get())
        return lawn;
    const MainGameManager* root = main_game();
    return root ? root->plant_cell_manager() : nullptr;
}

// The cast goes from the sub-manager to the ZombieLanes interface; a battle without a
// ZombieManager, or with one that does not implement it, gives null.
ZombieLanes* HandManager::zombie_lanes() const {
    const MainGameManager* root = main_game();
    return root ? dynamic_cast<ZombieLanes*>(root->sub_manager("ZombieManager")) : nullptr;
}

// Undoes the canvas transform on the stored screen point. With the camera moved 100 to the right
// and no zoom, the screen point (300, 200) gives the world point (400, 200).
Vector2 HandManager::mouse_position() const {
    return temporary_character_->get_canvas_transform().affine_inverse().xform(mouse_screen_position_);
}

void HandManager::init_manager() {
    hm_character_->init_hm_character();
    // The shovel's picture comes back to its slot whenever the shovel leaves the hand.
    MainGameManager* root = main_game();
    Node* slot_root = root ? root->card_slot_root() : nullptr;
    auto* slot_node = slot_root ? slot_root->get_node("UIShovel") : nullptr;
    if (auto* slot = dynamic_cast<ShovelSlot*>(slot_node))
        hm_item_->signal_shovel_back.connect(slot_node, [slot] { slot->ui_shovel_appear(); });
}

void HandManager::_ready() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    // A null card is dropped here, because _click_card() takes a reference.
    bus->subscribe(events::kMainGameClickCard, this, "_click_card", [this](HeldCard* card) {
        if (card)
            _click_card(*card);
    });
    bus->subscribe(events::kMainGameClickShovel, this, "_click_shovel", [this] { _click_shovel(); });
}

void HandManager::set_curr_hm_status(E_HandManagerStatus status) {
    switch (status_) {
        case Status::Null:
            hm_null_->exit_status();
            break;
        case Status::Character:
            hm_character_->exit_status();
            break;
        case Status::Item:
            hm_item_->exit_status();
            break;
    }
    status_ = status;
}

void HandManager::_click_card(HeldCard& card) {
    play("seedlift");
    set_curr_hm_status(Status::Character);
    hm_character_->click_card(card);
    // A pointer resting on a cell sends no new enter notice, so the entry is repeated for the new
    // state; otherwise that cell would show nothing until the pointer left it and came back.
    if (PlantCell* cell = curr_plant_cell())
        _on_cell_mouse_enter(cell);
}

void HandManager::_click_shovel() {
    play("shovel");
    set_curr_hm_status(Status::Item);
    hm_item_->click_shovel();
    if (PlantCell* cell = curr_plant_cell())
        _on_cell_mouse_enter(cell);
}

void HandManager::_on_cell_mouse_enter(PlantCell* cell) {
    curr_plant_cell_ = cell;
    switch (status_) {
        case Status::Null:
            hm_null_->mouse_enter(cell);
            break;
        case Status::Character:
            hm_character_->mouse_enter(cell);
            break;
        case Status::Item:
            hm_item_->mouse_enter(cell);
            break;
    }
}

void HandManager::_on_cell_mouse_exit(PlantCell* cell) {
    curr_plant_cell_.reset();
    switch (status_) {
        case Status::Null:
            hm_null_->mouse_exit(cell);
            break;
        case Status::Character:
            hm_character_->mouse_exit(cell);
            break;
        case Status::Item:
            hm_item_->mouse_exit(cell);
            break;
    }
}

void HandManager::_on_click_cell(PlantCell* cell) {
    switch (status_) {
        case Status::Null:
            hm_null_->click_cell(cell);
            // The empty hand returns early: running its exit_status() would darken the vase and
            // forget the cell while the pointer is still on it.
            return;
        case Status::Character:
            hm_character_->click_cell(cell);
            break;
        case Status::Item:
            hm_item_->click_cell(cell);
            break;
    }
    set_curr_hm_status(Status::Null);
}

void HandManager::_process(double) {
    real_shovel_->follow(mouse_position());
    switch (status_) {
        case Status::Null:
            hm_null_->null_process();
            break;
        case Status::Character:
            hm_character_->character_process();
            break;
        case Status::Item:
            hm_item_->item_process();
            break;
    }
}

void HandManager::_input(InputEvent& event) {
    if (const auto* mouse = event.as<InputEventMouse>())
        mouse_screen_position_ = mouse->position;
    if (event.as<InputEventMouseMotion>()) {
        real_shovel_->follow(mouse_position());
        return;
    }
    const auto* button = event.as<InputEventMouseButton>();
    if (!button || !button->pressed || status_ == Status::Null)
        return;
    // A left press over a cell is left to _on_click_cell(), so that the click serves the cell
    // before the hand is emptied.
    if (button->button == MouseButton::Right || (button->button == MouseButton::Left && !curr_plant_cell())) {
        play("tap2");
        set_curr_hm_status(Status::Null);
    }
}

}  // namespace lk::game
