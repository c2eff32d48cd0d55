/*
 * Checks text from font lookup to pixels: which face is found, what it measures, how a paragraph
 * breaks into lines, and what its texture shows at a given scale. The paragraph tests set text and
 * style, then read lines(), size() or texture(), counting pixels mostly through solid_pixels().
 * Several tests share Font::default_font(), so its cache of faces carries over between tests in
 * one process. The last test covers the UTF-8 helpers alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/font.h"
#include "engine/render/software_rasterizer.h"
#include "engine/render/text_paragraph.h"
#include "engine/render/utf8.h"
#include "support/log_capture.h"

namespace lk {
namespace {

// Pixels of the rendered text whose alpha passes half.
int solid_pixels(const Texture2D& t, double scale, int x0 = 0, int x1 = 1 << 20) {
    // The columns counted run from x0 up to but not including x1, in raster pixels rather than
    // canvas units. The default x1 of 1 << 20 is cut down to the surface's width, so leaving it
    // out counts whole rows.
    SurfacePtr s = t.rasterise(scale);
    int n = 0;
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x)
            n += (row[x] >> 24) > 128 ? 1 : 0;
    }
    return n;
}

TEST(FontTest, DefaultFontHasChineseCharacters) {
    std::string file;
    int index = -1;
    ASSERT_TRUE(Font::find("sans-serif:lang=zh-cn", U'\u4e2d', file, index));
    const FontFace face = Font::default_font().face(20);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(TTF_GlyphIsProvided32(face.get(), U'\u4e2d'), 0);
    EXPECT_EQ(Font::default_font().face(20), face);  // kept open
}

// The one face that measures at every size measures as the face opened at that size does, whatever sizes
// it measured before (sizes go up, down and come back, so glyphs kept from another size would show).
TEST(FontTest, MeasuringAtAnySizeMatchesTheFaceOfThatSize) {
    std::string file;
    int index = 0;
    ASSERT_TRUE(Font::find("sans-serif:lang=zh-cn", U'\u4e2d', file, index));
    Font font(file, index);
    struct Case {
        int size;
        const char* text;
        int wrap;  // the width TTF_MeasureUTF8 fits into
    };
    const Case cases[] = {
        {64, "准备……", 100},   {11, "150", 10},     {88, "种植！", 150},         {11, "275", 12},
        {18, "菜单 Menu", 40}, {64, "安放……", 200}, {14, "当前僵尸数量：0", 60}, {18, "$0", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " " + c.text);
        const FontFace own = font.face(c.size);
        ASSERT_NE(own, nullptr);
        int own_w = 0, own_h = 0, own_extent = 0, own_count = 0;
        TTF_SizeUTF8(own.get(), c.text, &own_w, &own_h);
        TTF_MeasureUTF8(own.get(), c.text, c.wrap, &own_extent, &own_count);
        EXPECT_EQ(font.line_width(c.size, c.text), own_w);
        // One face serves all sizes, so what it measures counts only until the next request for
        // another size; everything is read within this pass.
        TTF_Font* measuring = font.measuring_face(c.size);
        ASSERT_NE(measuring, nullptr);
        int w = 0, h = 0, extent = 0, count = 0;
        TTF_SizeUTF8(measuring, c.text, &w, &h);
        TTF_MeasureUTF8(measuring, c.text, c.wrap, &extent, &count);
        EXPECT_EQ(w, own_w);
        EXPECT_EQ(h, own_h);
        EXPECT_EQ(extent, own_extent);
        EXPECT_EQ(count, own_count);
        EXPECT_EQ(TTF_FontLineSkip(measuring), TTF_FontLineSkip(own.get()));
    }
}

// A file that does not open measures nothing, every time it is asked, and reports it once.
TEST(FontTest, AFontThatDoesNotOpenMeasuresNothing) {
    Font font("/nonexistent/font.ttf", 0);
    // Capturing starts after the Font is built, so the one error counted below comes from asking
    // for a face, not from the constructor.
    test::LogCapture log;
    EXPECT_EQ(font.measuring_face(20), nullptr);
    EXPECT_EQ(font.measuring_face(30), nullptr);
    EXPECT_EQ(font.line_width(20, "lawn"), 0);
    EXPECT_EQ(font.face(20), nullptr);
    // Four requests, over two sizes and three methods, make one report: the failure is remembered
    // for the font, not for each size.
    EXPECT_EQ(log.error_count(), 1);
}

// A window resized through many sizes asks for more faces than the cache keeps: no face anyone holds
// is closed, and the cache still keeps no more than its bound of the faces nobody holds.
TEST(FontTest, FacesInUseStayOpenWhenTheCacheIsFull) {
    Font& font = Font::default_font();
    const FontFace held = font.face(17);
    ASSERT_NE(held, nullptr);
    int held_w = 0, h = 0;
    TTF_SizeUTF8(held.get(), "lawn 草坪", &held_w, &h);
    // Nothing here keeps these faces past their own check, so the cache is free to drop them;
    // asking for twice the bound forces it to while size 17 is held.
    for (int size = 100; size < 100 + 2 * int(Font::kMaxFaces); ++size)
        ASSERT_NE(font.face(size), nullptr) << size;
    EXPECT_LE(font.cached_faces(), Font::kMaxFaces);
    int w = 0;
    TTF_SizeUTF8(held.get(), "lawn 草坪", &w, &h);
    EXPECT_EQ(w, held_w);
    EXPECT_EQ(font.face(17), held) << "a held face stays the cached one";
}

TEST(TextParagraphTest, OneParagraphDrawsAtMoreScalesThanTheCacheHoldsFaces) {
    TextParagraph p;
    p.set_font_size(20);
    p.set_outline_size(2);
    p.set_text("你好 lawn");
    // Each scale asks for a plain face and an outlined one: twice the cache's bound, over again.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < int(Font::kMaxFaces); ++i) {
            // Font size 20 at scales 0.5, 0.55 and 0.6 comes to 10, 11 and 12 pixels, so no scale
            // can reuse the size of the one before. The second round comes back to sizes the full
            // cache may have dropped.
            const double scale = 0.5 + 0.05 * i;
            SCOPED_TRACE(scale);
            const Texture2D* t = p.texture(scale);
            ASSERT_NE(t, nullptr);
            EXPECT_GT(solid_pixels(*t, scale), 10);
        }
    }
    EXPECT_LE(Font::default_font().cached_faces(), Font::kMaxFaces);
}

TEST(TextParagraphTest, LinesBreakAtNewlinesAndWrapWidth) {
    struct Case {
        std::string text;
        // 0 turns wrapping off, leaving newlines as the only breaks.
        double wrap;
        std::vector<std::string> lines;
    };
    // A newline at the end opens one more, empty line; text narrower than the wrap width stays
    // whole, even Chinese, which could break between characters.
    const Case cases[] = {
        {"one\ntwo", 0, {"one", "two"}},
        {"trailing\n", 0, {"trailing", ""}},
        {"aaa bbb ccc", 1000, {"aaa bbb ccc"}},
        {"中文中文中文", 1000, {"中文中文中文"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextParagraph p;
        p.set_text(c.text);
        p.set_wrap_width(c.wrap);
        EXPECT_EQ(p.lines(), c.lines);
    }
}

TEST(TextParagraphTest, WrappingKeepsEveryLineWithinTheWidth) {
    struct Case {
        std::string text;
        std::string first_line_prefix;  // how the first line must start
    };
    const Case cases[] = {
        {"the quick brown fox jumps over the lazy dog", "the quick"},
        {"确定要删除用户吗？该操作无法撤销！", "确定"},
        {"Supercalifragilisticexpialidocious", "Super"},  // no break: cut inside the word
        {"mixed 中文 and words 在一起", "mixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TextParagraph p;
        p.set_font_size(20);
        p.set_text(c.text);
        p.set_wrap_width(120);
        ASSERT_GT(p.lines().size(), 1u);
        std::string joined;
        const FontFace face = Font::default_font().face(20);
        for (const std::string& line : p.lines()) {
            int w = 0, h = 0;
            TTF_SizeUTF8(face.get(), line.c_str(), &w, &h);
            EXPECT_LE(w, 120) << line;
            EXPECT_FALSE(line.empty());
            EXPECT_NE(line.front(), ' ');
            EXPECT_NE(line.back(), ' ');
            joined += line;
        }
        EXPECT_EQ(p.lines().front().rfind(c.first_line_prefix, 0), 0u);
        // Nothing but the spaces at breaks is lost.
        std::string without_spaces = c.text;
        // Spaces go from both sides, since joined lines lack those at breaks: "the quick" and
        // "brown" join as "the quickbrown".
        std::erase(without_spaces, ' ');
        std::erase(joined, ' ');
        EXPECT_EQ(joined, without_spaces);
        // With wrapping on, the box takes the wrap width itself, not that of the longest line.
        EXPECT_DOUBLE_EQ(p.size().x, 120.0);
        EXPECT_DOUBLE_EQ(p.size().y, p.line_height() * double(p.lines().size()));
    }
}

TEST(TextParagraphTest, RendersAtTheOutputScaleWithTheSameLayout) {
    TextParagraph p;
    p.set_font_size(24);
    p.set_text("你好 lawn");
    const Vector2 size = p.size();
    const Texture2D* small = p.texture(1.0);
    ASSERT_NE(small, nullptr);
    const int small_pixels = solid_pixels(*small, 1.0);
    EXPECT_GT(small_pixels, 50);
    const Texture2D* big = p.texture(2.0);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(p.size(), size);
    EXPECT_NEAR(big->size().x, size.x, 2.0);  // canvas units, whatever the scale
    const int big_pixels = solid_pixels(*big, 2.0);
    // Doubling the scale doubles both directions, about four times the pixels; asking for three
    // leaves room for glyph edges.
    EXPECT_GT(big_pixels, 3 * small_pixels);
}

TEST(TextParagraphTest, AlignmentPlacesShortLinesInTheWrapWidth) {
    struct Case {
        HorizontalAlignment align;
        int ink_third;  // the third of the box holding the short line's ink
    };
    for (const Case& c : {Case{HorizontalAlignment::Left, 0}, Case{HorizontalAlignment::Center, 1},
                          Case{HorizontalAlignment::Right, 2}}) {
        TextParagraph p;
        p.set_font_size(20);
        p.set_text("ab");
        p.set_wrap_width(300);
        p.set_alignment(c.align);
        const Texture2D* t = p.texture(1.0);
        ASSERT_NE(t, nullptr);
        // The box is 300 wide and scale 1.0 makes that 300 pixels, so each third is 100 columns.
        // Centred text lies around 150, inside 100 to 199; comparing every third also shows that
        // the other two are empty.
        for (int third = 0; third < 3; ++third)
            EXPECT_EQ(solid_pixels(*t, 1.0, third * 100, third * 100 + 100) > 0, third == c.ink_third);
    }
}

TEST(TextParagraphTest, OutlineSurroundsTheGlyphsInItsColour) {
    TextParagraph plain, outlined;
    for (TextParagraph* p : {&plain, &outlined}) {
        p->set_font_size(30);
        p->set_text("中");
        p->set_color({1, 1, 1, 1});
    }
    outlined.set_outline_size(3);
    outlined.set_outline_color({1, 0, 0, 1});
    const Texture2D* a = plain.texture(1.0);
    const Texture2D* b = outlined.texture(1.0);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(outlined.size(), plain.size());  // the outline lies outside the box
    // Three units on the left and three on the right add 6; the offset of -3 then puts the glyphs
    // back where the plain text has them.
    EXPECT_NEAR(b->size().x, a->size().x + 6, 1.0);
    EXPECT_EQ(outlined.texture_offset(), (Vector2{-3, -3}));
    SurfacePtr s = b->rasterise(1.0);
    int red = 0, white = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            const uint32_t px = static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x];
            // Half-covered edge pixels are left out, so that faint ink counts as neither colour.
            if ((px >> 24) < 250)
                continue;
            const uint32_t r = (px >> 16) & 255, g = (px >> 8) & 255;
            red += (r > 200 && g < 60) ? 1 : 0;
            white += (r > 200 && g > 200) ? 1 : 0;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 20);
}

TEST(TextParagraphTest, EmptyAndMalformedText) {
    TextParagraph p;
    EXPECT_EQ(p.texture(1.0), nullptr);
    EXPECT_EQ(p.size(), (Vector2{0, 0}));
    p.set_text("ok\xff\xfe");
    EXPECT_EQ(p.text(), "ok\xEF\xBF\xBD\xEF\xBF\xBD");  // each bad byte became U+FFFD
    EXPECT_NE(p.texture(1.0), nullptr);
}

TEST(Utf8Test, DecodesEncodesAndCounts) {
    const std::string text = "a中\U0001F600é";
    // The four characters take 1, 3, 4 and 2 bytes, starting at 0, 1, 4 and 8. Character 2
    // therefore starts at byte 4, stepping back from there gives 1, and both ends are clamped:
    // character 9 gives the size, 10, and stepping back from 0 stays at 0.
    EXPECT_EQ(utf8_length(text), 4u);
    EXPECT_EQ(utf8_offset(text, 2), 4u);
    EXPECT_EQ(utf8_offset(text, 9), text.size());
    EXPECT_EQ(utf8_previous(text, 4), 1u);
    EXPECT_EQ(utf8_previous(text, 0), 0u);
    size_t pos = 1;
    EXPECT_EQ(utf8_decode(text, pos), U'中');
    EXPECT_EQ(pos, 4u);
    std::string out;
    for (char32_t c : {U'a', U'中', U'\U0001F600', U'é'})
        utf8_append(out, c);
    EXPECT_EQ(out, text);
    // An overlong form, a surrogate, a character cut short and a value above U+10FFFF: none may be
    // decoded, and the bytes are replaced one by one, so the two bytes of the third make two
    // characters.
    for (const char* bad : {"\xC0\xAF", "\xED\xA0\x80", "\xE4\xB8", "\xF5\x80\x80\x80"}) {
        SCOPED_TRACE(bad);
        const std::string s = utf8_sanitize(bad);
        EXPECT_EQ(utf8_length(s), std::string_view(bad).size());  // one U+FFFD per byte
    }
}

}  // namespace
}  // namespace lk
