/*
 * Reshapes the error dialog into a choice of restart or main menu and times its showing to the
 * zombies-won words. follow_words starts replace_words at most once, and that waits, hides the
 * words and shows the dialog. The words are held weakly and looked up again after the wait, since
 * they may be gone by then.
 */
#include "game/ui/game_over_dialog.h"

#include "engine/time/scene_tree.h"
#include "game/ui/main_game_leave.h"

namespace lk::game {

GameOverDialog::GameOverDialog(UIRemindWord& words) : DialogError("Dialog"), words_(&words) {
    title().set_text("游戏结束");
    update_text(std::string(kText));
    // The inherited close button becomes the restart button through its name, and moves left to
    // make room for the second one.
    close_button().set_name(std::string(QRVButtonBase::kRestartName));
    close_button().set_text("再来一次");
    close_button().set_position({40.0, kPanelSize.y - 62.0});
    auto* menu = panel().make_child<QRVButtonBase>("MainMenu", "主菜单");
    menu->set_rect({{kPanelSize.x - 180.0, kPanelSize.y - 62.0}, {140.0, 42.0}});
    menu->pressed.connect(this, [this] {
        if (tree())
            MainGameLeave::return_main_menu(*tree());
    });
}

void GameOverDialog::_ready() {
    DialogError::_ready();
    if (UIRemindWord* words = words_.get()) {
        words->zombies_won().visibility_changed.connect(this, [this] { follow_words(); });
        // Made as the words appear, it starts from them.
        follow_words();
    }
}

void GameOverDialog::follow_words() {
    UIRemindWord* words = words_.get();
    // The signal also comes when the words are hidden, so visibility is checked. The flag is set
    // before the wait begins and is not cleared here, so later showings start no second wait.
    if (words && words->zombies_won().visible() && !shown_for_loss_) {
        shown_for_loss_ = true;
        run(replace_words());
    }
}

Task GameOverDialog::replace_words() {
    co_await wait(kAfterWordsSeconds, Clock::Scaled);
    if (UIRemindWord* words = words_.get()) {
        words->zombies_won().set_visible(false);
        words->set_visible(false);
    }
    // Shown even if the words no longer exist.
    set_shown(true);
}

}  // namespace lk::game
