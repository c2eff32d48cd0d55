/*
 * Switches a profile button between two sets of pictures as it is selected or deselected. It
 * changes only its own look and flag; keeping a single button selected is up to the caller.
 */
#include "game/ui/start_menu/one_user_button.h"

#include "engine/render/texture_library.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

constexpr std::string_view kNormal = "res://assets/image/ui/one_user_button.svg";
constexpr std::string_view kHover = "res://assets/image/ui/one_user_button_hover.svg";
constexpr std::string_view kChoosed = "res://assets/image/ui/on_choose_one_user_button.svg";

StyleBox look(std::string_view picture) {
    return StyleBox::picture(TextureLibrary::singleton().load(picture), 6);
}

}  // namespace

OneUserButton::OneUserButton() : Button("OneUserButton") {
    set_custom_minimum_size({0, kHeight});
    set_font_size(18);
    set_font_color(UiLook::kText);
    on_user_cancel_choosed();
}

void OneUserButton::set_button_user_name(std::string name) {
    // The text is set before the move, which would leave name without its content.
    set_text(name);
    user_name_on_curr_button_ = std::move(name);
}

void OneUserButton::on_user_be_choosed() {
    choosed_ = true;
    // Hover gets the same picture, so pointing at a selected button does not hide its state.
    // Pressed already has it from the constructor's on_user_cancel_choosed call.
    set_style(DrawMode::Normal, look(kChoosed));
    set_style(DrawMode::Hover, look(kChoosed));
}

void OneUserButton::on_user_cancel_choosed() {
    choosed_ = false;
    set_style(DrawMode::Normal, look(kNormal));
    set_style(DrawMode::Hover, look(kHover));
    set_style(DrawMode::Pressed, look(kChoosed));
}

}  // namespace lk::game
