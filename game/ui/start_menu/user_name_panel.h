#pragma once
// UserNamePanel: the shared body of the create and rename panels of the profile panel: a title, a
// one-line field (typed text, Chinese included, arrives through the platform's text input), OK and
// Cancel, and the panel's own "DialogError". OK (or Enter in the field) hands the text to submit(): an
// empty answer clears the field and hides the panel, any other is shown in the error dialog. Cancel (or
// Escape) clears the field and hides the panel. Showing the panel gives the field the keyboard focus;
// while shown it is modal, so the profile panel under it hears nothing.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/line_edit.h"
#include "engine/ui/panel.h"
#include "game/ui/dialog_error.h"

namespace lk::game {

class UserNamePanel : public Panel {
  public:
    UserNamePanel(std::string name, std::string title);

    LineEdit* line_edit() const { return line_edit_; }
    DialogError* dialog_error() const { return dialog_error_; }

    void _on_ok_pressed();
    void _on_cancel_pressed();
    void open();

    void _gui_input(InputEvent& event) override;

  protected:
    // The profile service's answer for the text: "" on success, else the message to show.
    virtual std::string submit(const std::string& text) = 0;

  private:
    void close();

    LineEdit* line_edit_;
    DialogError* dialog_error_;
};

}  // namespace lk::game
