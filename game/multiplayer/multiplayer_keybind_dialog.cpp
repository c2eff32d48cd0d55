/*
 * Edits one player's bindings in a working copy and shows them as a list of rows that is rebuilt
 * for each player. A press on a key button puts the dialog into a waiting state, and the next key
 * event ends it through bind, which changes only the copy and the button texts. The record changes
 * in write_back alone, which runs on switching player and on closing.
 */
#include "game/multiplayer/multiplayer_keybind_dialog.h"

#include "engine/input/input_event.h"
#include "game/core/sound_manager.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr double kRowsTop = 56.0;
// Row n starts at 56 + 36 * n within the panel, so nine rows end at 380, just above the bottom
// buttons at 384; a tenth would run into them.
constexpr double kRowHeight = 36.0;
constexpr Rect2 kNameRect{{40.0, 0.0}, {170.0, 30.0}};
constexpr Rect2 kKeyRect{{240.0, 0.0}, {150.0, 30.0}};

}  // namespace

MultiplayerKeybindDialog::MultiplayerKeybindDialog() : ModalFrame("MultiplayerKeybindDialog", kPanelSize) {
    Panel& frame = panel();
    title_ = MenuLook::text(&frame, "Title", "", {{20.0, 14.0}, {400.0, 32.0}}, 20);
    title_->set_horizontal_alignment(HorizontalAlignment::Center);
    rows_ = frame.make_child<Control>("Rows");
    rows_->set_rect(
        {{0.0, kRowsTop}, {kPanelSize.x, kRowHeight * double(MultiplayerGameData::kActions.size())}});
    rows_->set_mouse_filter(MouseFilter::Ignore);
    MenuLook::button(&frame, "SwitchPlayer", "切换玩家", {{60.0, 384.0}, {140.0, 40.0}})
        ->pressed.connect(this, [this] { _on_switch_player_pressed(); });
    MenuLook::button(&frame, "Close", "完成", {{240.0, 384.0}, {140.0, 40.0}})->pressed.connect(this, [this] {
        _on_close_pressed();
    });
    set_process_input(true);
}

void MultiplayerKeybindDialog::init_dialog(Ref<MultiplayerGameData> record, int player) {
    record_ = std::move(record);
    // Any number other than 2 means player 1. The player has to be set before take_bindings, which
    // reads it.
    _current_player = player == 2 ? 2 : 1;
    take_bindings();
    display();
    set_shown(true);
}

void MultiplayerKeybindDialog::take_bindings() {
    // Without a record the copy is empty, so display makes no rows. Clearing the wait means a
    // switch of player in the middle of one abandons it.
    working_ = record_ ? record_->keybindings_or_defaults(_current_player) : KeyBindings{};
    waiting_for_.clear();
}

// The whole map is replaced, so defaults that were only shown are stored as the player's bindings
// too.
void MultiplayerKeybindDialog::write_back() {
    if (record_)
        record_->keybindings(_current_player) = working_;
}

QRVButtonBase* MultiplayerKeybindDialog::key_button(std::string_view action) const {
    auto found = key_buttons_.find(action);
    return found == key_buttons_.end() ? nullptr : found->second;
}

void MultiplayerKeybindDialog::display() {
    title_->set_text(std::string("当前设置: ") + (_current_player == 2 ? "2P" : "1P") + " 操控组");
    // The loop relies on each child leaving the list at once; with a deferred free it would never
    // end. The button map is cleared along with the rows because its pointers would dangle.
    while (rows_->child_count() > 0)
        rows_->child(0)->free_now();
    key_buttons_.clear();
    double y = 0.0;
    for (const MultiplayerGameData::Action& action : MultiplayerGameData::kActions) {
        auto bound = working_.find(std::string(action.name));
        if (bound == working_.end())
            continue;
        auto* row = rows_->make_child<Control>(std::string(action.name));
        row->set_rect({{0.0, y}, {kPanelSize.x, kRowHeight}});
        row->set_mouse_filter(MouseFilter::Ignore);
        Label* name = MenuLook::text(row, "Name", std::string(action.shown), kNameRect, 18);
        name->set_vertical_alignment(VerticalAlignment::Center);
        const std::string text = bound->second == MultiplayerGameData::kNoKey
                                     ? std::string(kUnset)
                                     : MultiplayerGameData::get_key_name(bound->second);
        QRVButtonBase* button = MenuLook::button(row, "Key", text, kKeyRect);
        const std::string key(action.name);
        button->pressed.connect(this, [this, key] { _on_key_button_pressed(key); });
        key_buttons_[key] = button;
        // The offset grows only for rows that were made, so an action missing from the copy leaves
        // no gap.
        y += kRowHeight;
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->setup_ui_start_menu_sound(rows_);
}

void MultiplayerKeybindDialog::_on_key_button_pressed(const std::string& action) {
    QRVButtonBase* button = key_button(action);
    if (is_waiting() || !button)
        return;
    waiting_for_ = action;
    button->set_text(std::string(kWaiting));
}

// If "up" holds a key and that key is pressed for "left", "up" becomes unset and "left" takes it.
// The waiting action itself is skipped, so pressing its present key again keeps it and puts the
// key's name back on the button. waiting_for_ is cleared last because the steps before it still
// look things up by it.
void MultiplayerKeybindDialog::bind(int keycode) {
    for (auto& [action, key] : working_) {
        if (action != waiting_for_ && key == keycode) {
            key = MultiplayerGameData::kNoKey;
            if (QRVButtonBase* button = key_button(action))
                button->set_text(std::string(kUnset));
        }
    }
    working_[waiting_for_] = keycode;
    if (QRVButtonBase* button = key_button(waiting_for_))
        button->set_text(MultiplayerGameData::get_key_name(keycode));
    waiting_for_.clear();
    play_tap();
}

void MultiplayerKeybindDialog::_input(InputEvent& event) {
    // Before the controls hear it: a focused button would take Space or Enter as its own press.
    const auto* key = event.as<InputEventKey>();
    // Auto-repeat is ignored so that a key still held down from pressing the button does not bind
    // itself.
    if (is_waiting() && key && key->pressed && !key->echo) {
        event.accept();
        bind(int(key->keycode));
    }
}

void MultiplayerKeybindDialog::_on_switch_player_pressed() {
    // The copy goes back before the player changes, as write_back picks its target by
    // _current_player.
    write_back();
    _current_player = _current_player == 1 ? 2 : 1;
    take_bindings();
    display();
}

void MultiplayerKeybindDialog::_on_close_pressed() {
    // The record is written before the signal, so a listener finds the new keys in both. A wait
    // still open leaves its action's old key in place. The free is queued because this can run
    // inside the pressed signal of the dialog's own button.
    write_back();
    keybind_closed.emit(_current_player, working_);
    set_shown(false);
    queue_free();
}

void MultiplayerKeybindDialog::play_tap() {
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("tap");
}

}  // namespace lk::game
