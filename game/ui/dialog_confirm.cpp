/*
 * Asks a yes-or-no question and reports the answer through one of two signals. Both buttons lead
 * to answer, which waits briefly before the dialog closes and the signal goes out.
 */
#include "game/ui/dialog_confirm.h"

#include "game/ui/ui_look.h"

namespace lk::game {

DialogConfirm::DialogConfirm(std::string name) : ModalFrame(std::move(name), kPanelSize) {
    constexpr double kMargin = 32.0;
    message_ = panel().make_child<Label>("Message");
    UiLook::dress_text(*message_);
    message_->set_autowrap(true);
    message_->set_horizontal_alignment(HorizontalAlignment::Center);
    message_->set_rect({{kMargin, 34.0}, {kPanelSize.x - 2.0 * kMargin, 100.0}});
    confirm_button_ = panel().make_child<QRVButtonBase>("ConfirmButton", "确定");
    confirm_button_->set_rect({{60.0, kPanelSize.y - 66.0}, {130.0, 42.0}});
    confirm_button_->pressed.connect(this, [this] { answer(true); });
    cancel_button_ = panel().make_child<QRVButtonBase>("CancelButton", "取消");
    // 190 is the button's width of 130 plus 60, which mirrors the confirm button's left margin.
    cancel_button_->set_rect({{kPanelSize.x - 190.0, kPanelSize.y - 66.0}, {130.0, 42.0}});
    cancel_button_->pressed.connect(this, [this] { answer(false); });
}

void DialogConfirm::show_confirm(std::string message) {
    message_->set_text(std::move(message));
    answering_ = false;
    set_shown(true);
}

void DialogConfirm::answer(bool yes) {
    // A second press during the delay is dropped, so one question gives one signal.
    if (answering_ || !is_shown())
        return;
    answering_ = true;
    run(answer_after_delay(yes));
}

Task DialogConfirm::answer_after_delay(bool yes) {
    co_await wait(kDelaySeconds, Clock::Scaled);
    // The state is reset and the dialog hidden before the signal, so a handler can call
    // show_confirm for a next question and it stays shown.
    answering_ = false;
    set_shown(false);
    if (yes)
        confirmed.emit();
    else
        cancelled.emit();
}

}  // namespace lk::game
