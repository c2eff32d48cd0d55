#pragma once
// Label: text in a rectangle, aligned horizontally and vertically, wrapped to the width with autowrap
// (then the minimum height follows the lines). Chinese text is fine. Labels let the mouse through by
// default.
#include <string>

#include "engine/render/text_paragraph.h"
#include "engine/ui/control.h"

namespace lk {

class Label : public Control {
  public:
    Label();
    explicit Label(std::string name);

    const std::string& text() const { return text_.text(); }
    void set_text(std::string text);
    int font_size() const { return text_.font_size(); }
    void set_font_size(int size);
    Color font_color() const { return font_color_; }
    void set_font_color(Color color) { font_color_ = color; }
    int outline_size() const { return text_.outline_size(); }
    void set_outline_size(int size) { text_.set_outline_size(size); }
    Color outline_color() const { return text_.outline_color(); }
    void set_outline_color(Color color) { text_.set_outline_color(color); }
    HorizontalAlignment horizontal_alignment() const { return text_.alignment(); }
    void set_horizontal_alignment(HorizontalAlignment alignment) { text_.set_alignment(alignment); }
    VerticalAlignment vertical_alignment() const { return vertical_; }
    void set_vertical_alignment(VerticalAlignment alignment) { vertical_ = alignment; }
    bool autowrap() const { return autowrap_; }
    void set_autowrap(bool wrap);
    int line_count() const { return int(text_.lines().size()); }

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

    // text, font_color; then Control's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  protected:
    void _resized() override;

  private:
    TextParagraph text_;
    Color font_color_{1.0f, 1.0f, 1.0f, 1.0f};
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool autowrap_ = false;
};

}  // namespace lk
