/*
 * Draws one picture in the control's rectangle, with the stretch mode deciding which part of the
 * picture is read and where it lands. Modes change either the target or the source rectangle, and
 * a single draw call at the end applies the flips.
 */
#include "engine/ui/texture_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"

namespace lk {

TextureRect::TextureRect() : TextureRect("TextureRect") {}

TextureRect::TextureRect(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

void TextureRect::set_texture(Ref<Texture2D> texture) {
    texture_ = std::move(texture);
    update_minimum_size();
}

void TextureRect::set_texture(std::string_view resource_name) {
    set_texture(resource_name.empty() ? Ref<Texture2D>() : TextureLibrary::singleton().load(resource_name));
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
}

Vector2 TextureRect::get_minimum_size() const {
    // Expanding drops the picture's claim on layout, so the control may become smaller than the
    // picture.
    return texture_ && !expand_ ? texture_->size() : Vector2{};
}

void TextureRect::_draw(CanvasPainter& painter) const {
    if (!texture_)
        return;
    const Vector2 t = texture_->size(), s = size();
    Rect2 src{{}, t};
    Rect2 dst{{}, s};
    switch (stretch_) {
        case Stretch::Scale:
            break;
        case Stretch::Keep:
            dst = {{}, t};
            break;
        case Stretch::KeepCentered:
            // Rounded down to whole units; the offset is negative when the picture is larger than
            // the control.
            dst = {{std::floor((s.x - t.x) / 2.0), std::floor((s.y - t.y) / 2.0)}, t};
            break;
        case Stretch::KeepAspect:
        case Stretch::KeepAspectCentered: {
            // The smaller ratio makes both sides fit: a 50 by 50 picture in 200 by 100 gets k = 2
            // and is drawn 100 by 100, at x = 50 when centred.
            const double k = std::min(s.x / t.x, s.y / t.y);
            const Vector2 fit = t * k;
            dst = {stretch_ == Stretch::KeepAspect ? Vector2{} : (s - fit) * 0.5, fit};
            break;
        }
        case Stretch::KeepAspectCovered: {
            // Fills the rectangle, cutting the picture's overflow equally on both sides.
            const double k = std::max(s.x / t.x, s.y / t.y);
            // Converts the control's size into picture units. For the same 50 by 50 picture in 200
            // by 100, k = 4 reads a 50 by 25 strip starting at y = 12.5.
            const Vector2 shown = s / k;
            src = {(t - shown) * 0.5, shown};
            break;
        }
    }
    painter.draw_texture_rect(*texture_, dst, src, flip_h_, flip_v_);
}

bool TextureRect::set_property(std::string_view name, const Variant& value) {
    if (name == "texture" && value.get_string()) {
        set_texture(std::string_view(*value.get_string()));
        return true;
    }
    return Control::set_property(name, value);
}

Variant TextureRect::get_property(std::string_view name) const {
    // Gives the texture's name, or an empty string without one; setting an empty string clears the
    // picture.
    if (name == "texture")
        return texture_ ? texture_->name() : std::string();
    return Control::get_property(name);
}

}  // namespace lk
