/*
 * Animates a push button and gives it keyboard activation. The key path emits the same signals as
 * the mouse, so the handlers connected in _enter_tree serve both, and move_to carries out the
 * sinking and the return.
 */
#include "game/ui/qrv_button_base.h"

#include "engine/input/input_event.h"
#include "engine/time/scene_tree.h"
#include "game/ui/main_game_leave.h"
#include "game/ui/ui_look.h"

namespace lk::game {

namespace {

bool is_activation_key(const InputEventKey& key) {
    return key.keycode == SDLK_RETURN || key.keycode == SDLK_KP_ENTER || key.keycode == SDLK_SPACE;
}

}  // namespace

QRVButtonBase::QRVButtonBase(std::string name, std::string text) : Button(std::move(name)) {
    UiLook::dress_button(*this);
    set_text(std::move(text));
    set_focus_mode(FocusMode::All);
}

void QRVButtonBase::_enter_tree() {
    Button::_enter_tree();
    // Entering the tree again must not connect twice, or each press would run its handlers twice.
    if (connected_)
        return;
    connected_ = true;
    button_down.connect(this, [this] { _on_button_down(); });
    button_up.connect(this, [this] { _on_button_up(); });
    pressed.connect(this, [this] { _on_pressed(); });
}

void QRVButtonBase::_gui_input(InputEvent& event) {
    auto* key = event.as<InputEventKey>();
    if (!key || !is_activation_key(*key)) {
        Button::_gui_input(event);
        return;
    }
    event.accept();
    if (key->pressed) {
        // Skips key repeats, a second activation key and a press already under way.
        if (key->echo || key_held_ || is_pressing())
            return;
        key_held_ = true;
        button_down.emit();
        return;
    }
    if (!key_held_)
        return;
    key_held_ = false;
    // A button_up handler may free this button, so pressed is emitted only if it still lives.
    WeakRef<QRVButtonBase> self = this;
    button_up.emit();
    if (self)
        pressed.emit();
}

void QRVButtonBase::move_to(Vector2 target) {
    // Two live tweens would fight over the position.
    if (current_tween_)
        current_tween_->kill();
    current_tween_ = create_tween(this);
    if (current_tween_)
        current_tween_->tween_property(this, &Control::position, &Control::set_position, target,
                                       kPressSeconds);
}

void QRVButtonBase::_on_button_down() {
    // Taken once: a press during the spring back, say at (101, 51) for a rest of (100, 50), would
    // otherwise shift the resting place.
    if (!original_pos_)
        original_pos_ = position();
    move_to(*original_pos_ + kPressOffset);
}

void QRVButtonBase::_on_button_up() {
    if (original_pos_)
        move_to(*original_pos_);
}

void QRVButtonBase::_on_pressed() {
    if (name() == kRestartName && tree())
        MainGameLeave::restart(*tree());
}

}  // namespace lk::game
