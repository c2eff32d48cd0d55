/*
 * Sets up the slot and its icon, and turns a press into hiding the icon and then emitting the
 * signal; showing the icon again is left to users of item_texture().
 */
#include "game/garden/ui_item_button.h"

namespace lk::game {

UiItemButton::UiItemButton(std::string name, std::string_view icon) : TextureButton(std::move(name)) {
    set_texture(State::Normal, "assets/image/garden/tool_slot.svg");
    set_texture(State::Hover, "assets/image/garden/tool_slot_hover.svg");
    set_ignore_texture_size(true);
    set_size(kSize);
    item_texture_ = make_child<TextureRect>("ItemTexture");
    item_texture_->set_texture(icon);
    item_texture_->set_expand(true);
    // Centred in the slot: 6 + 52 + 6 = 64.
    item_texture_->set_rect({{6.0, 6.0}, {52.0, 52.0}});
    // Lets presses on the icon reach the button.
    item_texture_->set_mouse_filter(MouseFilter::Ignore);
    pressed.connect(this, [this] {
        item_texture_->set_visible(false);
        ui_item_button_signal.emit();
    });
}

}  // namespace lk::game
