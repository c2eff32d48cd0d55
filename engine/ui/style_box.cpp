/*
 * Builds and paints control backgrounds and works out the area left inside the padding. A texture
 * takes precedence: when one is set, the fill and border are not drawn.
 */
#include "engine/ui/style_box.h"

#include <algorithm>

#include "engine/render/canvas_painter.h"

namespace lk {

StyleBox StyleBox::flat(Color background, Color border, double border_width, double padding) {
    StyleBox s;
    s.background = background;
    s.border = border;
    s.border_width = border_width;
    s.padding = padding;
    return s;
}

StyleBox StyleBox::picture(Ref<Texture2D> texture, double padding) {
    StyleBox s;
    s.texture = std::move(texture);
    s.padding = padding;
    return s;
}

void StyleBox::draw(CanvasPainter& painter, const Rect2& rect) const {
    if (texture) {
        painter.draw_texture_rect(*texture, rect, {{}, texture->size()});
        return;
    }
    if (background.a > 0.0f)
        painter.draw_rect(rect, background);
    if (border.a > 0.0f && border_width > 0.0)
        painter.draw_rect_outline(rect, border, border_width);
}

Rect2 StyleBox::content_rect(const Rect2& rect) const {
    // Padding stops at half the size, so the result never turns negative for a small rectangle:
    // width 10 with padding 8 gives an inset of 5 and a width of 0.
    const Vector2 inset{std::min(padding, rect.size.x / 2.0), std::min(padding, rect.size.y / 2.0)};
    return {rect.position + inset, rect.size - inset * 2.0};
}

}  // namespace lk
