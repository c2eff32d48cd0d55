/*
 * Draws a fixed-size box with a text to its right, and reports the least size that holds both. The
 * tick is the pressed state of BaseButton, read afresh on every draw, so nothing here stores it.
 * _draw() tries the picture for the current state, then the plain one, then draws the square
 * itself.
 */
#include "engine/ui/check_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_painter.h"

namespace lk {

CheckBox::CheckBox() : CheckBox("CheckBox") {}

CheckBox::CheckBox(std::string name) : BaseButton(std::move(name)) {
    // Toggle mode makes the pressed state last after the click, which is what the tick shows.
    set_toggle_mode(true);
}

void CheckBox::set_text(std::string text) {
    text_.set_text(std::move(text));
    update_minimum_size();
}

void CheckBox::set_font_size(int size) {
    text_.set_font_size(size);
    update_minimum_size();
}

// A 40 x 20 text gives 18 + 6 + 40 = 64 by 20; with no text width the gap drops out and the width
// is 18.
Vector2 CheckBox::get_minimum_size() const {
    const Vector2 t = text_.size();
    return {kBox + (t.x > 0.0 ? kGap + t.x : 0.0), std::max(kBox, t.y)};
}

// Returns null when the slot for this state is empty; the caller handles the fallback.
const Texture2D* CheckBox::box_picture(DrawMode mode) const {
    const bool on = button_pressed();
    const Ref<Texture2D>* state = &(on ? pictures_.checked : pictures_.unchecked);
    if (mode == DrawMode::Disabled)
        state = &(on ? pictures_.checked_disabled : pictures_.unchecked_disabled);
    else if (mode == DrawMode::Hover || mode == DrawMode::HoverPressed)
        state = &(on ? pictures_.checked_hover : pictures_.unchecked_hover);
    return state->get();
}

void CheckBox::_draw(CanvasPainter& painter) const {
    const DrawMode mode = get_draw_mode();
    const Rect2 box{{0.0, std::floor((size().y - kBox) / 2.0)}, {kBox, kBox}};
    const Texture2D* picture = box_picture(mode);
    // A disabled picture shows its own dimming; anything else fades when disabled.
    const float alpha = mode == DrawMode::Disabled && !picture ? 0.5f : 1.0f;
    if (!picture)
        picture = box_picture(DrawMode::Normal);
    if (picture) {
        painter.draw_texture_rect(*picture, box, {{}, picture->size()}, false, false, {1, 1, 1, alpha});
    } else {
        const bool lit = mode == DrawMode::Hover || mode == DrawMode::HoverPressed;
        painter.draw_rect(box, lit ? Color{0.3f, 0.32f, 0.38f, alpha} : Color{0.2f, 0.21f, 0.25f, alpha});
        painter.draw_rect_outline(box, {0.85f, 0.85f, 0.9f, alpha}, 2.0);
        // The tick is inset by 4 on each side, so 18 - 8 leaves a 10 x 10 square inside the
        // outline.
        if (button_pressed())
            painter.draw_rect({box.position + Vector2{4, 4}, box.size - Vector2{8, 8}},
                              {0.55f, 0.85f, 0.4f, alpha});
    }
    const Vector2 t = text_.size();
    Color text = font_color_;
    text.a *= mode == DrawMode::Disabled ? 0.5f : 1.0f;
    painter.draw_text(text_, {kBox + kGap, std::floor((size().y - t.y) / 2.0)}, text);
}

}  // namespace lk
