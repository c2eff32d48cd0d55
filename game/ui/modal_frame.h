#pragma once
// ModalFrame: what every dialog of the game stands on. It covers the whole canvas, dimmed, with a framed
// panel in its middle; while shown it is modal (it takes all mouse and key input: nothing below hears
// any) and keeps the keyboard (FocusRing, Escape) inside, while hidden it lets the mouse through. It keeps
// working while the game is paused. The focused control wears a FocusMark. Shown and hidden at once here;
// dialogs add their own delays.
#include "engine/ui/panel.h"
#include "game/ui/focus_mark.h"

namespace lk::game {

class ModalFrame : public Control {
  public:
    ModalFrame(std::string name, Vector2 panel_size);

    Panel& panel() const { return *panel_; }

    void _ready() override;
    bool is_shown() const { return visible(); }

    void _gui_input(InputEvent& event) override;
    void _draw(CanvasPainter& painter) const override;

  protected:
    // Shows the frame, stopping the mouse and focusing the panel's first control; or hides it.
    void set_shown(bool shown);
    // Escape on the open frame.
    virtual void _on_escape() {}

  private:
    Panel* panel_;
    FocusMark* focus_mark_;
};

}  // namespace lk::game
