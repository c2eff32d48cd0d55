/*
 * Draws the stored points as one polyline and lets width, colour and closing be set by name,
 * handing what it does not take to Node2D.
 */
#include "engine/render/line_2d.h"

#include "engine/render/canvas_painter.h"

namespace lk {

void Line2D::_draw(CanvasPainter& painter) const {
    painter.draw_polyline(points_, color_, width_, closed_);
}

bool Line2D::set_property(std::string_view name, const Variant& value) {
    // A known name with a value of the wrong type also goes on to Node2D.
    if (name == "width" && value.is_number()) {
        set_width(value.to_real());
    } else if (name == "default_color" && value.get_color()) {
        color_ = *value.get_color();
    } else if (name == "closed" && value.get_bool()) {
        // Entered for false too: the test is whether the value holds a bool.
        closed_ = *value.get_bool();
    } else {
        return Node2D::set_property(name, value);
    }
    return true;
}

Variant Line2D::get_property(std::string_view name) const {
    if (name == "width")
        return width_;
    if (name == "default_color")
        return color_;
    if (name == "closed")
        return closed_;
    return Node2D::get_property(name);
}

}  // namespace lk
