// The two-player menu as a player uses it: its defaults, the device buttons, the map grid, the key
// binding dialog and the start that hands the record to the battle.
#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>

#include "game/manager/card_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "game/ui/card_slot/zombie_card_slot_norm.h"
#include "twoplayer/twoplayer_menu_fixture.h"

namespace lk::game::test {
namespace {

using Device = MultiplayerGameData::E_ControlDevice;
using Map = MultiplayerGameData::E_Map;

// Drives the two-player menu with clicks and typed text, then reads the outcome from the widgets,
// from the menu's record and, once the menu is left, from the current scene and Global. The tests
// call settle() after clicks before they look at what changed. Each open_menu() is expected to
// give a menu with default choices, which lets one test run several cases in a row. The key name
// test at the end needs no menu and calls the naming function directly.
TEST_F(TwoPlayerMenuTest, OpensWithTheDefaultsAndTheDayMapChosen) {
    MultiplayerMenu& screen = open_menu();
    const MultiplayerGameData& record = screen.record();
    EXPECT_EQ(screen.p1_name_input().text(), "Player 1");
    EXPECT_EQ(screen.p2_name_input().text(), "Player 2");
    EXPECT_EQ(record.p1_control, Device::KEYBOARD_1P);
    EXPECT_EQ(record.p2_control, Device::KEYBOARD_2P);
    EXPECT_TRUE(tinted(screen.p1_keyboard_button()));
    EXPECT_FALSE(tinted(screen.p1_mouse_button()));
    EXPECT_TRUE(tinted(screen.p2_keyboard_button()));
    EXPECT_FALSE(tinted(screen.p2_mouse_button()));
    // The box and the record are checked separately, since either could start out wrong while the
    // other is right.
    EXPECT_FALSE(screen.allow_ban_box().button_pressed());
    EXPECT_FALSE(record.allow_ban);
    EXPECT_EQ(record.selected_map, Map::DAY);
    ASSERT_EQ(screen.map_grid().child_count(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // The index serves both as the map's enum value and as its place in MAP_NAMES, so a change
        // to the order of one must be made in the other.
        const QRVButtonBase& button = *screen.map_button(Map(i));
        EXPECT_EQ(button.text(), MultiplayerMenu::MAP_NAMES[size_t(i)]);
        // The size is a lower bound: the layout may stretch a button but not shrink it below
        // kMapButtonSize.
        EXPECT_GE(button.size().x, MultiplayerMenu::kMapButtonSize.x);
        EXPECT_GE(button.size().y, MultiplayerMenu::kMapButtonSize.y);
        EXPECT_EQ(tinted(button), i == 0);
    }
    EXPECT_EQ(record.p1_keybindings, MultiplayerGameData::get_default_p1_keybindings());
    EXPECT_EQ(record.p2_keybindings, MultiplayerGameData::get_default_p2_keybindings());
    EXPECT_GT(screenshot("two_player_menu"), 8u);
}

// Presses on the device buttons, in order: at most one player ends on the mouse.
TEST_F(TwoPlayerMenuTest, TheDeviceButtonsLeaveAtMostOnePlayerOnTheMouse) {
    struct Case {
        std::vector<std::string_view> presses;
        Device p1;
        Device p2;
    };
    // The middle rows show the mouse changing hands: after P2Mouse and then P1Mouse, player 1 has
    // the mouse and player 2 is back on KEYBOARD_2P. In the last two rows a player gives the mouse
    // up, and the other player's keyboard stays as it was.
    const Case cases[] = {
        {{"P1Mouse"}, Device::MOUSE, Device::KEYBOARD_2P},
        {{"P2Mouse"}, Device::KEYBOARD_1P, Device::MOUSE},
        {{"P2Mouse", "P1Mouse"}, Device::MOUSE, Device::KEYBOARD_2P},
        {{"P1Mouse", "P2Mouse"}, Device::KEYBOARD_1P, Device::MOUSE},
        {{"P1Mouse", "P1Keyboard"}, Device::KEYBOARD_1P, Device::KEYBOARD_2P},
        {{"P2Mouse", "P2Keyboard"}, Device::KEYBOARD_1P, Device::KEYBOARD_2P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.presses));
        // A new menu for each case, because the rows count from the defaults: the row before may
        // have left a player on the mouse.
        MultiplayerMenu& screen = open_menu();
        for (std::string_view button : c.presses) {
            click(*find<Control>(button));
            settle();
        }
        EXPECT_EQ(screen.record().p1_control, c.p1);
        EXPECT_EQ(screen.record().p2_control, c.p2);
        // The tints are compared with the expected devices, not with the record, so a button that
        // lags behind the record fails here.
        EXPECT_EQ(tinted(screen.p1_mouse_button()), c.p1 == Device::MOUSE);
        EXPECT_EQ(tinted(screen.p1_keyboard_button()), c.p1 != Device::MOUSE);
        EXPECT_EQ(tinted(screen.p2_mouse_button()), c.p2 == Device::MOUSE);
        EXPECT_EQ(tinted(screen.p2_keyboard_button()), c.p2 != Device::MOUSE);
    }
}

// Names typed, bans ticked, a map chosen: the battle that starts holds that very record, on the
// shipped two-player day level in the front-lawn battle, whichever map was chosen.
TEST_F(TwoPlayerMenuTest, TheChoicesLandInTheRecordTheBattleReceives) {
    // DAY is already chosen when the menu opens, so it covers a click on the chosen map; ROOF
    // shows that a real change is carried over.
    for (Map map : {Map::DAY, Map::ROOF}) {
        SCOPED_TRACE(int(map));
        MultiplayerMenu& screen = open_menu();
        rename(screen.p1_name_input(), "Rosa");
        rename(screen.p2_name_input(), "Grim");
        click(screen.allow_ban_box());
        click(*screen.map_button(map));
        click(screen.p2_mouse_button());
        settle();
        EXPECT_TRUE(tinted(*screen.map_button(map)));
        // The address is taken while the menu is still open, since Start replaces the scene. It is
        // compared later to show that the battle gets this same object and not an equal copy.
        const MultiplayerGameData* chosen = &screen.record();
        click(*find<Control>("Start"));
        settle();
        run_frames(2);
        EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::MainGameFront));
        const auto* record = global().multiplayer_game_data_as<MultiplayerGameData>();
        ASSERT_EQ(record, chosen);
        EXPECT_EQ(record->player_1_name, "Rosa");
        EXPECT_EQ(record->player_2_name, "Grim");
        EXPECT_TRUE(record->allow_ban);
        EXPECT_EQ(record->selected_map, map);
        EXPECT_EQ(record->p2_control, Device::MOUSE);
        const auto* level = global().game_para_as<ResourceLevelData>();
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->card_mode, ConstLevelData::E_CardMode::MultiPlayer);
        auto* battle = dynamic_cast<MainGameManager*>(tree.current_scene());
        ASSERT_NE(battle, nullptr);
        // The card manager hands out the slot under a more general type, and the offsets can be
        // read only after the cast, so a slot of another kind fails the check below.
        auto* zombies = dynamic_cast<ZombieCardSlotNorm*>(battle->card_manager()->zombie_card_slot_norm());
        ASSERT_NE(zombies, nullptr);
        // Matching offsets show that the battle's zombie slot really took its values from the
        // record, beyond the record merely being present in Global.
        EXPECT_EQ(zombies->battle_offset_x(), record->zombie_battle_slot_offset_x);
        EXPECT_EQ(zombies->candidate_offset_x(), record->zombie_candidate_slot_offset_x);
    }
}

