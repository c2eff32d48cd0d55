#pragma once
// DialogConfirm: a modal question answered yes or no. show_confirm writes the message and shows the
// dialog at once; its confirm button ("确定") and cancel button ("取消", or Escape) wait 0.1 s (on
// through pauses), hide the dialog and then emit confirmed or cancelled. Each answer emits exactly one of
// the two; a second click while the first answer waits is ignored.
#include "engine/core/signal.h"
#include "engine/time/task.h"
#include "engine/ui/label.h"
#include "game/ui/modal_frame.h"
#include "game/ui/qrv_button_base.h"

namespace lk::game {

class DialogConfirm : public ModalFrame {
  public:
    static constexpr double kDelaySeconds = 0.1;
    static constexpr Vector2 kPanelSize{420.0, 220.0};

    explicit DialogConfirm(std::string name = "DialogConfirm");

    void show_confirm(std::string message);
    void hide_dialog() { set_shown(false); }

    Label& message() const { return *message_; }
    QRVButtonBase& confirm_button() const { return *confirm_button_; }
    QRVButtonBase& cancel_button() const { return *cancel_button_; }

    Signal<> confirmed;
    Signal<> cancelled;

  protected:
    void _on_escape() override { answer(false); }

  private:
    void answer(bool yes);
    Task answer_after_delay(bool yes);

    Label* message_;
    QRVButtonBase* confirm_button_;
    QRVButtonBase* cancel_button_;
    bool answering_ = false;
};

}  // namespace lk::game
