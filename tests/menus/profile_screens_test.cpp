// The profile panel driven as a player drives it: clicks on its buttons, names typed into its fields,
// Enter, Escape and the arrow keys; every message the player sees is UserManager's.
#include <gtest/gtest.h>

#include "engine/io/paths.h"
#include "game/start_menu/wood_sign.h"
#include "game/ui/start_menu/user.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

// Drives the profile panel of the start menu through clicks, typed text and keys, then checks the
// panel's own nodes and the profile service returned by users(). Every test but the first-launch
// one makes its profiles first with make_profiles, which leaves the first name current unless told
// otherwise. A test then shows the panel, selects a profile by its button and presses a button of
// the frame. Dialogs are given time with settle() before they are checked. The panel and the
// profile buttons are looked up afresh at each use, because creating, renaming and deleting change
// the list.
class ProfileScreensTest : public MenusTest {
  protected:
    // Dereferences the result at once, so the start menu has to be open before the first call.
    User& panel() { return *find<User>("User"); }
    // Searches by the name shown on the button and gives nullptr when no button has it. Callers
    // dereference the result directly, so they may ask only for a listed name.
    OneUserButton* button_of(std::string_view name) {
        for (OneUserButton* b : panel().all_user_button())
            if (b->user_name_on_curr_button() == name)
                return b;
        return nullptr;
    }
    // Keeps the order of the buttons, so comparing with a vector checks the order of the profiles
    // as well as their names.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (OneUserButton* b : panel().all_user_button())
            names.push_back(b->user_name_on_curr_button());
        return names;
    }
    void press(std::string_view button) {
        // Meant for nodes directly under Frame; CreateButton lies deeper, in the scrolled list,
        // and is clicked by its full path. There is no settle() here, so a caller that expects a
        // dialog must add it.
        click(*panel().get_node_as<Control>("Frame/" + std::string(button)));
    }
    // Opens the create panel, types the name and presses its OK.
    void create(const std::string& name) {
        click(*panel().get_node_as<Control>("Frame/ScrollContainer/List/CreateButton"));
        // No click on the field comes first: the text relies on the create panel giving its field
        // the focus when it opens.
        type(name);
        click(*panel().panel_create_new_user()->get_node_as<Control>("OK"));
        settle();
    }
    // Renames whichever profile is selected at the moment. The typed text must end up as the whole
    // new name: typing "bob" for bob has to be refused as unchanged, which "bobbob" would not be.
    void rename_selected(const std::string& name) {
        press("Rename");
        type(name);
        click(*panel().panle_rename_user()->get_node_as<Control>("OK"));
        settle();
    }
    // The scene is opened again on each call. The loop over refusals relies on this, as each round
    // ends with its error dialog still shown.
    void open_panel() {
        open(MainScenes::StartMenu);
        click(*find<Control>("wood_sign/ButtonUpdateUser"));
    }
};

TEST_F(ProfileScreensTest, FirstLaunchOpensThePanelWithItsCreatePanel) {
    open(MainScenes::StartMenu);
    EXPECT_TRUE(panel().visible());
    EXPECT_TRUE(panel().panel_create_new_user()->visible());
    EXPECT_TRUE(panel().panel_create_new_user()->line_edit()->has_focus()) << "typing goes straight in";
    type("  小明 ");
    key(SDLK_RETURN);
    settle();
    EXPECT_EQ(listed(), std::vector<std::string>{"小明"}) << "trimmed, and made by Enter";
    EXPECT_FALSE(panel().panel_create_new_user()->visible());
    EXPECT_FALSE(button_of("小明")->is_choosed()) << "a new profile is not selected";
    EXPECT_EQ(users().curr_user_name(), "");
    // Cancel is refused for two reasons in turn: first nothing is selected, then 小明 is selected
    // but no profile is current. Each reason has its own dialog.
    press("Cancel");
    settle();
    EXPECT_TRUE(panel().dialog_choose_null()->is_shown()) << "nothing selected yet";
    click(panel().dialog_choose_null()->close_button());
    settle();
    click(*button_of("小明"));
    press("Cancel");
    settle();
    EXPECT_TRUE(panel().dialog_create_user()->is_shown()) << "a profile must be made current first";
    EXPECT_TRUE(panel().visible());
    click(panel().dialog_create_user()->close_button());
    settle();
    press("OK");
    EXPECT_EQ(users().curr_user_name(), "小明");
    EXPECT_FALSE(panel().visible());
    EXPECT_NE(find<WoodSign>("wood_sign")->label()->text().find("小明"), std::string::npos);
}

