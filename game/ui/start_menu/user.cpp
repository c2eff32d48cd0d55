#include "game/ui/start_menu/user.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/canvas_painter.h"
#include "game/core/global.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

UserManager* user_manager() {
    const Global* global = Global::singleton();
    return global ? global->user_manager() : nullptr;
}

// A message with a title and a close button.
DialogError* notice(Node* parent, std::string name, std::string_view title, std::string text) {
    auto* dialog = parent->make_child<DialogError>(std::move(name));
    dialog->title().set_text(std::string(title));
    dialog->update_text(std::move(text));
    return dialog;
}

}  // namespace

User::User() : Control("User") {
    set_rect({{0, 0}, {800, 600}});
    set_focus_mode(FocusMode::Click);
    Panel* frame = MenuLook::panel(this, "Frame", {{190, 60}, {420, 480}});
    MenuLook::title(frame, "Title", "选择玩家", {{0, 22}, {420, 40}}, 26);
    scroll_ = frame->make_child<ScrollContainer>("ScrollContainer");
    scroll_->set_rect({{40, 70}, {340, 260}});
    scroll_->set_scroll_step(OneUserButton::kHeight + 4.0);
    list_ = scroll_->make_child<VBoxContainer>("List");
    create_button_ = list_->make_child<Button>("CreateButton");
    create_button_->set_text("（新建玩家）");
    create_button_->set_font_size(18);
    create_button_->set_font_color(UiLook::kText);
    create_button_->set_flat(true);
    create_button_->set_custom_minimum_size({0, OneUserButton::kHeight});
    create_button_->pressed.connect(this, [this] { _on_create_pressed(); });
    MenuLook::button(frame, "Rename", "重命名", {{50, 350}, {150, 44}})->pressed.connect(this, [this] {
        _on_rename_pressed();
    });
    MenuLook::button(frame, "Delete", "删除", {{220, 350}, {150, 44}})->pressed.connect(this, [this] {
        _on_delete_pressed();
    });
    MenuLook::button(frame, "OK", "确定", {{50, 408}, {150, 44}})->pressed.connect(this, [this] {
        _on_ok_pressed();
    });
    MenuLook::button(frame, "Cancel", "取消", {{220, 408}, {150, 44}})->pressed.connect(this, [this] {
        _on_cancel_pressed();
    });
    create_panel_ = make_child<PanelCreateNewUser>();
    rename_panel_ = make_child<PanleRenameUser>();
    dialog_choose_null_ = notice(this, "DialogChooseNull", "提示", "请先在列表里选中一个玩家。");
    dialog_create_user_ =
        notice(this, "DialogCreateUser", "提示", "请先选中一个玩家，再按“确定”，让它成为当前玩家。");
    dialog_error_ = make_child<DialogError>();
    dialog_confirm_del_ = make_child<DialogConfirm>("DialogConfirmDel");
    dialog_confirm_del_->confirmed.connect(this, [this] { _on_delete_confirmed(); });
    hide();
    set_modal(true);
}

void User::_ready() {
    if (UserManager* users = user_manager())
        users->signal_users_update.connect(this, [this] { update_curr_user_button(); });
    update_curr_user_button();
}

void User::update_curr_user_button() {
    // A long list is sorted once, when all its buttons are in.
    const Container::SortOnce sort_once(*list_);
    for (auto it = all_user_button_.rbegin(); it != all_user_button_.rend(); ++it)
        (*it)->free_now();
    all_user_button_.clear();
    curr_user_button_ = nullptr;
    const UserManager* users = user_manager();
    if (!users || users->all_user_name().empty()) {
        show();
        create_panel_->open();
        return;
    }
    for (const std::string& name : users->all_user_name()) {
        auto* button = list_->make_child<OneUserButton>();
        button->set_button_user_name(name);
        button->pressed.connect(this, [this, button] { select(button); });
        all_user_button_.push_back(button);
        if (name == users->curr_user_name())
            select(button);
    }
    list_->move_child(create_button_, list_->child_count() - 1);
    list_->queue_sort();
    // Without a current profile nothing the player does could be kept: ask for one first.
    if (users->curr_user_name().empty())
        show();
}

void User::select(OneUserButton* button) {
    if (OneUserButton* previous = curr_user_button_.get())
        previous->on_user_cancel_choosed();
    button->on_user_be_choosed();
    curr_user_button_ = button;
}

bool User::refuse_without_selection() {
    if (curr_user_button_.get())
        return false;
    dialog_choose_null_->appear_dialog();
    return true;
}

void User::_on_create_pressed() {
    create_panel_->open();
}

void User::_on_rename_pressed() {
    if (!refuse_without_selection())
        rename_panel_->open();
}

void User::_on_ok_pressed() {
    if (refuse_without_selection())
        return;
    Global* global = Global::singleton();
    UserManager* users = user_manager();
    if (!global || !users)
        return;
    if (SaveService* saves = global->save_service())
        saves->save_now();
    users->set_current_user(curr_user_button_.get()->user_name_on_curr_button());
    global->reload_session_for_current_user();
    hide();
}

void User::_on_delete_pressed() {
    if (refuse_without_selection())
        return;
    dialog_confirm_del_->show_confirm(std::string(kDeleteAsk) +
                                      curr_user_button_.get()->user_name_on_curr_button() +
                                      std::string(kDeleteAskEnd));
}

void User::_on_delete_confirmed() {
    OneUserButton* selected = curr_user_button_.get();
    UserManager* users = user_manager();
    if (!selected || !users)
        return;
    if (std::string message = users->delete_user(selected->user_name_on_curr_button()); !message.empty()) {
        dialog_error_->update_text(std::move(message));
        dialog_error_->appear_dialog();
    }
}

void User::_on_cancel_pressed() {
    if (refuse_without_selection())
        return;
    const UserManager* users = user_manager();
    if (!users || users->curr_user_name().empty()) {
        dialog_create_user_->appear_dialog();
        return;
    }
    hide();
}

void User::_draw(CanvasPainter& painter) const {
    painter.draw_rect({{}, size()}, UiLook::kDim);
}

void User::_gui_input(InputEvent& event) {
    const auto* key = event.as<InputEventKey>();
    if (!key || !key->pressed || all_user_button_.empty())
        return;
    if (key->keycode == SDLK_RETURN || key->keycode == SDLK_KP_ENTER) {
        _on_ok_pressed();
        event.accept();
        return;
    }
    if (key->keycode != SDLK_UP && key->keycode != SDLK_DOWN)
        return;
    const auto at = std::ranges::find(all_user_button_, curr_user_button_.get());
    const int count = int(all_user_button_.size());
    int index = at == all_user_button_.end() ? 0 : int(at - all_user_button_.begin());
    if (at != all_user_button_.end())
        index = (index + (key->keycode == SDLK_DOWN ? 1 : count - 1)) % count;
    select(all_user_button_[size_t(index)]);
    event.accept();
}

}  // namespace lk::game
