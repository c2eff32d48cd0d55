#pragma once
// CheckBox: a toggle button drawn as a box (ticked while pressed) followed by its text. The box is a
// plain drawn square unless pictures are given; a missing hover or disabled picture falls back to the
// plain picture of the same tick state.
#include <string>

#include "engine/render/text_paragraph.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/base_button.h"

namespace lk {

class CheckBox : public BaseButton {
  public:
    CheckBox();
    explicit CheckBox(std::string name);

    const std::string& text() const { return text_.text(); }
    void set_text(std::string text);
    int font_size() const { return text_.font_size(); }
    void set_font_size(int size);
    Color font_color() const { return font_color_; }
    void set_font_color(Color color) { font_color_ = color; }

    struct BoxPictures {
        Ref<Texture2D> unchecked, checked;
        Ref<Texture2D> unchecked_hover, checked_hover;
        Ref<Texture2D> unchecked_disabled, checked_disabled;
    };
    void set_box_pictures(BoxPictures pictures) { pictures_ = std::move(pictures); }

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

  private:
    static constexpr double kBox = 18.0;
    static constexpr double kGap = 6.0;

    const Texture2D* box_picture(DrawMode mode) const;

    TextParagraph text_;
    Color font_color_{1.0f, 1.0f, 1.0f, 1.0f};
    BoxPictures pictures_;
};

}  // namespace lk
