/*
 * Lays out a title, a wrapped text and a centred close button once, all sized from the panel size
 * given to the constructor; afterwards update_text replaces only the text.
 */
#include "game/ui/dialog_error.h"

#include "game/ui/ui_look.h"

namespace lk::game {

DialogError::DialogError(std::string name, Vector2 panel_size) : Dialog(std::move(name), panel_size) {
    constexpr double kMargin = 32.0;
    const double width = panel_size.x - 2.0 * kMargin;
    title_ = panel().make_child<Label>("Title");
    UiLook::dress_title(*title_);
    title_->set_text(std::string(kTitle));
    title_->set_horizontal_alignment(HorizontalAlignment::Center);
    title_->set_rect({{kMargin, 22.0}, {width, 32.0}});
    label_ = panel().make_child<Label>("Label");
    UiLook::dress_text(*label_);
    label_->set_autowrap(true);
    label_->set_horizontal_alignment(HorizontalAlignment::Center);
    // The text ends 68 above the panel's bottom and the button starts 62 above it, which leaves a
    // gap of 6. A panel must be taller than 130 for the text to have any height.
    label_->set_rect({{kMargin, 62.0}, {width, panel_size.y - 130.0}});
    close_button_ = panel().make_child<QRVButtonBase>("Button", std::string(kCloseText));
    close_button_->set_rect({{(panel_size.x - 140.0) / 2.0, panel_size.y - 62.0}, {140.0, 42.0}});
    close_button_->pressed.connect(this, [this] { _on_button_pressed(); });
}

void DialogError::update_text(std::string text) {
    label_->set_text(std::move(text));
}

}  // namespace lk::game
