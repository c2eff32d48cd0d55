/*
 * Breaks a text into lines and renders them into one texture, both only when a getter asks.
 * Setters just discard results: those that affect measuring drop the layout and the texture, the
 * others only the texture. texture() runs layout() first, then renders each line at the output's
 * pixel size and blends the lines onto one canvas. These const getters write to cached members, so
 * threads sharing a paragraph need a lock.
 */
#include "engine/render/text_paragraph.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/font.h"
#include "engine/render/utf8.h"

namespace lk {

namespace {

// Chinese, Japanese and Korean text breaks between any two characters.
bool is_wide(char32_t c) {
    // One threshold stands in for a table, so emoji such as U+1F600 also count as wide.
    return c >= 0x2E80;
}

SDL_Color sdl_color(Color c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Straight-alpha "source over" of one ARGB8888 surface onto another.
void blend_over(SDL_Surface* dst, SDL_Surface* src, int at_x, int at_y) {
    for (int y = 0; y < src->h; ++y) {
        const int dy = at_y + y;
        if (dy < 0 || dy >= dst->h)
            continue;
        const auto* s =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            const int dx = at_x + x;
            if (dx < 0 || dx >= dst->w)
                continue;
            const uint32_t sp = s[x], dp = d[dx];
            const float sa = float(sp >> 24) / 255.0f, da = float(dp >> 24) / 255.0f;
            // The colour sum is divided by this alpha to stay straight: half-transparent white
            // over half-transparent black gives alpha 0.75 and 255 * 0.5 / 0.75 = 170. A result of
            // zero is skipped, as it would divide by zero.
            const float out_a = sa + da * (1.0f - sa);
            if (out_a <= 0.0f)
                continue;
            auto ch = [&](int shift) {
                const float sc = float((sp >> shift) & 255u), dc = float((dp >> shift) & 255u);
                return uint32_t(std::lround((sc * sa + dc * da * (1.0f - sa)) / out_a)) << shift;
            };
            d[dx] = uint32_t(std::lround(out_a * 255.0f)) << 24 | ch(16) | ch(8) | ch(0);
        }
    }
}

SurfacePtr render_line(TTF_Font* face, const std::string& line, Color color) {
    return to_argb8888(SurfacePtr(TTF_RenderUTF8_Blended(face, line.c_str(), sdl_color(color))).get());
}

}  // namespace

double text_width(std::string_view text, int font_size) {
    return text.empty() ? 0.0 : Font::default_font().line_width(font_size, std::string(text));
}

void TextParagraph::set_text(std::string text) {
    // Cleaned before the comparison, since text_ holds the cleaned form.
    text = utf8_sanitize(text);
    if (text == text_)
        return;
    text_ = std::move(text);
    invalidate_layout();
}

void TextParagraph::set_font_size(int size) {
    LK_FAIL_COND(size < 1, "a font size below 1");
    if (size == font_size_)
        return;
    font_size_ = size;
    invalidate_layout();
}

void TextParagraph::set_color(Color color) {
    if (color == color_)
        return;
    color_ = color;
    invalidate_raster();
}

void TextParagraph::set_outline_size(int size) {
    size = std::max(0, size);
    if (size == outline_size_)
        return;
    outline_size_ = size;
    // size() does not count the outline, so the line breaks stay valid.
    invalidate_raster();
}

void TextParagraph::set_outline_color(Color color) {
    if (color == outline_color_)
        return;
    outline_color_ = color;
    invalidate_raster();
}

void TextParagraph::set_wrap_width(double width) {
    width = std::max(0.0, width);
    if (width == wrap_width_)
        return;
    wrap_width_ = width;
    invalidate_layout();
}

void TextParagraph::set_alignment(HorizontalAlignment alignment) {
    if (alignment == alignment_)
        return;
    alignment_ = alignment;
    // Lines are shifted only when they are put on the canvas, so the layout can stay.
    invalidate_raster();
}

void TextParagraph::invalidate_layout() {
    laid_out_ = false;
    invalidate_raster();
}

// May destroy the texture, so do not keep a pointer from texture() across a setter that changes
// something.
void TextParagraph::invalidate_raster() {
    texture_.reset();
    texture_scale_ = 0.0;
}

Vector2 TextParagraph::size() const {
    layout();
    return size_;
}

const std::vector<std::string>& TextParagraph::lines() const {
    layout();
    return lines_;
}

double TextParagraph::line_height() const {
    layout();
    return line_height_;
}

Vector2 TextParagraph::texture_offset() const {
    // margin_ is set when texture() builds a picture, so call texture() first.
    return Vector2{-margin_, -margin_};
}

void TextParagraph::layout() const {
    if (laid_out_)
        return;
    // Set before the work, so the early returns below also count as a finished layout.
    laid_out_ = true;
    lines_.clear();
    line_widths_.clear();
    size_ = {};
    Font& font = Font::default_font();
    if (!font.measuring_face(font_size_)) {
        line_height_ = font_size_;
        return;
    }
    line_height_ = TTF_FontLineSkip(font.measuring_face(font_size_));
    if (text_.empty())
        return;

    // Adds to both vectors, which must stay the same length. Trailing spaces are cut so that they
    // do not widen the line.
    auto push = [&](std::string_view line) {
        while (!line.empty() && line.back() == ' ')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        line_widths_.push_back(line.empty() ? 0 : font.line_width(font_size_, lines_.back()));
    };
    // A width below 1 floors to 0 and so means no wrapping.
    const int wrap = int(std::floor(wrap_width_));
    size_t begin = 0;
    // "<=" gives a text that ends in a newline its last, empty line.
    while (begin <= text_.size()) {
        size_t end = std::min(text_.find('\n', begin), text_.size());
        std::string_view rest(text_.data() + begin, end - begin);
        while (wrap > 0 && !rest.empty()) {
            int extent = 0, count = 0;
            TTF_MeasureUTF8(font.measuring_face(font_size_), std::string(rest).c_str(), wrap, &extent,
                            &count);
            // The measured count is in characters, but the cuts below need byte offsets.
            size_t fit = utf8_offset(rest, size_t(std::max(0, count)));
            if (fit >= rest.size())
                break;
            // Not even one character fits; taking one anyway keeps the loop moving forward.
            if (fit == 0)
                fit = utf8_offset(rest, 1);
            // The last break opportunity at or before `fit`: a space, or a side of a wide character.
            size_t cut = fit, next = fit;
            bool found = false;
            size_t pos = 0;
            char32_t previous = utf8_decode(rest, pos);
            // Starts after the first character, so a cut leaves at least one on the line, and
            // includes `fit`, so a space just past the last fitting character counts. If 8
            // characters of "hello world foo" fit, the space at 5 wins: the line is "hello" and
            // the rest "world foo".
            while (pos <= fit && pos < rest.size()) {
                const size_t at = pos;
                const char32_t c = utf8_decode(rest, pos);
                if (c == U' ') {
                    cut = at;
                    next = at + 1;
                    found = true;
                } else if (is_wide(c) || is_wide(previous)) {
                    cut = next = at;
                    found = true;
                }
                previous = c;
            }
            // A single word wider than the line is split where the width runs out.
            if (!found)
                cut = next = fit;
            push(rest.substr(0, cut));
            rest.remove_prefix(next);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
        }
        // An empty source line is kept as a blank one, but a remainder that was only spaces after
        // a wrap adds no line.
        if (wrap <= 0 || !rest.empty() || end == begin)
            push(rest);
        begin = end + 1;
    }
    double widest = 0.0;
    for (double w : line_widths_)
        widest = std::max(widest, w);
    // With wrapping, the full wrap width is reported even if the lines are shorter, which leaves
    // room for alignment.
    size_ = {wrap_width_ > 0.0 ? wrap_width_ : widest, line_height_ * double(lines_.size())};
}

const Texture2D* TextParagraph::texture(double output_scale) const {
    layout();
    if (lines_.empty() || output_scale <= 0.0)
        return nullptr;
    // Only one scale is kept, so alternating between two renders each time. After a failure
    // texture_ is null and the next call tries again.
    if (texture_ && texture_scale_ == output_scale)
        return texture_.get();
    texture_.reset();
    texture_scale_ = output_scale;

    Font& font = Font::default_font();
    const int pixel_size = std::max(1, int(std::lround(font_size_ * output_scale)));
    // A wanted outline stays at least one pixel wide: size 1 at scale 0.25 would round to 0.
    const int outline = outline_size_ > 0 ? std::max(1, int(std::lround(outline_size_ * output_scale))) : 0;
    // Both held until the text is drawn: asking for the second may make the cache close others.
    const FontFace face = font.face(pixel_size);
    const FontFace outline_face = outline ? font.face(pixel_size, outline) : nullptr;
    if (!face || (outline && !outline_face))
        return nullptr;

    std::vector<SurfacePtr> rendered(lines_.size());
    int box_width = int(std::ceil(size_.x * output_scale));
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].empty())
            continue;
        SurfacePtr glyphs = render_line(face.get(), lines_[i], color_);
        if (!glyphs) {
            print_error("cannot render the text \"" + lines_[i] + "\": " + TTF_GetError());
            continue;
        }
        if (outline) {
            SurfacePtr around = render_line(outline_face.get(), lines_[i], outline_color_);
            if (around) {
                // The outlined surface has a border of `outline` pixels, so the glyphs are shifted
                // by that much and drawn last, on top.
                blend_over(around.get(), glyphs.get(), outline, outline);
                glyphs = std::move(around);
            }
        }
        // Text rendered at the output size can be wider than the scaled layout width; the box
        // grows so that it is not cut off.
        box_width = std::max(box_width, glyphs->w - 2 * outline);
        rendered[i] = std::move(glyphs);
    }
    const int line_px = std::max(1, int(std::lround(line_height_ * output_scale)));
    int height = line_px * int(lines_.size()) + 2 * outline;
    for (size_t i = 0; i < rendered.size(); ++i) {
        // A rendered line can be taller than the line step, so the canvas must reach the bottom of
        // each one.
        if (rendered[i])
            height = std::max(height, line_px * int(i) + rendered[i]->h);
    }
    SurfacePtr canvas(
        SDL_CreateRGBSurfaceWithFormat(0, box_width + 2 * outline, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!canvas)
        return nullptr;
    SDL_FillRect(canvas.get(), nullptr, 0);
    for (size_t i = 0; i < rendered.size(); ++i) {
        if (!rendered[i])
            continue;
        // The borders cancel out, as the canvas has the same margin: in a box of 100 with outline
        // 2, a 64-pixel surface holds 60 of text and leaves 40 free, so x is 20 when centred and
        // 40 at the right.
        const int free = box_width - (rendered[i]->w - 2 * outline);
        const int x = alignment_ == HorizontalAlignment::Left     ? 0
                      : alignment_ == HorizontalAlignment::Center ? free / 2
                                                                  : free;
        blend_over(canvas.get(), rendered[i].get(), x, line_px * int(i));
    }
    // Back from pixels to layout units: 3 pixels at scale 2 are 1.5.
    margin_ = outline / output_scale;
    texture_ = Texture2D::from_surface(std::move(canvas), output_scale, "text");
    return texture_.get();
}

}  // namespace lk
