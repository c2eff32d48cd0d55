/*
 * Draws sprites, polygons and lines through Canvas into real pixels and compares single pixels
 * with colours worked out by hand. Most tests use the fixture's 800 x 600 software renderer, where
 * canvas units are pixels; others take a 1200 x 900 one or SDL's renderer on a surface. Nodes hang
 * below the tree's root until they are freed, so a draw shows every visible node the test has
 * added so far.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_render.h>

#include <cmath>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/line_2d.h"
#include "engine/render/polygon_2d.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/software_renderer.h"
#include "engine/render/sprite_2d.h"
#include "engine/render/texture_library.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

// The fill of res/assets/test/tile.svg below its highlight stripe.
constexpr Color kTile{0x66 / 255.0f, 0x80 / 255.0f, 0x4d / 255.0f, 1.0f};
// Opaque black, so a half transparent tile comes out as half its colour.
constexpr Color kBackground{0.0f, 0.0f, 0.0f, 1.0f};
// Two steps of 255 pass and three fail, which leaves room for rounding.
constexpr float kTolerance = 2.5f / 255.0f;

::testing::AssertionResult near(Color got, Color want) {
    // Alpha is left out, so kTile * 0.5f can stand for a dimmed colour whatever its alpha.
    if (std::abs(got.r - want.r) <= kTolerance && std::abs(got.g - want.g) <= kTolerance &&
        std::abs(got.b - want.b) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want ("
                                         << want.r << ", " << want.g << ", " << want.b << ")";
}

class PixelTest : public test::TreeTest {
  protected:
    Sprite2D* sprite(std::string_view texture, Vector2 position) {
        auto* s = root()->make_child<Sprite2D>();
        s->set_texture(texture);
        s->set_position(position);
        return s;
    }
    void draw() { canvas.draw(tree, out, kBackground); }
    Color at(int x, int y) const { return out.pixel(x, y); }

    Canvas canvas;
    SoftwareRenderer out{800, 600};
};

TEST_F(PixelTest, SpriteDrawsItsPictureCentredOnItsPosition) {
    sprite("res://assets/test/tile.svg", {100, 100});
    draw();
    EXPECT_TRUE(near(at(100, 100), kTile));
    EXPECT_TRUE(near(at(70, 129), kTile));
    EXPECT_TRUE(near(at(67, 100), kBackground));   // left of x = 68
    EXPECT_TRUE(near(at(100, 132), kBackground));  // below y = 132
}

// Factors apply before the blend with black: green 0.502 doubles to 1.004 and stops at 1, and
// alpha 0.5 then brings it to 0.5, within the tolerance of the tile's own 0.502.
TEST_F(PixelTest, ModulateTintsDimsAndBrightens) {
    struct Case {
        Color modulate;
        Color want;
    };
    const Case cases[] = {
        {{1, 1, 1, 1}, kTile},
        {{0.5f, 0.5f, 0.5f, 1}, kTile * 0.5f},
        {{2, 2, 2, 1}, {kTile.r * 2, 1.0f, kTile.b * 2, 1}},  // green saturates
        {{1, 0, 1, 1}, {kTile.r, 0, kTile.b, 1}},
        {{1, 1, 1, 0.5f}, kTile * 0.5f},                    // half over black
        {{2, 2, 2, 0.5f}, {kTile.r, kTile.g, kTile.b, 1}},  // brightened, then half over black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Variant(c.modulate).to_string());
        Sprite2D* s = sprite("assets/test/tile.svg", {100, 100});
        s->set_modulate(c.modulate);
        draw();
        EXPECT_TRUE(near(at(100, 100), c.want));
        // Otherwise the half transparent cases would blend over the tiles of earlier rounds
        // instead of black.
        s->free_now();
    }
}

TEST_F(PixelTest, ImitationMaterialDrawsInGreys) {
    Sprite2D* s = sprite("assets/test/frames.svg", {200, 200});
    s->set_material(CanvasMaterial::make_imitation());
    draw();
    // The picture is 128 wide, 136..264 here, with red left of x 200 and blue right of it.
    // Weighted by 0.299, 0.587 and 0.114 they give greys of about 0.38 and 0.35.
    const Color left = at(170, 200), right = at(230, 200);
    EXPECT_EQ(left.r, left.g);
    EXPECT_EQ(left.g, left.b);
    EXPECT_EQ(right.r, right.b);
    EXPECT_GT(left.r, 0.2f);
    EXPECT_NE(left.r, right.r);  // red and blue keep different greys
}

TEST_F(PixelTest, MaskHidesEverythingBelowTheCut) {
    Sprite2D* s = sprite("assets/test/tile.svg", {100, 100});
    s->set_material(CanvasMaterial::make_mask(110.0));
    auto* child = s->make_child<Sprite2D>();
    child->set_texture("assets/test/tile.svg");
    child->set_position({100, 0});
    child->set_use_parent_material(true);
    draw();
    // The cut row itself is hidden, so 109 is the last row shown. The child, at (200, 100) on the
    // canvas, is cut at the same height.
    EXPECT_TRUE(near(at(100, 109), kTile));
    EXPECT_TRUE(near(at(200, 109), kTile));
    for (int y = 110; y < 140; ++y) {
        EXPECT_TRUE(near(at(100, y), kBackground));
        EXPECT_TRUE(near(at(200, y), kBackground));
    }
}

TEST_F(PixelTest, FramesRegionsAndFlips) {
    const Color red{0xcc / 255.0f, 0x33 / 255.0f, 0x33 / 255.0f, 1},
        blue{0x33 / 255.0f, 0x55 / 255.0f, 0xcc / 255.0f, 1};
    Sprite2D* frames = sprite("assets/test/frames.svg", {100, 100});
    // Two columns of 64: frame 1 is the right, blue half, and the sprite is centred on one frame,
    // not on the whole sheet.
    frames->set_hframes(2);
    frames->set_frame(1);
    Sprite2D* region = sprite("assets/test/frames.svg", {300, 100});
    region->set_region_enabled(true);
    region->set_region_rect({0, 0, 64, 64});
    Sprite2D* flipped = sprite("assets/test/frames.svg", {500, 100});
    flipped->set_flip_h(true);
    Sprite2D* corner = sprite("assets/test/frames.svg", {600, 300});
    // The picture starts at x 600 + 10, so 611 is inside and 609 outside.
    corner->set_centered(false);
    corner->set_offset({10, 0});
    draw();
    EXPECT_EQ(frames->get_rect(), (Rect2{-32, -32, 64, 64}));
    EXPECT_TRUE(near(at(100, 100), blue));
    EXPECT_TRUE(near(at(300, 100), red));
    EXPECT_TRUE(near(at(470, 100), blue));  // mirrored: blue on the left
    EXPECT_TRUE(near(at(530, 100), red));
    EXPECT_TRUE(near(at(611, 301), red));
    EXPECT_TRUE(near(at(609, 301), kBackground));

    test::LogCapture log;
    // With two columns and one row the frames are 0 and 1, so 2 is refused and the old frame
    // stays.
    frames->set_frame(2);
    EXPECT_EQ(frames->frame(), 1);
    EXPECT_EQ(log.error_count(), 1);
}

TEST_F(PixelTest, AnimationTracksSetTextureAndFrameByName) {
    Sprite2D* s = sprite("assets/test/tile.svg", {100, 100});
    EXPECT_TRUE(s->set_property("texture", "assets/test/frames.svg"));
    EXPECT_TRUE(s->set_property("hframes", 2));
    EXPECT_TRUE(s->set_property("frame", 1));
    EXPECT_TRUE(s->set_property("flip_h", true));
    // Text for a number is refused and leaves frame 1 in place, as the reads below confirm;
    // frame_coords is column, then row.
    EXPECT_FALSE(s->set_property("frame", "one"));
    EXPECT_EQ(s->get_property("texture"), Variant("assets/test/frames.svg"));
    EXPECT_EQ(s->get_property("frame"), Variant(1));
    EXPECT_EQ(s->get_property("frame_coords"), Variant(Vector2{1, 0}));
    draw();
    EXPECT_TRUE(near(at(100, 100), {0x33 / 255.0f, 0x55 / 255.0f, 0xcc / 255.0f, 1}));
}

TEST_F(PixelTest, RotatedAndScaledSpritesAreSampled) {
    Sprite2D* s = sprite("assets/test/frames.svg", {200, 200});
    // With y pointing down, a quarter turn takes (-30, 0) to (0, -30).
    s->set_rotation(M_PI / 2);  // the left (red) half now lies above the centre
    Sprite2D* big = sprite("assets/test/tile.svg", {500, 300});
    // Half of 64 x 3 is 96: a point 80 from the centre is inside, one 100 away is outside.
    big->set_scale({3, 3});
    draw();
    EXPECT_GT(at(200, 170).r, at(200, 170).b);
    EXPECT_GT(at(200, 230).b, at(200, 230).r);
    EXPECT_TRUE(near(at(500 - 80, 300 + 80), kTile));
    EXPECT_TRUE(near(at(500 - 100, 300), kBackground));
}

TEST_F(PixelTest, PolygonsAndLines) {
    auto* triangle = root()->make_child<Polygon2D>();
    triangle->set_polygon({{0, 0}, {100, 0}, {0, 100}});
    triangle->set_color({1, 0, 0, 1});
    triangle->set_position({100, 100});
    auto* concave = root()->make_child<Polygon2D>();  // an L shape
    concave->set_polygon({{0, 0}, {20, 0}, {20, 80}, {80, 80}, {80, 100}, {0, 100}});
    concave->set_color({0, 1, 0, 1});
    concave->set_position({300, 100});
    auto* line = root()->make_child<Line2D>();
    line->set_points({{500, 100}, {700, 100}, {700, 300}});
    line->set_width(10);
    line->set_default_color({0, 0, 1, 1});
    draw();
    EXPECT_TRUE(near(at(110, 110), {1, 0, 0, 1}));
    // 90 + 90 is more than 100, so this point lies past the slanted edge.
    EXPECT_TRUE(near(at(190, 190), kBackground));
    EXPECT_TRUE(near(at(310, 150), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(350, 150), kBackground));  // inside the L's notch
    EXPECT_TRUE(near(at(370, 190), {0, 1, 0, 1}));
    EXPECT_TRUE(near(at(600, 103), {0, 0, 1, 1}));
    EXPECT_TRUE(near(at(600, 107), kBackground));
    // The first segment ends at x 700 and the second starts at y 100, so only the join covers this
    // point.
    EXPECT_TRUE(near(at(703, 97), {0, 0, 1, 1}));  // the mitred corner is filled
    EXPECT_TRUE(near(at(700, 200), {0, 0, 1, 1}));

    test::LogCapture log;
    triangle->set_polygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}});  // crossing edges
    EXPECT_EQ(log.error_count(), 1);
}

// At scale 1.5 the tile covers 68 x 1.5 = 102 up to 132 x 1.5 = 198, and its raster for that scale
// is 64 x 1.5 = 96 wide.
TEST_F(PixelTest, LargerOutputsGetSharperRastersOfTheSamePicture) {
    SoftwareRenderer big(1200, 900);
    sprite("assets/test/tile.svg", {100, 100});
    canvas.draw(tree, big, kBackground);
    EXPECT_TRUE(near(big.pixel(150, 150), kTile));
    EXPECT_TRUE(near(big.pixel(103, 150), kTile));  // the tile spans output x 102 .. 197
    EXPECT_TRUE(near(big.pixel(100, 150), kBackground));
    EXPECT_TRUE(near(big.pixel(150, 199), kBackground));
    EXPECT_EQ(big.cached_rasters(), 1u);
    Ref<Texture2D> t = TextureLibrary::singleton().load("assets/test/tile.svg");
    EXPECT_EQ(t->rasterise(1.5)->w, 96);
}

TEST_F(PixelTest, UnusedRastersAreDropped) {
    Sprite2D* s = sprite("assets/test/tile.svg", {100, 100});
    draw();
    EXPECT_EQ(out.cached_rasters(), 1u);
    s->hide();
    // This sets no exact limit, only that a raster unused for 400 draws is gone; a renderer that
    // keeps them longer needs a longer loop.
    for (int i = 0; i < 400; ++i)
        draw();
    EXPECT_EQ(out.cached_rasters(), 0u);
}

TEST_F(PixelTest, ScreenshotIsAPng) {
    sprite("assets/test/tile.svg", {100, 100});
    draw();
    const std::string path = ::testing::TempDir() + "lk_render_shot.png";
    ASSERT_TRUE(out.save_png(path).ok());
    SurfacePtr back(IMG_Load(path.c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 800);
    EXPECT_FALSE(out.save_png("/nonexistent-folder/x.png").ok());
}

// The window's backend, here over SDL's own software renderer on a surface.
TEST_F(PixelTest, SdlBackendBrightensWithAdditivePassesAndClips) {
    // Everything is drawn into this surface, so pixels can be read back without a window. It has
    // to outlive the renderer drawing to it, which is destroyed by hand before the surface leaves
    // scope.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(sdl, nullptr);
    {
        // The inner block ends the backend before SDL_DestroyRenderer, while the renderer it works
        // on still exists.
        SdlRenderer backend(sdl);
        sprite("assets/test/tile.svg", {100, 100});
        Sprite2D* bright = sprite("assets/test/tile.svg", {200, 100});
        bright->set_modulate({2, 2, 2, 1});
        Sprite2D* grey = sprite("assets/test/frames.svg", {400, 100});
        grey->set_material(CanvasMaterial::make_imitation());
        Sprite2D* masked = sprite("assets/test/tile.svg", {600, 100});
        masked->set_material(CanvasMaterial::make_mask(100));
        canvas.draw(tree, backend, kBackground);
        auto px = [&](int x, int y) {
            uint8_t r, g, b, a;
            SDL_GetRGBA(static_cast<uint32_t*>(target->pixels)[y * target->w + x], target->format, &r, &g, &b,
                        &a);
            return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1};
        };
        EXPECT_TRUE(near(px(100, 100), kTile));
        // SDL's colour modulation is a byte per channel and cannot go above 1, so doubling red
        // from 0.4 to 0.8 takes a further pass that adds.
        EXPECT_TRUE(near(px(200, 100), {kTile.r * 2, 1.0f, kTile.b * 2, 1}));
        const Color g = px(380, 100);
        EXPECT_EQ(g.r, g.g);
        EXPECT_EQ(g.g, g.b);
        EXPECT_TRUE(near(px(600, 95), kTile));
        // The tile would reach down to 132, so it is the clip at 100 that hides this row.
        EXPECT_TRUE(near(px(600, 105), kBackground));
    }
    SDL_DestroyRenderer(sdl);
}

}  // namespace
}  // namespace lk
