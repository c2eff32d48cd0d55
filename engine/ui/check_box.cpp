#include "engine/ui/check_box.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_painter.h"

namespace lk {

CheckBox::CheckBox() : CheckBox("CheckBox") {}

CheckBox::CheckBox(std::string name) : BaseButton(std::move(name)) {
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

Vector2 CheckBox::get_minimum_size() const {
    const Vector2 t = text_.size();
    return {kBox + (t.x > 0.0 ? kGap + t.x : 0.0), std::max(kBox, t.y)};
}

void CheckBox::_draw(CanvasPainter& painter) const {
    const DrawMode mode = get_draw_mode();
    const float alpha = mode == DrawMode::Disabled ? 0.5f : 1.0f;
    const Rect2 box{{0.0, std::floor((size().y - kBox) / 2.0)}, {kBox, kBox}};
    const bool lit = mode == DrawMode::Hover || mode == DrawMode::HoverPressed;
    painter.draw_rect(box, lit ? Color{0.3f, 0.32f, 0.38f, alpha} : Color{0.2f, 0.21f, 0.25f, alpha});
    painter.draw_rect_outline(box, {0.85f, 0.85f, 0.9f, alpha}, 2.0);
    if (button_pressed())
        painter.draw_rect({box.position + Vector2{4, 4}, box.size - Vector2{8, 8}},
                          {0.55f, 0.85f, 0.4f, alpha});
    const Vector2 t = text_.size();
    painter.draw_text(text_, {kBox + kGap, std::floor((size().y - t.y) / 2.0)}, {1, 1, 1, alpha});
}

}  // namespace lk
