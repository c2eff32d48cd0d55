/*
 * Draws a push button from a StyleBox per state, an icon and a text, and works out the least size
 * that holds them. The setters for text, icon, font size and style end in update_minimum_size(),
 * so the layout follows the content. get_minimum_size() and _draw() add up the content width by
 * the same rule, so a change to one belongs in the other too.
 */
#include "engine/ui/button.h"

#include <algorithm>

#include "engine/render/canvas_painter.h"

namespace lk {

Button::Button() : Button("Button") {}

Button::Button(std::string name) : BaseButton(std::move(name)) {
    const Color edge{0.08f, 0.08f, 0.1f, 1.0f};
    styles_[int(DrawMode::Normal)] = StyleBox::flat({0.24f, 0.25f, 0.3f, 1.0f}, edge, 2.0, 6.0);
    styles_[int(DrawMode::Hover)] = StyleBox::flat({0.32f, 0.34f, 0.4f, 1.0f}, edge, 2.0, 6.0);
    styles_[int(DrawMode::Pressed)] = StyleBox::flat({0.16f, 0.17f, 0.2f, 1.0f}, edge, 2.0, 6.0);
    // This copies the Pressed style, so it has to come after that one is set.
    styles_[int(DrawMode::HoverPressed)] = styles_[int(DrawMode::Pressed)];
    styles_[int(DrawMode::Disabled)] = StyleBox::flat({0.2f, 0.2f, 0.22f, 0.6f}, edge, 2.0, 6.0);
}

void Button::set_text(std::string text) {
    text_.set_text(std::move(text));
    update_minimum_size();
}

void Button::set_icon(Ref<Texture2D> icon) {
    icon_ = std::move(icon);
    update_minimum_size();
}

void Button::set_font_size(int size) {
    text_.set_font_size(size);
    update_minimum_size();
}

const StyleBox& Button::style(DrawMode mode) const {
    return styles_[int(mode)];
}

// Setting Pressed also overwrites HoverPressed, so a separate HoverPressed style must be set after
// it.
void Button::set_style(DrawMode mode, StyleBox style) {
    styles_[int(mode)] = std::move(style);
    if (mode == DrawMode::Pressed)
        styles_[int(DrawMode::HoverPressed)] = styles_[int(mode)];
    update_minimum_size();
}

// The Normal style alone counts, so a change of state does not change the minimum. A 50 x 16 text
// with a 24 x 24 icon needs 50 + 24 + 4 = 78 by 24, plus the style's minimum.
Vector2 Button::get_minimum_size() const {
    Vector2 content = text_.size();
    if (icon_) {
        const Vector2 i = icon_->size();
        content.x += i.x + (text_.text().empty() ? 0.0 : kIconGap);
        content.y = std::max(content.y, i.y);
    }
    return content + style(DrawMode::Normal).minimum_size();
}

void Button::_draw(CanvasPainter& painter) const {
    const DrawMode mode = get_draw_mode();
    const StyleBox& s = style(mode);
    const Rect2 rect{{}, size()};
    if (!flat_)
        s.draw(painter, rect);
    const Rect2 inner = s.content_rect(rect);
    const Vector2 text_size = text_.size();
    double width = text_size.x;
    if (icon_)
        width += icon_->size().x + (text_.text().empty() ? 0.0 : kIconGap);
    // Content 78 wide in an inner width of 100 leaves 22, so centred it starts 11 in. Content that
    // is too wide leaves 0: it starts at the left edge under every alignment and runs over on the
    // right.
    const double free = std::max(0.0, inner.size.x - width);
    double x = inner.position.x + (alignment_ == HorizontalAlignment::Left     ? 0.0
                                   : alignment_ == HorizontalAlignment::Center ? std::floor(free / 2.0)
                                                                               : free);
    const Color tint = mode == DrawMode::Disabled ? Color{1, 1, 1, 0.5f} : Color{};
    if (icon_) {
        const Vector2 i = icon_->size();
        painter.draw_texture(*icon_, {x, inner.position.y + std::floor((inner.size.y - i.y) / 2.0)}, tint);
        x += i.x + kIconGap;
    }
    painter.draw_text(text_, {x, inner.position.y + std::floor((inner.size.y - text_size.y) / 2.0)},
                      font_color_ * tint);
}

bool Button::set_property(std::string_view name, const Variant& value) {
    if (name == "text" && value.get_string()) {
        set_text(*value.get_string());
        return true;
    }
    return BaseButton::set_property(name, value);
}

Variant Button::get_property(std::string_view name) const {
    if (name == "text")
        return text_.text();
    return BaseButton::get_property(name);
}

}  // namespace lk