// One pair of profiles serves every case. That works because a refused action changes nothing, so
// anna stays current and bob stays second; a case that got through would also upset the cases
// after it.
TEST_F(ProfileScreensTest, RefusalsShowTheServicesMessages) {
    make_profiles({"anna", "bob"});
    struct Case {
        std::string_view what;
        std::string_view select;  // the profile selected before acting
        std::string_view action;  // create, rename or delete
        std::string typed;
        std::string_view message;
    };
    const Case cases[] = {
        {"blank name", "anna", "create", "   ", "用户名不能为空"},
        {"taken name", "anna", "create", "bob", "用户已存在"},
        {"rename to blanks", "bob", "rename", "  ", "新用户名不能为空"},
        {"rename to itself", "bob", "rename", "bob", "新用户名不能与原用户名相同"},
        {"rename onto another", "bob", "rename", "anna", "新用户名已存在"},
        {"delete the current one", "anna", "delete", "", "不能删除当前登录用户"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_panel();
        click(*button_of(c.select));
        // The panel's own error dialog is the one for deletion. Creating and renaming report in
        // dialogs of their own sub-panels, so those branches replace the pointer.
        DialogError* error = panel().dialog_error();
        if (c.action == "create") {
            create(c.typed);
            error = panel().panel_create_new_user()->dialog_error();
        } else if (c.action == "rename") {
            rename_selected(c.typed);
            error = panel().panle_rename_user()->dialog_error();
        } else {
            press("Delete");
            settle();
            // Even the current profile gets the question first; the refusal comes only after the
            // player confirms.
            click(panel().dialog_confirm_del()->confirm_button());
            settle();
        }
        EXPECT_TRUE(error->is_shown());
        EXPECT_EQ(error->label().text(), c.message);
        EXPECT_EQ(listed(), (std::vector<std::string>{"anna", "bob"})) << "nothing changed";
    }
}

TEST_F(ProfileScreensTest, WithoutASelectionTheButtonsAskForOne) {
    // With false no profile is made current, so the panel opens by itself and has nothing
    // selected.
    make_profiles({"anna"}, false);
    open(MainScenes::StartMenu);
    for (std::string_view button : {"Rename", "OK", "Delete", "Cancel"}) {
        SCOPED_TRACE(button);
        press(button);
        settle();
        EXPECT_TRUE(panel().dialog_choose_null()->is_shown());
        EXPECT_FALSE(panel().panle_rename_user()->visible());
        EXPECT_FALSE(panel().dialog_confirm_del()->is_shown());
        // Closed in every round, so the next button has to show the dialog anew instead of passing
        // on the one left by the button before.
        click(panel().dialog_choose_null()->close_button());
        settle();
    }
    EXPECT_EQ(users().curr_user_name(), "");
}

TEST_F(ProfileScreensTest, DeleteAsksAndRemovesTheProfileWithItsFolder) {
    make_profiles({"anna", "bob", "carl"});
    // The path is taken while bob still exists, to have something to check on disk once the
    // profile is gone.
    const std::filesystem::path bob_folder = *users().user_folder("bob");
    ASSERT_TRUE(std::filesystem::exists(bob_folder));
    open_panel();
    click(*button_of("bob"));
    press("Delete");
    settle();
    ASSERT_TRUE(panel().dialog_confirm_del()->is_shown());
    EXPECT_EQ(panel().dialog_confirm_del()->message().text(),
              "确定要删除用户 \"bob\" 吗？\n该操作无法撤销！");
    click(panel().dialog_confirm_del()->cancel_button());
    settle();
    EXPECT_TRUE(users().has_user("bob")) << "cancel keeps it";
    // bob is not clicked again: the cancelled question must have left him selected.
    press("Delete");
    settle();
    click(panel().dialog_confirm_del()->confirm_button());
    settle();
    EXPECT_EQ(listed(), (std::vector<std::string>{"anna", "carl"}));
    EXPECT_FALSE(std::filesystem::exists(bob_folder));
    EXPECT_TRUE(button_of("anna")->is_choosed()) << "the current profile stays selected";
}

TEST_F(ProfileScreensTest, RenamingTheCurrentProfileKeepsItCurrent) {
    make_profiles({"anna", "bob"});
    open_panel();
    // No button is clicked before this, so the test also relies on the panel opening with the
    // current profile selected.
    rename_selected("安娜");
    EXPECT_EQ(users().curr_user_name(), "安娜");
    EXPECT_EQ(listed(), (std::vector<std::string>{"安娜", "bob"}));
    EXPECT_TRUE(std::filesystem::exists(*users().user_folder("安娜")));
    EXPECT_FALSE(panel().panle_rename_user()->visible());
    EXPECT_NE(find<WoodSign>("wood_sign")->label()->text().find("安娜"), std::string::npos);
}

TEST_F(ProfileScreensTest, OkSwitchesTheProfileAndLoadsItsProgress) {
    make_profiles({"anna", "bob"});
    // Sets anna's coins without saving them. Switching to bob must write the 120 and load bob's 0,
    // and switching back must read the 120 again.
    global().global_game_state().set_coin_value(120);
    open_panel();
    click(*button_of("bob"));
    EXPECT_TRUE(button_of("bob")->is_choosed());
    EXPECT_FALSE(button_of("anna")->is_choosed());
    press("OK");
    EXPECT_EQ(users().curr_user_name(), "bob");
    EXPECT_EQ(global().global_game_state().coin_value(), 0) << "bob's own progress";
    open_panel();
    click(*button_of("anna"));
    press("OK");
    EXPECT_EQ(global().global_game_state().coin_value(), 120) << "anna's progress was saved on leaving";
}

TEST_F(ProfileScreensTest, KeyboardMovesTheSelectionAndEscapeCloses) {
    make_profiles({"anna", "bob", "carl"});
    open_panel();
    // The arrow keys and Enter go to the node with the focus, so the panel itself must hold it.
    panel().grab_focus();
    key(SDLK_DOWN);
    EXPECT_TRUE(button_of("bob")->is_choosed());
    // Two steps up from bob: the first reaches anna, the second goes past the top to carl, the
    // last name.
    key(SDLK_UP);
    key(SDLK_UP);
    EXPECT_TRUE(button_of("carl")->is_choosed()) << "wraps around";
    key(SDLK_RETURN);
    EXPECT_EQ(users().curr_user_name(), "carl");
    open_panel();
    click(*panel().get_node_as<Control>("Frame/ScrollContainer/List/CreateButton"));
    type("dora");
    key(SDLK_ESCAPE);
    EXPECT_FALSE(panel().panel_create_new_user()->visible());
    EXPECT_EQ(panel().panel_create_new_user()->line_edit()->text(), "") << "cancel clears the field";
    EXPECT_FALSE(users().has_user("dora"));
}

TEST_F(ProfileScreensTest, TheListScrollsAndEndsWithTheCreateButton) {
    // The nine entries and the create button have to be taller than the visible part, or the wheel
    // would leave the scroll position at 0.
    make_profiles({"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9"});
    open_panel();
    Node* list = panel().get_node("Frame/ScrollContainer/List");
    EXPECT_EQ(list->child(list->child_count() - 1)->name(), "CreateButton");
    EXPECT_EQ(panel().all_user_button().size(), 9u);
    wheel_down(middle(*panel().scroll()));
    EXPECT_GT(panel().scroll()->scroll_vertical(), 0.0);
}

TEST_F(ProfileScreensTest, ThePanelWithThreeProfiles) {
    make_profiles({"小明", "anna", "Bob"});
    open(MainScenes::StartMenu);
    SoftwareRenderer out(800, 600);
    Canvas canvas;
    canvas.draw(tree, out);
    // Taken before the panel opens, at a point near the left edge that the panel must leave
    // uncovered. A red of 0.5 here has to fall below 0.4 afterwards; a red of 0 could never pass.
    const Color behind = out.pixel(30, 300);
    click(*find<Control>("wood_sign/ButtonUpdateUser"));
    EXPECT_GT(screenshot("profile_panel"), 8u);
    canvas.draw(tree, out);
    EXPECT_LT(out.pixel(30, 300).r, behind.r * 0.8f) << "the menu behind is dimmed";
}

}  // namespace
}  // namespace lk::game::test
