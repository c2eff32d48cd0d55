/*
 * Holds one line of UTF-8 text with a caret counted in characters, not bytes, and turns mouse,
 * text and key events into edits or caret moves. Edits build a new string and hand it to
 * replace_text, which applies the length limit, stores it, clamps the caret and then fixes the
 * horizontal scroll. The mouse, caret and drawing code share that scroll offset, so a click and
 * the drawn caret use the same text coordinates. Only edits made as typing emit text_changed;
 * set_text and set_max_length stay silent.
 */
#include "engine/ui/line_edit.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input_event.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/utf8.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

// What typing may insert: no control characters (line breaks, tabs, escapes).
std::string typeable(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const char32_t c = utf8_decode(text, pos);
        // Drops C0 controls, DEL and the C1 range 0x80 to 0x9F, so "a\tb" becomes "ab". The loop
        // has no increment because utf8_decode moves pos forward.
        if (c >= 0x20 && c != 0x7F && !(c >= 0x80 && c < 0xA0))
            utf8_append(out, c);
    }
    return out;
}

}  // namespace

LineEdit::LineEdit() : LineEdit("LineEdit") {}

// Both boxes have the same padding and differ only in border colour, so the text does not shift
// when focus changes. keep_caret_visible relies on this, as it measures with normal_ whatever the
// focus.
LineEdit::LineEdit(std::string name)
    : Control(std::move(name)),
      normal_(StyleBox::flat({0.1f, 0.1f, 0.12f, 1.0f}, {0.4f, 0.4f, 0.45f, 1.0f}, 2.0, 6.0)),
      focused_(StyleBox::flat({0.1f, 0.1f, 0.12f, 1.0f}, {0.95f, 0.8f, 0.35f, 1.0f}, 2.0, 6.0)) {
    set_focus_mode(FocusMode::All);
    placeholder_.set_color({0.6f, 0.6f, 0.65f, 1.0f});
}

// The caret is clamped after the text is stored, against what survived the cut. Emits nothing;
// callers that need text_changed emit it afterwards.
void LineEdit::replace_text(std::string text, int caret) {
    if (max_length_ > 0 && utf8_length(text) > size_t(max_length_))
        text.resize(utf8_offset(text, size_t(max_length_)));
    text_.set_text(std::move(text));
    caret_ = std::clamp(caret, 0, int(utf8_length(text_.text())));
    keep_caret_visible();
}

void LineEdit::set_text(std::string text) {
    // The end may lie past a text cut by max_length: "hello" with a limit of 3 gives 5 here, then
    // replace_text stores "hel" and clamps the caret to 3.
    const int end = int(utf8_length(utf8_sanitize(text)));
    replace_text(std::move(text), end);
}

void LineEdit::set_max_length(int length) {
    max_length_ = std::max(0, length);
    // Passes the current text through replace_text again so that a lower limit takes effect at
    // once.
    replace_text(text_.text(), caret_);
}

void LineEdit::set_caret_column(int column) {
    caret_ = std::clamp(column, 0, int(utf8_length(text_.text())));
    keep_caret_visible();
}

void LineEdit::set_font_size(int size) {
    text_.set_font_size(size);
    placeholder_.set_font_size(size);
    update_minimum_size();
}

void LineEdit::insert_text_at_caret(std::string_view typed) {
    std::string piece = typeable(typed);
    const std::string& current = text_.text();
    if (max_length_ > 0) {
        // Cutting the new piece, rather than the joined text, protects what already follows the
        // caret. With a limit of 5 and "abc" present, typing "xyz" leaves room for 2 and inserts
        // "xy". The inner min keeps the unsigned subtraction from wrapping.
        const size_t room = size_t(max_length_) - std::min(size_t(max_length_), utf8_length(current));
        piece.resize(utf8_offset(piece, room));
    }
    if (piece.empty())
        return;
    // The caret counts characters while substr needs bytes, hence the conversion.
    const size_t at = utf8_offset(current, size_t(caret_));
    std::string next = current.substr(0, at) + piece + current.substr(at);
    replace_text(std::move(next), caret_ + int(utf8_length(piece)));
    text_changed.emit(text_.text());
}

Rect2 LineEdit::inner_rect() const {
    return (has_focus() ? focused_ : normal_).content_rect({{}, size()});
}

double LineEdit::caret_x() const {
    const std::string& t = text_.text();
    return text_width(std::string_view(t).substr(0, utf8_offset(t, size_t(caret_))), text_.font_size());
}

// Finds the character boundary nearest to x, measured from the start of the text. Whole prefixes
// are measured, as in caret_x, so a click agrees with where the caret is drawn. With boundaries at
// 0, 10 and 20, x = 14 gives column 1; a tie keeps the left one.
int LineEdit::column_at(double x) const {
    const std::string& t = text_.text();
    int best = 0;
    double best_distance = std::abs(x);
    const int n = int(utf8_length(t));
    for (int i = 1; i <= n; ++i) {
        const double w =
            text_width(std::string_view(t).substr(0, utf8_offset(t, size_t(i))), text_.font_size());
        if (std::abs(w - x) < best_distance) {
            best = i;
            best_distance = std::abs(w - x);
        }
    }
    return best;
}