TEST_F(TwoPlayerMenuTest, BackReturnsToTheStartMenu) {
    open_menu();
    click(*find<Control>("Back"));
    settle();
    EXPECT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::StartMenu));
}

TEST_F(TwoPlayerMenuTest, KeyBindingsChangedAreBackToTheirDefaultsWhenTheMenuOpensAgain) {
    MultiplayerMenu& screen = open_menu();
    click(*find<Control>("Customize"));
    settle();
    ASSERT_NE(screen.keybind_dialog(), nullptr);
    click(*screen.keybind_dialog()->key_button("up"));
    key(SDLK_i);
    click(*dynamic_cast<Control*>(screen.keybind_dialog()->find_child("Close")));
    settle();
    // Shows that closing the dialog did store the change. Without this check the final comparison
    // would also pass if the binding had never been changed.
    EXPECT_EQ(screen.record().p1_keybindings.at("up"), SDLK_i);
    click(*find<Control>("Back"));
    settle();
    // The reference from the first menu is not used after Back; the reopened menu is reached
    // through its own.
    MultiplayerMenu& again = open_menu();
    EXPECT_EQ(again.record().p1_keybindings, MultiplayerGameData::get_default_p1_keybindings());
}

TEST(MultiplayerKeyNames, EveryKeyHasAName) {
    struct Case {
        int key;
        std::string name;
    };
    // Modifier names do not tell the side: left Shift reads "Shift" and right Ctrl reads "Ctrl". A
    // key without a name of its own falls back to "Key" and its number, which F13, just past the
    // named F12, and kNoKey both show; -1 gives "Key-1".
    const Case cases[] = {
        {SDLK_w, "W"},
        {SDLK_z, "Z"},
        {SDLK_0, "0"},
        {SDLK_9, "9"},
        {SDLK_SPACE, "Space"},
        {SDLK_RETURN, "Enter"},
        {SDLK_ESCAPE, "Esc"},
        {SDLK_TAB, "Tab"},
        {SDLK_BACKSPACE, "Backspace"},
        {SDLK_LSHIFT, "Shift"},
        {SDLK_RCTRL, "Ctrl"},
        {SDLK_LALT, "Alt"},
        {SDLK_UP, "↑"},
        {SDLK_DOWN, "↓"},
        {SDLK_LEFT, "←"},
        {SDLK_RIGHT, "→"},
        {SDLK_LEFTBRACKET, "["},
        {SDLK_SEMICOLON, ";"},
        {SDLK_BACKSLASH, "\\"},
        {SDLK_BACKQUOTE, "`"},
        {SDLK_F1, "F1"},
        {SDLK_F12, "F12"},
        {SDLK_CAPSLOCK, "CapsLock"},
        {SDLK_NUMLOCKCLEAR, "NumLock"},
        {SDLK_KP_0, "Num0"},
        {SDLK_KP_9, "Num9"},
        {SDLK_F13, "Key" + std::to_string(SDLK_F13)},
        {MultiplayerGameData::kNoKey, "Key-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(MultiplayerGameData::get_key_name(c.key), c.name);
    }
}

}  // namespace
}  // namespace lk::game::test
