/*
 * Keeps a laid-out paragraph in step with the control and draws it as one block. Changes to text,
 * font size or wrapping go to the paragraph first and then announce a new minimum size, which is
 * read from the paragraph's size. With autowrap, the control's width also feeds back into the
 * layout on each resize.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/render/canvas_painter.h"

namespace lk {

Label::Label() : Label("Label") {}

Label::Label(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
}

void Label::set_text(std::string text) {
    text_.set_text(std::move(text));
    update_minimum_size();
}

void Label::set_font_size(int size) {
    text_.set_font_size(size);
    update_minimum_size();
}

void Label::set_autowrap(bool wrap) {
    autowrap_ = wrap;
    text_.set_wrap_width(wrap ? size().x : 0.0);
    update_minimum_size();
}

void Label::_resized() {
    // A change of height alone stops here, so the minimum size announced for a new width doesn't
    // set off another round.
    if (autowrap_ && text_.wrap_width() != size().x) {
        text_.set_wrap_width(size().x);
        update_minimum_size();
    }
}

Vector2 Label::get_minimum_size() const {
    const Vector2 s = text_.size();
    // A wrapped label takes any width; its height follows.
    return autowrap_ ? Vector2{0.0, s.y} : s;
}

void Label::_draw(CanvasPainter& painter) const {
    const Vector2 box = text_.size();
    const double free_x = size().x - box.x, free_y = size().y - box.y;
    double x = 0.0, y = 0.0;
    // A wrapped block stays at x = 0. Otherwise a free width of 15 centres at 7, floored to a
    // whole number; text wider than the control gives a negative offset and sticks out.
    if (!autowrap_) {
        if (text_.alignment() == HorizontalAlignment::Center)
            x = std::floor(free_x / 2.0);
        else if (text_.alignment() == HorizontalAlignment::Right)
            x = free_x;
    }
    if (vertical_ == VerticalAlignment::Center)
        y = std::floor(free_y / 2.0);
    else if (vertical_ == VerticalAlignment::Bottom)
        y = free_y;
    painter.draw_text(text_, {x, y}, font_color_);
}

bool Label::set_property(std::string_view name, const Variant& value) {
    // A value of the wrong type fails this test and goes on to Control, leaving the text as it
    // was.
    if (name == "text" && value.get_string()) {
        set_text(*value.get_string());
    } else if (name == "font_color" && value.get_color()) {
        font_color_ = *value.get_color();
    } else {
        return Control::set_property(name, value);
    }
    return true;
}

Variant Label::get_property(std::string_view name) const {
    if (name == "text")
        return text_.text();
    if (name == "font_color")
        return font_color_;
    return Control::get_property(name);
}

}  // namespace lk
