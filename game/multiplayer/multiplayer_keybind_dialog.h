#pragma once
// MultiplayerKeybindDialog: the two-player menu's modal dialog for one player's keys. It works on a copy
// of the player's bindings (the defaults when the record holds none): a row per action, in the record's
// action order, with the action's name and a button showing its key ("未设置" for none). A key button
// pressed waits for the next key ("... 按下按键 ..."; the other key buttons do nothing meanwhile); that
// key goes to the action and leaves any other action of the same player that had it. Keys clash only
// within one player: both players may use the same key. Switching player and closing write the copy
// back into the record; closing emits keybind_closed and frees the dialog.
#include <map>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/label.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/ui/modal_frame.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class MultiplayerKeybindDialog : public ModalFrame {
  public:
    using KeyBindings = MultiplayerGameData::KeyBindings;

    static constexpr Vector2 kPanelSize{440.0, 440.0};
    static constexpr std::string_view kUnset = "未设置";
    static constexpr std::string_view kWaiting = "... 按下按键 ...";

    MultiplayerKeybindDialog();

    // Opens the dialog over the record for the player (1 or 2).
    void init_dialog(Ref<MultiplayerGameData> record, int player = 1);

    int current_player() const { return _current_player; }
    const KeyBindings& working_bindings() const { return working_; }
    bool is_waiting() const { return !waiting_for_.empty(); }
    const std::string& title_text() const { return title_->text(); }
    // The key button of the action, or null when the working copy has no such action.
    QRVButtonBase* key_button(std::string_view action) const;

    void _on_key_button_pressed(const std::string& action);
    void _on_switch_player_pressed();
    void _on_close_pressed();

    void _input(InputEvent& event) override;

    Signal<int, KeyBindings> keybind_closed;

  protected:
    void _on_escape() override { _on_close_pressed(); }

  private:
    void take_bindings();
    void write_back();
    void display();
    void bind(int keycode);
    static void play_tap();

    Ref<MultiplayerGameData> record_;
    int _current_player = 1;
    KeyBindings working_;
    std::string waiting_for_;
    Label* title_;
    Control* rows_;
    std::map<std::string, QRVButtonBase*, std::less<>> key_buttons_;
};

}  // namespace lk::game
