/*
 * Takes a garden tool from its button to a cell and back. is_activate says whether it is in hand,
 * and both the per-frame follow and the input handler obey it. A left press starts a coroutine
 * that holds the tool still until the subclass hooks judge_is_curr_plant_cell and use_it have had
 * their say.
 */
#include "game/garden/item_base.h"

#include "engine/input/input_event.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/core/sound_manager.h"
#include "game/garden/ui_item_button.h"

namespace lk::game {

ItemBase::ItemBase(std::string name, std::string_view picture, Vector2 area_size) : Node2D(std::move(name)) {
    set_z_index(kZIndex);
    set_z_as_relative(false);
    body_ = make_child<Sprite2D>("Body");
    body_->set_texture(picture);
    area_ = make_child<Area2D>("Area");
    // On no layer and not monitorable, the area finds garden cells through its mask but is itself
    // found by no other area.
    area_->set_collision_layer(0);
    area_->set_collision_mask(collision_layers::kGardenCell);
    area_->set_monitorable(false);
    area_->make_child<CollisionShape2D>(Shape2D::rectangle(area_size));
    set_visible(false);
    set_process(true);
    set_process_unhandled_input(true);
}

void ItemBase::bind_button(UiItemButton& button) {
    item_button = &button;
    is_clone = false;
}

void ItemBase::activete_it(bool /*play_sfx*/) {
    set_visible(true);
    body_->set_visible(true);
    is_activate = true;
}

void ItemBase::deactivate_it(bool play_sfx) {
    if (UiItemButton* button = item_button.get())
        button->item_texture().set_visible(true);
    set_visible(false);
    is_activate = false;
    set_global_position({0.0, 0.0});
    if (play_sfx) {
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_other_SFX("tap2");
    }
}

ItemBase* ItemBase::clone_self() {
    Node* holder = parent();
    if (!holder)
        return nullptr;
    std::unique_ptr<ItemBase> copy = make_copy();
    // With monitoring off the copy meets no cells, so it cannot light one up or restore its colour
    // while it plays.
    copy->area().set_monitoring(false);
    copy->set_process(false);
    copy->set_process_unhandled_input(false);
    copy->set_visible(true);
    copy->body().set_visible(true);
    ItemBase* added = holder->add_child(std::move(copy));
    added->set_global_position(global_position());
    return added;
}

void ItemBase::_process(double /*delta*/) {
    if (is_activate && !is_mouse_button_pressed_wait && !is_clone)
        set_global_position(get_global_mouse_position());
}

void ItemBase::_unhandled_input(InputEvent& event) {
    auto* button = dynamic_cast<InputEventMouseButton*>(&event);
    if (!button || !is_activate || is_clone || is_mouse_button_pressed_wait)
        return;
    if (button->button == MouseButton::Right) {
        deactivate_it();
        return;
    }
    if (button->button == MouseButton::Left && button->pressed)
        left_press(button->position);
}

void ItemBase::left_press(Vector2 at) {
    run(press_and_use(at));
}

Task ItemBase::press_and_use(Vector2 at) {
    // While this is set, _process does not pull the tool back to the mouse and further clicks, the
    // right button included, are ignored. It is cleared only after use_it or deactivate_it has
    // run, so one press cannot start a second use.
    is_mouse_button_pressed_wait = true;
    set_global_position(at);
    body_->set_visible(false);
    co_await physics_frames(2);
    if (judge_is_curr_plant_cell())
        use_it();
    else
        deactivate_it();
    is_mouse_button_pressed_wait = false;
}

}  // namespace lk::game