// Scrolls just far enough to bring the caret back into view. In a field 100 wide, a caret at 150
// with no scroll gives a scroll of 50.
void LineEdit::keep_caret_visible() {
    const double width = std::max(1.0, normal_.content_rect({{}, size()}).size.x);
    const double x = caret_x();
    if (x - scroll_ > width)
        scroll_ = x - width;
    else if (x < scroll_)
        scroll_ = x;
    // Pulls the text back when it has become shorter: at scroll 50 and width 100, a text now 80
    // wide returns to 0. The extra 2 units match the width of the drawn caret.
    scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, text_.size().x - width + 2.0));
}

void LineEdit::_gui_input(InputEvent& event) {
    if (const auto* mb = event.as<InputEventMouseButton>()) {
        if (mb->pressed && mb->button == MouseButton::Left) {
            // Takes off the padding and adds the hidden part: a click at 46 with padding 6 and
            // scroll 50 looks up 90 in the text. This comes before the editable check, so a
            // read-only field still moves its caret.
            set_caret_column(column_at(mb->position.x - inner_rect().position.x + scroll_));
            event.accept();
        }
        return;
    }
    if (!editable_)
        return;
    if (const auto* typed = event.as<InputEventText>()) {
        insert_text_at_caret(typed->text);
        event.accept();
        return;
    }
    const auto* key = event.as<InputEventKey>();
    if (!key || key->keycode == SDLK_ESCAPE || key->keycode == SDLK_TAB)
        return;
    // Accepted before looking at the key's state, so releases are kept from other handlers as well
    // as presses.
    event.accept();
    if (!key->pressed)
        return;
    const std::string& t = text_.text();
    const int length = int(utf8_length(t));
    switch (key->keycode) {
        case SDLK_BACKSPACE:
            if (caret_ > 0) {
                // Offsets of two neighbouring characters bound the bytes to remove, so a
                // multi-byte character goes as a whole.
                const size_t from = utf8_offset(t, size_t(caret_ - 1)), to = utf8_offset(t, size_t(caret_));
                replace_text(t.substr(0, from) + t.substr(to), caret_ - 1);
                text_changed.emit(text_.text());
            }
            break;
        case SDLK_DELETE:
            if (caret_ < length) {
                const size_t from = utf8_offset(t, size_t(caret_)), to = utf8_offset(t, size_t(caret_ + 1));
                replace_text(t.substr(0, from) + t.substr(to), caret_);
                text_changed.emit(text_.text());
            }
            break;
        case SDLK_LEFT:
            set_caret_column(caret_ - 1);
            break;
        case SDLK_RIGHT:
            set_caret_column(caret_ + 1);
            break;
        case SDLK_HOME:
            set_caret_column(0);
            break;
        case SDLK_END:
            set_caret_column(length);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            // Holding Enter down submits once, since repeats carry echo.
            if (!key->echo)
                text_submitted.emit(text_.text());
            break;
        default:
            break;
    }
}

// Four font sizes wide and one line high, plus padding: font size 16 and padding 6 give a width of
// 76. The text is not measured, so typing never changes the minimum.
Vector2 LineEdit::get_minimum_size() const {
    return Vector2{text_.font_size() * 4.0, text_.line_height()} + normal_.minimum_size();
}

void LineEdit::_draw(CanvasPainter& painter) const {
    const bool focus = has_focus();
    (focus ? focused_ : normal_).draw(painter, {{}, size()});
    const Rect2 inner = inner_rect();
    const double y = inner.position.y + std::floor((inner.size.y - text_.line_height()) / 2.0);
    const float alpha = editable_ ? 1.0f : 0.6f;
    if (text_.text().empty()) {
        painter.draw_text(placeholder_, {inner.position.x, y}, {1, 1, 1, alpha});
    } else if (const Texture2D* t = text_.texture(painter.output_scale())) {
        // Only the part of the line inside the field.
        const double shown = std::min(inner.size.x, t->size().x - scroll_);
        if (shown > 0.0) {
            // The source starts at the scroll offset and has the same size as the target, so the
            // line is cropped rather than squeezed.
            const Rect2 src{{scroll_, 0.0}, {shown, t->size().y}};
            painter.draw_texture_rect(*t, {{inner.position.x, y}, src.size}, src, false, false,
                                      {1, 1, 1, alpha});
        }
    }
    // The caret shows for the first 0.6 of each second; outside a tree there is no clock and it
    // stays on.
    const bool blink_on = !tree() || std::fmod(tree()->real_time(), 1.0) < 0.6;
    if (focus && editable_ && blink_on) {
        const double x = inner.position.x + caret_x() - scroll_;
        painter.draw_rect({{x, y}, {2.0, text_.line_height()}}, {0.95f, 0.95f, 0.95f, 1.0f});
    }
}

bool LineEdit::set_property(std::string_view name, const Variant& value) {
    // A value that is not a string falls through to Control.
    if (name == "text" && value.get_string()) {
        set_text(*value.get_string());
        return true;
    }
    return Control::set_property(name, value);
}

Variant LineEdit::get_property(std::string_view name) const {
    if (name == "text")
        return text_.text();
    return Control::get_property(name);
}

}  // namespace lk
