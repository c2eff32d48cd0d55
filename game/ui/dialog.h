#pragma once
// Dialog: a modal panel (ModalFrame) that appears and disappears 0.1 s after it is asked to, on a wait
// that runs on while the game is paused, so the press of the button that asked shows first. When asked
// again within the 0.1 s, the last request wins. Escape closes it as its close button does.
#include "engine/time/task.h"
#include "game/ui/modal_frame.h"

namespace lk::game {

class Dialog : public ModalFrame {
  public:
    static constexpr double kDelaySeconds = 0.1;
    static constexpr Vector2 kPanelSize{400.0, 230.0};

    explicit Dialog(std::string name = "Dialog", Vector2 panel_size = kPanelSize);

    // Shows the dialog after 0.1 s.
    void appear_dialog();
    // Hides it after 0.1 s; the close buttons of the scenes call it.
    void _on_button_pressed();

  protected:
    void _on_escape() override { _on_button_pressed(); }

  private:
    Task change_after_delay(bool shown, int request);

    int request_ = 0;
};

}  // namespace lk::game
