/*
 * Creates styled controls under a given parent and returns them for the caller to connect and
 * arrange. Each maker dereferences parent unchecked, so it must not be null, and the name becomes
 * the child's node name for later lookup.
 */
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

QRVButtonBase* MenuLook::button(Node* parent, std::string name, std::string text, Rect2 rect) {
    auto* button = parent->make_child<QRVButtonBase>(std::move(name), std::move(text));
    button->set_rect(rect);
    return button;
}

Panel* MenuLook::panel(Node* parent, std::string name, Rect2 rect) {
    auto* panel = parent->make_child<Panel>(std::move(name));
    UiLook::dress_panel(*panel);
    panel->set_rect(rect);
    return panel;
}

// Unlike text(), this centres both ways and sets no wrapping, so a long title needs a wide enough
// rect or a smaller font_size.
Label* MenuLook::title(Node* parent, std::string name, std::string text, Rect2 rect, int font_size) {
    auto* label = parent->make_child<Label>(std::move(name));
    UiLook::dress_title(*label, font_size);
    label->set_rect(rect);
    label->set_text(std::move(text));
    label->set_horizontal_alignment(HorizontalAlignment::Center);
    label->set_vertical_alignment(VerticalAlignment::Center);
    return label;
}

Label* MenuLook::text(Node* parent, std::string name, std::string text, Rect2 rect, int font_size) {
    auto* label = parent->make_child<Label>(std::move(name));
    UiLook::dress_text(*label, font_size);
    label->set_rect(rect);
    label->set_text(std::move(text));
    label->set_autowrap(true);
    return label;
}

}  // namespace lk::game
