/*
 * Chooses a picture from the button's draw mode and paints it, falling back to the normal picture
 * when the state has none. The normal picture alone sets the minimum size, so layout does not jump
 * as the state changes. Properties load pictures by resource name into the same slots.
 */
#include "engine/ui/texture_button.h"

#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"

namespace lk {

void TextureButton::set_texture(State state, Ref<Texture2D> texture) {
    textures_[int(state)] = std::move(texture);
    // The other pictures have no part in the minimum size, so replacing them needs no new layout.
    if (state == State::Normal)
        update_minimum_size();
}

void TextureButton::set_texture(State state, std::string_view resource_name) {
    // An empty name clears the slot without asking the library.
    set_texture(state,
                resource_name.empty() ? Ref<Texture2D>() : TextureLibrary::singleton().load(resource_name));
}

void TextureButton::set_ignore_texture_size(bool ignore) {
    ignore_texture_size_ = ignore;
    update_minimum_size();
}

Vector2 TextureButton::get_minimum_size() const {
    const Ref<Texture2D>& normal = textures_[int(State::Normal)];
    // Zero when the size is ignored or no normal picture is set.
    return ignore_texture_size_ || !normal ? Vector2{} : normal->size();
}

const Texture2D* TextureButton::shown() const {
    State state = State::Normal;
    switch (get_draw_mode()) {
        case DrawMode::Disabled:
            state = State::Disabled;
            break;
        case DrawMode::Pressed:
        case DrawMode::HoverPressed:
            state = State::Pressed;
            break;
        case DrawMode::Hover:
            state = State::Hover;
            break;
        case DrawMode::Normal:
            break;
    }
    const Texture2D* t = textures_[int(state)].get();
    // May still be null when the normal slot is empty too; _draw then paints nothing.
    return t ? t : textures_[int(State::Normal)].get();
}

void TextureButton::_draw(CanvasPainter& painter) const {
    const Texture2D* t = shown();
    if (!t)
        return;
    // Without stretching, the picture keeps its own size at the top left, even if the button has
    // been laid out larger.
    const Rect2 dst = ignore_texture_size_ ? Rect2{{}, size()} : Rect2{{}, t->size()};
    painter.draw_texture_rect(*t, dst, {{}, t->size()}, flip_h_, flip_v_);
}

bool TextureButton::set_property(std::string_view name, const Variant& value) {
    static constexpr std::pair<std::string_view, State> kNames[] = {{"texture_normal", State::Normal},
                                                                    {"texture_pressed", State::Pressed},
                                                                    {"texture_hover", State::Hover},
                                                                    {"texture_disabled", State::Disabled}};
    for (const auto& [key, state] : kNames) {
        if (name == key && value.get_string()) {
            set_texture(state, std::string_view(*value.get_string()));
            return true;
        }
    }
    return BaseButton::set_property(name, value);
}

}  // namespace lk
