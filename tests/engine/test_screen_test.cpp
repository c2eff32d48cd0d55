// The engine's test screen drawn through the software renderer: brightening, the imitation grey, the
// mask, Chinese text and a working button, checked on the pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/test_screen.h"
#include "engine/render/canvas.h"
#include "engine/render/software_renderer.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/label.h"
#include "engine/ui_fixtures.h"

namespace lk {
namespace {

using L = TestScreenLayout;

// A pixel of this colour counts as nothing drawn there.
constexpr Color kBackdrop{0.16f, 0.2f, 0.26f, 1.0f};

// The default lets each channel differ by two steps of 255; alpha is not compared.
bool same(Color a, Color b, float tolerance = 2.5f / 255.0f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

class TestScreenTest : public test::GuiTest {
  protected:
    void SetUp() override {
        // The library is a singleton that outlives the fixture, so a later test in the same run
        // finds the screen registered already.
        if (!SceneLibrary::singleton().has(kTestScreenPath))
            register_test_screen(SceneLibrary::singleton());
        tree.change_scene(std::string(kTestScreenPath));
        // The change of screen waits for a frame to run, so this has to come before the screen is
        // looked up and drawn.
        driver.frame(SceneTree::kPhysicsStep);
        ASSERT_NE(tree.current_scene(), nullptr);
        draw();
    }
    // The pixels stay those of the last draw(), so a test that changes the screen must draw again
    // before reading them.
    void draw() { canvas.draw(tree, out); }
    Color at(double x, double y) const { return out.pixel(int(x), int(y)); }
    int count(const Rect2& area, const std::function<bool(Color)>& wanted) const {
        int n = 0;
        // The far edges are left out, so areas that touch at a whole pixel do not count a row or
        // column twice.
        for (int y = int(area.position.y); y < int(area.end().y); ++y) {
            for (int x = int(area.position.x); x < int(area.end().x); ++x)
                n += wanted(at(x, y)) ? 1 : 0;
        }
        return n;
    }

    Canvas canvas;
    SoftwareRenderer out{800, 600};
};

TEST_F(TestScreenTest, ModulateAboveOneBrightens) {
    const Color plain = at(L::kPlainX, L::kSpriteY + 10), bright = at(L::kBrightX, L::kSpriteY + 10);
    EXPECT_FALSE(same(plain, kBackdrop));
    EXPECT_GT(bright.r + bright.g + bright.b, plain.r + plain.g + plain.b + 0.5f);
    // Doubling is capped at 1: a channel of 0.3 shows 0.6, one of 0.7 shows 1.
    EXPECT_NEAR(bright.r, std::min(1.0f, 2 * plain.r), 3.0f / 255);
    EXPECT_NEAR(bright.g, std::min(1.0f, 2 * plain.g), 3.0f / 255);
    EXPECT_NEAR(bright.b, std::min(1.0f, 2 * plain.b), 3.0f / 255);
}

TEST_F(TestScreenTest, ImitationMaterialIsGrey) {
    // A petal, the flower's heart and its stem: pink, yellow and green in the picture.
    for (double dy : {-32.0, -10.0, 25.0}) {
        const Color c = at(L::kGreyX, L::kSpriteY + dy);
        SCOPED_TRACE(dy);
        EXPECT_FALSE(same(c, kBackdrop));
        // Compared exactly, as any tint at all would mean the picture's colour got through.
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
    }
}

TEST_F(TestScreenTest, MaskShowsNothingBelowTheCut) {
    EXPECT_FALSE(same(at(L::kMaskedX, L::kMaskCut - 30), kBackdrop));       // a petal above the line
    EXPECT_FALSE(same(at(L::kMaskedX + 70, L::kMaskCut - 10), kBackdrop));  // the child sharing the mask
    // Reaches from 45 left of the masked sprite's x to 105 right of it, so it covers the child
    // sampled at +70 too.
    const Rect2 below{L::kMaskedX - 45, L::kMaskCut, 150, 60};
    EXPECT_EQ(count(below, [](Color c) { return !same(c, kBackdrop); }), 0);
}

TEST_F(TestScreenTest, ChineseTitleHasGlyphs) {
    const auto* title = tree.current_scene()->get_node_as<Label>("Title");
    ASSERT_NE(title, nullptr);
    const Color ink = title->font_color();
    // A wider tolerance than the default takes in glyph edges that are nearly solid ink.
    const int glyph_pixels = count(title->get_rect(), [ink](Color c) { return same(c, ink, 0.08f); });
    EXPECT_GT(glyph_pixels, 800);
}

TEST_F(TestScreenTest, ButtonIsDrawnAndCountsItsPresses) {
    const auto* count_label = tree.current_scene()->get_node_as<Label>("Count");
    const auto* button = tree.current_scene()->get_node_as<Control>("Button");
    ASSERT_TRUE(count_label && button);
    const Rect2 r = button->get_rect();
    EXPECT_FALSE(same(at(r.position.x + 8, r.position.y + 8), kBackdrop));
    EXPECT_GT(count(r, [](Color c) { return c.r > 0.8f && c.g > 0.8f && c.b > 0.8f; }), 100);  // its text
    // Two presses, since one could not tell counting from setting a fixed text. The result is read
    // from the label node, so no new draw() is needed.
    click(r.center());
    click(r.center());
    EXPECT_EQ(count_label->text(), "按下次数：2");
}

}  // namespace
}  // namespace lk
