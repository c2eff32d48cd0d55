#pragma once
// CheckBox: a toggle button drawn as a box (ticked while pressed) followed by its text.
#include <string>

#include "engine/render/text_paragraph.h"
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

    Vector2 get_minimum_size() const override;
    void _draw(CanvasPainter& painter) const override;

  private:
    static constexpr double kBox = 18.0;
    static constexpr double kGap = 6.0;

    TextParagraph text_;
};

}  // namespace lk
