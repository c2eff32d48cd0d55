#pragma once
// LineEdit: a one-line text field. Typed text arrives as text events (UTF-8 from the platform's input
// method, Chinese included) and is inserted at the caret; Backspace and Delete remove a character,
// Left, Right, Home and End move the caret, Enter submits. Line breaks and other control characters
// are dropped; max_length (characters, 0 for none) cuts what would not fit. While focused and editable
// it keeps the key presses to itself (but Escape and Tab), so typing never triggers game shortcuts.
#include <string>

#include "engine/render/text_paragraph.h"
#include "engine/ui/control.h"
#include "engine/ui/style_box.h"

namespace lk {

class LineEdit : public Control {
  public:
    LineEdit();
    explicit LineEdit(std::string name);

    const std::string& text() const { return text_.text(); }
    // Replaces the text (no signal); the caret goes to the end.
    void set_text(std::string text);
    void clear() { set_text({}); }
    const std::string& placeholder_text() const { return placeholder_.text(); }
    void set_placeholder_text(std::string text) { placeholder_.set_text(std::move(text)); }
    int max_length() const { return max_length_; }
    void set_max_length(int length);
    bool editable() const { return editable_; }
    void set_editable(bool editable) { editable_ = editable; }
    // The caret, in characters from the start.
    int caret_column() const { return caret_; }
    void set_caret_column(int column);
    // Inserts at the caret as typing would (filtered and cut to max_length), emitting text_changed.
    void insert_text_at_caret(std::string_view text);
    int font_size() const { return text_.font_size(); }
    void set_font_size(int size);

    Vector2 get_minimum_size() const override;
    void _gui_input(InputEvent& event) override;
    void _draw(CanvasPainter& painter) const override;

    // text; then Control's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<std::string> text_changed;
    Signal<std::string> text_submitted;

  private:
    void replace_text(std::string text, int caret);
    void keep_caret_visible();
    double caret_x() const;
    int column_at(double x) const;
    Rect2 inner_rect() const;

    TextParagraph text_;
    TextParagraph placeholder_;
    StyleBox normal_;
    StyleBox focused_;
    int max_length_ = 0;
    bool editable_ = true;
    int caret_ = 0;
    double scroll_ = 0.0;  // canvas units of text hidden on the left
};

}  // namespace lk
