#include "game/ui/ui_look.h"

#include <string>

#include "engine/render/texture_library.h"

namespace lk::game {

void UiLook::dress_button(Button& button) {
    using Mode = BaseButton::DrawMode;
    TextureLibrary& pictures = TextureLibrary::singleton();
    constexpr double kPadding = 8.0;
    button.set_style(Mode::Normal,
                     StyleBox::picture(pictures.load("res://assets/image/ui/button_wood.svg"), kPadding));
    button.set_style(
        Mode::Hover,
        StyleBox::picture(pictures.load("res://assets/image/ui/button_wood_hover.svg"), kPadding));
    button.set_style(
        Mode::Pressed,
        StyleBox::picture(pictures.load("res://assets/image/ui/button_wood_pressed.svg"), kPadding));
    button.set_style(
        Mode::Disabled,
        StyleBox::picture(pictures.load("res://assets/image/ui/button_wood_disabled.svg"), kPadding));
    button.set_font_size(kButtonFontSize);
    button.set_font_color(kPaper);
}

void UiLook::dress_check_box(CheckBox& box, int font_size) {
    TextureLibrary& pictures = TextureLibrary::singleton();
    const auto picture = [&](const char* name) {
        return pictures.load(std::string("res://assets/image/ui/check_box_wood") + name + ".svg");
    };
    box.set_box_pictures({picture(""), picture("_checked"), picture("_hover"), picture("_checked_hover"),
                          picture("_disabled"), picture("_checked_disabled")});
    box.set_font_size(font_size);
    box.set_font_color(kText);
}

void UiLook::dress_slider(HSlider& slider) {
    TextureLibrary& pictures = TextureLibrary::singleton();
    slider.set_pictures({pictures.load("res://assets/image/ui/slider_track.svg"),
                         pictures.load("res://assets/image/ui/slider_fill.svg"),
                         pictures.load("res://assets/image/ui/slider_grabber.svg"),
                         pictures.load("res://assets/image/ui/slider_grabber_hover.svg"), 10.0});
}

void UiLook::dress_panel(Panel& panel) {
    panel.set_style(
        StyleBox::picture(TextureLibrary::singleton().load("res://assets/image/ui/dialog_panel.svg"), 24.0));
}

void UiLook::dress_text(Label& label, int font_size) {
    label.set_font_size(font_size);
    label.set_font_color(kText);
}

void UiLook::dress_title(Label& label, int font_size) {
    label.set_font_size(font_size);
    label.set_font_color(kSunLight);
    label.set_outline_size(2);
    label.set_outline_color(kInk);
}

}  // namespace lk::game
