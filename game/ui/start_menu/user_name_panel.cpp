#include "game/ui/start_menu/user_name_panel.h"

#include <SDL2/SDL_keycode.h>

#include "engine/input/input_event.h"
#include "game/ui/dialog_error.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

UserNamePanel::UserNamePanel(std::string name, std::string title) : Panel(std::move(name)) {
    UiLook::dress_panel(*this);
    set_rect({{210, 180}, {380, 220}});
    MenuLook::title(this, "Title", std::move(title), {{0, 16}, {380, 36}}, 24);
    line_edit_ = make_child<LineEdit>("LineEdit");
    line_edit_->set_rect({{40, 70}, {300, 40}});
    line_edit_->set_font_size(20);
    line_edit_->set_max_length(20);
    line_edit_->set_placeholder_text("输入名字");
    line_edit_->text_submitted.connect(this, [this](const std::string&) { _on_ok_pressed(); });
    MenuLook::button(this, "OK", "确定", {{50, 140}, {120, 44}})->pressed.connect(this, [this] {
        _on_ok_pressed();
    });
    MenuLook::button(this, "Cancel", "取消", {{210, 140}, {120, 44}})->pressed.connect(this, [this] {
        _on_cancel_pressed();
    });
    dialog_error_ = make_child<DialogError>("DialogError", Vector2{360.0, 210.0});
    hide();
    set_modal(true);
}

void UserNamePanel::open() {
    show();
    line_edit_->grab_focus();
}

void UserNamePanel::close() {
    line_edit_->clear();
    line_edit_->release_focus();
    hide();
}

void UserNamePanel::_on_ok_pressed() {
    const std::string message = submit(line_edit_->text());
    if (message.empty()) {
        close();
        return;
    }
    dialog_error_->update_text(message);
    dialog_error_->appear_dialog();
}

void UserNamePanel::_on_cancel_pressed() {
    close();
}

void UserNamePanel::_gui_input(InputEvent& event) {
    const auto* key = event.as<InputEventKey>();
    if (key && key->pressed && key->keycode == SDLK_ESCAPE) {
        _on_cancel_pressed();
        event.accept();
    }
}

}  // namespace lk::game
