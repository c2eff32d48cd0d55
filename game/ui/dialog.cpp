/*
 * Shows or hides the panel through a delayed task, with a request counter that tells a waiting
 * task whether it is still current.
 */
#include "game/ui/dialog.h"

namespace lk::game {

Dialog::Dialog(std::string name, Vector2 panel_size) : ModalFrame(std::move(name), panel_size) {}

void Dialog::appear_dialog() {
    run(change_after_delay(true, ++request_));
}

void Dialog::_on_button_pressed() {
    run(change_after_delay(false, ++request_));
}

Task Dialog::change_after_delay(bool shown, int request) {
    co_await wait(kDelaySeconds, Clock::Scaled);
    // If appearing took number 1 and closing number 2, the first task wakes, finds 2 and does
    // nothing.
    if (request == request_)
        set_shown(shown);
}

}  // namespace lk::game
