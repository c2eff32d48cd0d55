#pragma once
// TextParagraph: a block of UTF-8 text laid out in lines and rendered with the default font. Layout is
// done in canvas units at the font's own size, so line breaks and sizes do not change with the window;
// the text is rendered at the output scale, so it stays sharp. Both are kept until something changes.
//
// Lines break at "\n" and, with a wrap width, before a word that would pass it (between any two
// Chinese characters too; a word longer than a whole line is cut). Lines are aligned within the wrap
// width, or within the widest line without one. An outline lies outside the laid-out box.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture_2d.h"

namespace lk {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

// The width of one line of text in the default font, in canvas units (0 when no font opens).
double text_width(std::string_view text, int font_size);

class TextParagraph {
  public:
    const std::string& text() const { return text_; }
    void set_text(std::string text);
    int font_size() const { return font_size_; }
    // Pixel size of the font in canvas units; below 1 is refused.
    void set_font_size(int size);
    Color color() const { return color_; }
    void set_color(Color color);
    int outline_size() const { return outline_size_; }
    void set_outline_size(int size);
    Color outline_color() const { return outline_color_; }
    void set_outline_color(Color color);
    // 0 for no wrapping.
    double wrap_width() const { return wrap_width_; }
    void set_wrap_width(double width);
    HorizontalAlignment alignment() const { return alignment_; }
    void set_alignment(HorizontalAlignment alignment);

    // The laid-out box in canvas units, without the outline. Empty text has no size.
    Vector2 size() const;
    const std::vector<std::string>& lines() const;
    double line_height() const;

    // The rendered text at an output scale, drawn at texture_offset() from the box's top-left corner
    // (the outline reaches out of the box). Null for empty text or when no font opens.
    const Texture2D* texture(double output_scale) const;
    // Valid after texture().
    Vector2 texture_offset() const;

  private:
    void layout() const;
    void invalidate_layout();
    void invalidate_raster();

    std::string text_;
    int font_size_ = 16;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    int outline_size_ = 0;
    Color outline_color_{0.0f, 0.0f, 0.0f, 1.0f};
    double wrap_width_ = 0.0;
    HorizontalAlignment alignment_ = HorizontalAlignment::Left;

    mutable bool laid_out_ = false;
    mutable std::vector<std::string> lines_;
    mutable std::vector<double> line_widths_;
    mutable double line_height_ = 0.0;
    mutable Vector2 size_{};
    mutable Ref<Texture2D> texture_;
    mutable double texture_scale_ = 0.0;
    mutable double margin_ = 0.0;
};

}  // namespace lk
