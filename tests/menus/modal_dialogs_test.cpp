// The dialogs and panels of the screens around the battle, each opened as a player opens it: while one
// is open, a click on any button of the screen under it, and the keys Return and Escape, reach nothing
// under it.
#include <gtest/gtest.h>

#include <functional>

#include "game/ui/start_menu/one_user_button.h"
#include "support/buttons_under_modal.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

class ModalDialogsTest : public MenusTest {
  protected:
    void SetUp() override {
        MenusTest::SetUp();
        make_profiles({"anna", "bob"});
    }
    Control& control(std::string_view path) {
        auto* c = find<Control>(path);
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // The modals of the screen shown now.
    std::vector<const Node*> shown_modals() const {
        std::vector<const Node*> shown;
        for (const Node* node : tree.get_nodes_in_group(Control::kModalGroup)) {
            if (static_cast<const Control*>(node)->is_visible_in_tree())
                shown.push_back(node);
        }
        return shown;
    }
};

struct ModalCase {
    std::string name;
    MainScenes screen;
    std::vector<std::string> clicks;  // what the player clicks, in turn, to open it
    std::string modal;                // its path in the screen
};

TEST_F(ModalDialogsTest, NothingUnderAnOpenDialogHearsAClickOrAKey) {
    const std::string user = "User/Frame/";
    const ModalCase cases[] = {
        {"options", MainScenes::StartMenu, {"OptionButton1"}, "StartMenuOptionDialog"},
        {"help", MainScenes::StartMenu, {"OptionButton2"}, "Dialog_Help"},
        {"profiles", MainScenes::StartMenu, {"wood_sign/ButtonUpdateUser"}, "User"},
        {"create a profile",
         MainScenes::StartMenu,
         {"wood_sign/ButtonUpdateUser", user + "ScrollContainer/List/CreateButton"},
         "User/PanelCreateNewUser"},
        {"rename a profile",
         MainScenes::StartMenu,
         {"wood_sign/ButtonUpdateUser", user + "Rename"},
         "User/PanleRenameUser"},
        {"the name is refused",
         MainScenes::StartMenu,
         {"wood_sign/ButtonUpdateUser", user + "Rename", "User/PanleRenameUser/OK"},
         "User/PanleRenameUser/DialogError"},
        {"custom levels' help", MainScenes::ChooseLevelCustom, {"HelpButton"}, "Help"},
        // Last: Return may answer it.
        {"delete a profile",
         MainScenes::StartMenu,
         {"wood_sign/ButtonUpdateUser", user + "Delete"},
         "User/DialogConfirmDel"},
    };
    for (const ModalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Node* screen = open(c.screen);
        for (const std::string& path : c.clicks) {
            click(control(path));
            settle();
        }
        Control& modal = control(c.modal);
        ASSERT_TRUE(modal.is_visible_in_tree());
        ASSERT_EQ(gui.modal(), &modal);
        const std::vector<const Node*> modals = shown_modals();
        lk::test::ButtonsUnderModal under(*tree.current_scene(), modal, gui);
        ASSERT_GT(under.buttons().size(), 3u);
        for (lk::test::ButtonsUnderModal::Under& button : under.buttons()) {
            SCOPED_TRACE(button.path);
            click(button.at);
            settle();
            EXPECT_EQ(button.heard, 0);
            ASSERT_EQ(tree.current_scene(), screen) << "no other screen opens";
            EXPECT_FALSE(tree.quit_requested());
            EXPECT_EQ(shown_modals(), modals) << "no dialog opens or closes";
        }
        EXPECT_EQ(users().all_user_name(), (std::vector<std::string>{"anna", "bob"}));
        // The keys work the dialog (Return may press its OK, Escape close it) and nothing under it.
        for (SDL_Keycode code : {SDLK_RETURN, SDLK_SPACE, SDLK_DOWN, SDLK_ESCAPE}) {
            key(code);
            settle();
        }
        for (const lk::test::ButtonsUnderModal::Under& button : under.buttons())
            EXPECT_EQ(button.heard, 0) << button.path << " heard a key";
        ASSERT_EQ(tree.current_scene(), screen);
        EXPECT_FALSE(tree.quit_requested());
    }
}

// The profile panel's selection moves with Up and Down while it has the keyboard, but not while its
// create panel is open over it.
TEST_F(ModalDialogsTest, TheProfilePanelUnderItsCreatePanelKeepsItsSelection) {
    open(MainScenes::StartMenu);
    click(control("wood_sign/ButtonUpdateUser"));
    settle();
    auto& first = static_cast<OneUserButton&>(*control("User/Frame/ScrollContainer/List").child(0));
    ASSERT_TRUE(first.is_choosed());
    click(control("User/Frame/ScrollContainer/List/CreateButton"));
    settle();
    ASSERT_TRUE(control("User/PanelCreateNewUser").visible());
    key(SDLK_DOWN);
    key(SDLK_RETURN);
    settle();
    EXPECT_TRUE(first.is_choosed()) << "the panel under the create panel heard Down";
    EXPECT_TRUE(control("User").visible()) << "nor did Return press its OK";
}

}  // namespace
}  // namespace lk::game::test
