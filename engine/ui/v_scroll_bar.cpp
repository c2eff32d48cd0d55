/*
 * Maps a Range's value to a grabber on a vertical track, and mouse input back to a value. Drawing
 * and hit testing both use grabber(), so what is seen and what is hit agree. A left press records
 * where the drag began, and later motion is measured from that point.
 */
#include "engine/ui/v_scroll_bar.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/canvas_painter.h"

namespace lk {

VScrollBar::VScrollBar() : VScrollBar("VScrollBar") {}

VScrollBar::VScrollBar(std::string name) : Range(std::move(name)) {
    set_step(0.0);
}

void VScrollBar::set_page(double page) {
    page_ = std::max(0.0, page);
}

double VScrollBar::travel() const {
    return std::max(0.0, size().y - grabber().size.y);
}

// On a bar 8 by 200 with a range of 0 to 300 and a page of 100, whole is 400 and the length 50; at
// ratio 0.5 the top sits at 75. An empty range fills the bar.
Rect2 VScrollBar::grabber() const {
    const double whole = max_value() - min_value() + page_;
    const double length = whole > 0.0 ? std::max(size().x * 2.0, size().y * page_ / whole) : size().y;
    const double span = std::max(0.0, size().y - length);
    return {{0.0, span * ratio()}, {size().x, std::min(length, size().y)}};
}

void VScrollBar::_gui_input(InputEvent& event) {
    if (const auto* mb = event.as<InputEventMouseButton>()) {
        if (mb->button == MouseButton::Left) {
            dragging_ = mb->pressed;
            if (mb->pressed) {
                const Rect2 g = grabber();
                if (!g.has_point(mb->position))  // a press on the track jumps there
                    set_ratio(travel() > 0.0 ? (mb->position.y - g.size.y / 2.0) / travel() : 0.0);
                drag_from_ = mb->position.y;
                // Read back after any jump, so the drag starts from the ratio that set_ratio left.
                drag_value_ = ratio();
            }
            event.accept();
        }
    } else if (const auto* mm = event.as<InputEventMouseMotion>()) {
        if (dragging_ && travel() > 0.0) {
            set_ratio(drag_value_ + (mm->position.y - drag_from_) / travel());
            event.accept();
        }
    }
}

void VScrollBar::_draw(CanvasPainter& painter) const {
    painter.draw_rect({{}, size()}, {0.0f, 0.0f, 0.0f, 0.3f});
    painter.draw_rect(grabber(), {0.8f, 0.8f, 0.85f, dragging_ || is_hovered() ? 1.0f : 0.7f});
}

}  // namespace lk
