#pragma once
// Button: a push button with a text and an optional icon on a style per state (normal, hover,
// pressed, disabled). The default look is a plain dark box; scenes give their own styles or pictures.
#include <string>

#include "engine/render/text_paragraph.h"
#include "engine/ui/base_button.h"
#include "engine/ui/style_box.h"

namespace lk {

class Button : public BaseButton {
  public:
    Button();
    explicit Button(std::string name);

    const std::string& text() const { return text_.text(); }
    void set_text(std::string text);
    const Ref<Texture2D>& icon() const { return icon_; }
    void set_icon(Ref<Texture2D> icon);
    int font_size() const { return text_.font_size(); }
    void set_font_size(int size);
    Color font_color() const { return font_color_; }
    void set_font_color(Color color) { font_color_ = color; }
    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment alignment) { alignment_ = alignment; }
    // A flat button draws no style, only its content.
    bool flat() const { return flat_; }
    void set_flat(bool flat) { flat_ = flat; }

    // Hover-and-pressed uses the pressed style.
    const StyleBox& style(DrawMode mode) const;
    void set_style(DrawMode mode, StyleBox style);

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

    // text; then BaseButton's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  private:
    static constexpr double kIconGap = 4.0;

    TextParagraph text_;
    Ref<Texture2D> icon_;
    Color font_color_{0.95f, 0.95f, 0.95f, 1.0f};
    HorizontalAlignment alignment_ = HorizontalAlignment::Center;
    bool flat_ = false;
    StyleBox styles_[5];
};

}  // namespace lk
