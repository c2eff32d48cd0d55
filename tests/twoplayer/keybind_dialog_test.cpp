// The key binding dialog as a player uses it from the two-player menu: key buttons clicked, keys
// pressed, players switched, the dialog closed.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "twoplayer/twoplayer_menu_fixture.h"

namespace lk::game::test {
namespace {

class KeybindDialogTest : public TwoPlayerMenuTest {
  protected:
    void SetUp() override {
        TwoPlayerMenuTest::SetUp();
        open_menu();
        click(*find<Control>("Customize"));
        settle();
        ASSERT_NE(menu().keybind_dialog(), nullptr);
    }
    MultiplayerKeybindDialog& dialog() const { return *menu().keybind_dialog(); }
    std::string key_text(std::string_view action) const { return dialog().key_button(action)->text(); }
    void press(std::string_view button) {
        click(*dynamic_cast<Control*>(dialog().find_child(button)));
        settle();
    }
    // Clicks the action's key button and presses the key.
    void bind(std::string_view action, SDL_Keycode code) {
        click(*dialog().key_button(action));
        key(code);
        run_frames(1);
    }
};

TEST_F(KeybindDialogTest, OpensOnPlayerOneWithARowPerAction) {
    EXPECT_EQ(dialog().title_text(), "当前设置: 1P 操控组");
    for (const MultiplayerGameData::Action& action : MultiplayerGameData::kActions) {
        SCOPED_TRACE(action.name);
        const int code = MultiplayerGameData::get_default_p1_keybindings().at(std::string(action.name));
        EXPECT_EQ(key_text(action.name), MultiplayerGameData::get_key_name(code));
    }
    EXPECT_GT(screenshot("keybind_dialog"), 8u);
}

// Player 1's "up" bound to D takes D from "right", and the loss stays through a switch to player 2
// and back; closing writes both players' bindings into the record.
TEST_F(KeybindDialogTest, AKeyBoundTwiceLeavesTheOtherActionUnset) {
    click(*dialog().key_button("up"));
    EXPECT_EQ(key_text("up"), MultiplayerKeybindDialog::kWaiting);
    key(SDLK_d);
    run_frames(1);
    EXPECT_FALSE(dialog().is_waiting());
    EXPECT_EQ(key_text("up"), "D");
    EXPECT_EQ(key_text("right"), MultiplayerKeybindDialog::kUnset);
    press("SwitchPlayer");
    EXPECT_EQ(dialog().title_text(), "当前设置: 2P 操控组");
    EXPECT_EQ(key_text("up"), "T");
    press("SwitchPlayer");
    EXPECT_EQ(key_text("right"), MultiplayerKeybindDialog::kUnset);
    EXPECT_EQ(key_text("up"), "D");
    int closed_player = 0;
    MultiplayerGameData::KeyBindings closed;
    dialog().keybind_closed.connect(tree.root(), [&](int player, MultiplayerGameData::KeyBindings bindings) {
        closed_player = player;
        closed = std::move(bindings);
    });
    press("Close");
    EXPECT_EQ(menu().keybind_dialog(), nullptr) << "the dialog frees itself";
    EXPECT_EQ(closed_player, 1);
    EXPECT_EQ(closed.at("up"), SDLK_d);
    EXPECT_EQ(closed.at("right"), MultiplayerGameData::kNoKey);
    EXPECT_EQ(menu().record().p1_keybindings, closed);
}

// Keys clash only within one player: player 2 may take player 1's key.
TEST_F(KeybindDialogTest, TheSameKeyMayServeBothPlayers) {
    press("SwitchPlayer");
    bind("up", SDLK_w);
    EXPECT_EQ(key_text("up"), "W");
    press("Close");
    EXPECT_EQ(menu().record().p2_keybindings.at("up"), SDLK_w);
    EXPECT_EQ(menu().record().p1_keybindings.at("up"), SDLK_w);
}

// While the dialog waits the other key buttons do nothing, and Space, which presses a focused
// button, is bound like any key.
TEST_F(KeybindDialogTest, WhileWaitingOnlyTheNextKeyCounts) {
    click(*dialog().key_button("confirm"));
    click(*dialog().key_button("cancel"));
    EXPECT_EQ(key_text("cancel"), "K");
    key(SDLK_SPACE);
    run_frames(1);
    EXPECT_EQ(key_text("confirm"), "Space");
    EXPECT_EQ(key_text("auto_collect"), MultiplayerKeybindDialog::kUnset);
    EXPECT_EQ(dialog().working_bindings().at("confirm"), SDLK_SPACE);
}

// The dialog is modal: the menu's buttons under it hear no click.
TEST_F(KeybindDialogTest, TheMenuUnderTheDialogHearsNothing) {
    click(*find<Control>("Start"));
    settle();
    EXPECT_EQ(current_path(), MultiplayerMenu::kScene);
    click(*find<Control>("P1Mouse"));
    settle();
    EXPECT_EQ(menu().record().p1_control, MultiplayerGameData::E_ControlDevice::KEYBOARD_1P);
}

}  // namespace
}  // namespace lk::game::test
