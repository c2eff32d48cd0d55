// The button base's press movement and keyboard use, and the dialogs' delays, modality and answers,
// driven by the mouse and keys at screen points.
#include <gtest/gtest.h>

#include "game/core/tree_pause_manager.h"
#include "game/ui/dialog_confirm.h"
#include "game/ui/dialog_error.h"
#include "game/ui/qrv_button_base.h"
#include "ui/ui_fixture.h"

namespace lk::game::test {

namespace {

class ButtonTest : public UiTest {
  protected:
    QRVButtonBase* make_button(Vector2 at = {100.0, 100.0}) {
        auto* button = layer()->make_child<QRVButtonBase>("Play", "开始");
        button->set_rect({at, {140.0, 42.0}});
        return button;
    }
};

TEST_F(ButtonTest, SinksWhileHeldAndSpringsBackFromWhereItFirstRested) {
    struct Case {
        const char* name;
        double held;         // seconds between press and release
        // A full sink is 2 units each way in a tenth of a second, so 0.05 seconds gives 2 * 0.05 /
        // 0.1 = 1, and 0.3 seconds stays at 2.
        Vector2 while_held;  // offset from rest just before the release
    };
    const Case cases[] = {
        {"held long", 0.3, {2.0, 2.0}},
        {"let go half way", 0.05, {1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QRVButtonBase* button = make_button();
        const Vector2 rest = button->position();
        press(middle(*button));
        run_for(c.held);
        EXPECT_NEAR(button->position().x - rest.x, c.while_held.x, 0.2);
        EXPECT_NEAR(button->position().y - rest.y, c.while_held.y, 0.2);
        release(middle(*button));
        run_for(0.11);
        // Compared exactly, unlike the sinking: the button must land on its stored resting place,
        // also when it was let go half way down.
        EXPECT_EQ(button->position(), rest);
        // The next case puts its button on the same spot, so this one must be gone.
        button->free_now();
    }
}

TEST_F(ButtonTest, KeepsTheRestingPositionOfItsFirstPress) {
    QRVButtonBase* button = make_button();
    click(*button);
    run_for(0.2);
    // The first press stored (100, 100) as the rest. A later move does not replace it: the second
    // click lands at (300, 300), yet the button springs back to (100, 100).
    button->set_position({300.0, 300.0});
    click(*button);
    run_for(0.2);
    EXPECT_EQ(button->position(), Vector2(100.0, 100.0));
}

TEST_F(ButtonTest, FocusedButtonIsPressedByEnterAndSpace) {
    QRVButtonBase* button = make_button();
    int presses = 0;
    button->pressed.connect([&] { ++presses; });
    button->grab_focus();
    // key() returns whether the key was taken; once focus is switched off below, Enter is refused
    // and the count stays at 2.
    EXPECT_TRUE(key(SDLK_RETURN));
    EXPECT_TRUE(key(SDLK_SPACE));
    EXPECT_EQ(presses, 2);
    button->set_focus_mode(Control::FocusMode::None);
    EXPECT_FALSE(key(SDLK_RETURN));
    EXPECT_EQ(presses, 2);
}

class DialogTest : public UiTest {};

TEST_F(DialogTest, AppearsAndHidesAfterATenthOfASecondEvenWhilePaused) {
    auto* dialog = layer()->make_child<DialogError>();
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    dialog->appear_dialog();
    // A second request inside the delay must neither cancel the first nor turn it round.
    dialog->appear_dialog();
    run_for(0.05);
    EXPECT_FALSE(dialog->is_shown());
    run_for(0.06);
    EXPECT_TRUE(dialog->is_shown());
    EXPECT_EQ(dialog->mouse_filter(), Control::MouseFilter::Stop);
    click(dialog->close_button());
    // Hiding is delayed too, so the dialog is still up right after the click.
    EXPECT_TRUE(dialog->is_shown());
    run_for(0.11);
    EXPECT_FALSE(dialog->is_shown());
    // A hidden dialog must let the mouse through, or it would go on blocking what lies below it.
    EXPECT_EQ(dialog->mouse_filter(), Control::MouseFilter::Ignore);
}

TEST_F(DialogTest, TheLastRequestWithinTheDelayWins) {
    auto* dialog = layer()->make_child<Dialog>();
    dialog->appear_dialog();
    run_for(0.2);
    dialog->_on_button_pressed();
    run_for(0.05);
    // The hide asked for 0.05 seconds earlier is still waiting and the dialog is still shown. Were
    // this request dropped for that reason, the dialog would vanish at 0.1.
    dialog->appear_dialog();
    run_for(0.2);
    EXPECT_TRUE(dialog->is_shown());
}

TEST_F(DialogTest, AnOpenDialogStopsTheMouseFromReachingWhatLiesBelow) {
    auto* below = layer()->make_child<QRVButtonBase>("Below", "下面");
    below->set_rect({{10.0, 10.0}, {100.0, 40.0}});
    int presses = 0;
    below->pressed.connect([&] { ++presses; });
    auto* dialog = layer()->make_child<DialogError>();
    // Shows that the button can be reached, so that the unchanged count later is owed to the
    // dialog.
    click(*below);
    EXPECT_EQ(presses, 1);
    dialog->appear_dialog();
    run_for(0.11);
    click(*below);
    EXPECT_EQ(presses, 1);
}

TEST_F(DialogTest, ErrorDialogClosesByItsButtonOrByTheKeyboard) {
    auto* dialog = layer()->make_child<DialogError>();
    dialog->update_text("存档损坏");
    EXPECT_EQ(dialog->label().text(), "存档损坏");
    for (SDL_Keycode code : {SDLK_RETURN, SDLK_ESCAPE}) {
        dialog->appear_dialog();
        run_for(0.11);
        ASSERT_TRUE(dialog->is_shown());
        // Enter works through this focus, which each opening has to set again.
        EXPECT_TRUE(dialog->close_button().has_focus());
        key(code);
        run_for(0.11);
        EXPECT_FALSE(dialog->is_shown()) << SDL_GetKeyName(code);
    }
}

TEST_F(DialogTest, ConfirmationAnswersOnceATenthOfASecondAfterTheClickWhenHidden) {
    struct Case {
        const char* name;
        bool by_key;
        bool yes;
    };
    const Case cases[] = {
        {"confirm clicked", false, true},
        {"cancel clicked", false, false},
        {"Enter on the focused confirm", true, true},
        {"Escape", true, false},
    };
    auto* dialog = layer()->make_child<DialogConfirm>();
    std::vector<std::string> answers;
    // The answer records whether the dialog was still up when the signal came, so an early signal
    // gives a different string and fails the comparison.
    dialog->confirmed.connect([&] { answers.push_back(dialog->is_shown() ? "yes while shown" : "yes"); });
    dialog->cancelled.connect([&] { answers.push_back(dialog->is_shown() ? "no while shown" : "no"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        dialog->show_confirm("确定吗？");
        // No wait here: show_confirm shows the dialog at once, whereas appear_dialog delays it.
        EXPECT_TRUE(dialog->is_shown());
        EXPECT_EQ(dialog->message().text(), "确定吗？");
        if (c.by_key) {
            key(c.yes ? SDLK_RETURN : SDLK_ESCAPE);
        } else {
            QRVButtonBase& button = c.yes ? dialog->confirm_button() : dialog->cancel_button();
            click(button);
            // The second click falls inside the delay and must not add a second answer.
            click(button);
        }
        // 0.07 seconds is too early and 0.07 + 0.04 = 0.11 is past the delay.
        run_for(0.07);
        EXPECT_TRUE(answers.empty());
        run_for(0.04);
        EXPECT_EQ(answers, std::vector<std::string>{c.yes ? "yes" : "no"});
    }
}

TEST_F(DialogTest, TabMovesTheFocusAlongTheDialogsButtons) {
    auto* dialog = layer()->make_child<DialogConfirm>();
    dialog->show_confirm("再来一次？");
    EXPECT_TRUE(dialog->confirm_button().has_focus());
    key(SDLK_TAB);
    EXPECT_TRUE(dialog->cancel_button().has_focus());
    key(SDLK_TAB);
    EXPECT_TRUE(dialog->confirm_button().has_focus());
    // With two buttons the focus wraps both ways: forward from cancel to confirm, and back from
    // confirm to cancel.
    key(SDLK_TAB, KeyModifiers{.shift = true});
    EXPECT_TRUE(dialog->cancel_button().has_focus());
    int cancels = 0;
    dialog->cancelled.connect([&] { ++cancels; });
    key(SDLK_SPACE);
    run_for(0.11);
    EXPECT_EQ(cancels, 1);
}

}  // namespace

}  // namespace lk::game::test
