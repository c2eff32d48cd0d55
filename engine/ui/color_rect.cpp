/*
 * Fills the control's whole rectangle with one colour and offers that colour as a property.
 */
#include "engine/ui/color_rect.h"

#include "engine/render/canvas_painter.h"

namespace lk {

void ColorRect::_draw(CanvasPainter& painter) const {
    painter.draw_rect({{}, size()}, color_);
}

bool ColorRect::set_property(std::string_view name, const Variant& value) {
    // A value that holds no colour goes on to Control and leaves color_ unchanged.
    if (name == "color" && value.get_color()) {
        color_ = *value.get_color();
        return true;
    }
    return Control::set_property(name, value);
}

Variant ColorRect::get_property(std::string_view name) const {
    if (name == "color")
        return color_;
    return Control::get_property(name);
}

}  // namespace lk
