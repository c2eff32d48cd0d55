/*
 * Draws a 40 x 40 picture for several ways of stating a gradient's coordinates and reads single
 * pixels back, then checks separately the text rewrite that turns bounding-box fractions into
 * percentages. In the drawing test, picture() builds the SVG text, Texture2D parses and rasterises
 * it, and expect_red() compares the shade at three points. The gradient is a straight red-to-blue
 * blend, so one red value fixes the whole colour of a pixel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/render/svg_gradient_units.h"
#include "engine/render/texture_2d.h"

namespace lk {
namespace {

// A 40 x 40 picture: one rect filled with a red-to-blue gradient (red at offset 0, blue at 1).
std::string picture(const std::string& gradient, const std::string& rect = R"(width="40" height="40")") {
    // The gradient argument is the opening tag alone: the stops and the closing tag are added
    // here, and its id must be g for the fill to find it. The x delimiter on the last piece is
    // needed because url(#g) is followed by a quote, which would end a plain raw string.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><defs>)" + gradient +
           R"(<stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/>)" +
           (gradient.starts_with("<linear") ? "</linearGradient>" : "</radialGradient>") +
           R"(</defs><rect )" + rect + R"x( fill="url(#g)"/></svg>)x";
}

struct Rgb {
    int r, g, b;
};

Rgb pixel(const SDL_Surface& s, int x, int y) {
    // The pitch is in bytes and a pixel takes four, hence the division; the shifts read the
    // 0xAARRGGBB layout and drop alpha.
    const uint32_t p = static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
    return {int(p >> 16 & 0xff), int(p >> 8 & 0xff), int(p & 0xff)};
}

// Red share of a red-to-blue pixel: 0 at the blue end, 255 at the red end.
void expect_red(const SDL_Surface& s, int x, int y, int red) {
    SCOPED_TRACE(::testing::Message() << "at (" << x << "," << y << ")");
    const Rgb c = pixel(s, x, y);
    // A tolerance of 16 covers where in a pixel the shade is sampled: at x = 38 of 40, 38/40 gives
    // red 13 and 38.5/40 gives 10. Green is exact, as neither stop has any.
    EXPECT_NEAR(c.r, red, 16);
    EXPECT_NEAR(c.b, 255 - red, 16);
    EXPECT_EQ(c.g, 0);
}

TEST(SvgGradientTest, GradientsShadeAcrossTheShapeInEveryUnitSystem) {
    struct Point {
        int x, y, red;
    };
    struct Case {
        const char* name;
        std::string gradient;
        std::string rect;
        // Rows with a circle of radius 10 around (10, 20) put middle 5 away, half red at 127, and
        // far 20 away, past the edge, so blue.
        Point near, middle, far;
    };
    const std::string full = R"(width="40" height="40")";
    // Fractions here run over the rect's own 20 to 40: x = 21 is 1/20 in, red about 242. Spread
    // over the whole picture, the same pixel would be about 121.
    const std::string right_half = R"(x="20" width="20" height="40")";
    const Case cases[] = {
        {"linear fractions",
         R"(<linearGradient id="g" x1="0" x2="1">)",
         full,
         {1, 20, 249},
         {20, 20, 127},
         {38, 20, 10}},
        {"linear fractions in a shape's own box",
         R"(<linearGradient id="g" x1="0" x2="1">)",
         right_half,
         {21, 20, 243},
         {30, 20, 127},
         {38, 20, 19}},
        {"linear vertical fractions",
         R"(<linearGradient id="g" x2="0" y2="1">)",
         full,
         {20, 1, 249},
         {20, 20, 127},
         {20, 38, 10}},
        {"linear percentages",
         R"(<linearGradient id="g" x1="0%" x2="100%">)",
         full,
         {1, 20, 249},
         {20, 20, 127},
         {38, 20, 10}},
        {"linear user space",
         R"(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" x2="40">)",
         full,
         {1, 20, 249},
         {20, 20, 127},
         {38, 20, 10}},
        {"linear user space turned",
         R"x(<linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" x2="40" gradientTransform="rotate(90 20 20)">)x",
         full,
         {20, 1, 249},
         {20, 20, 127},
         {20, 38, 10}},
        // Radial rows: the centre, the edge (offset 1) and a corner outside the circle, padded blue.
        {"radial default", R"(<radialGradient id="g">)", full, {20, 20, 255}, {39, 20, 0}, {1, 1, 0}},
        {"radial fractions",
         R"(<radialGradient id="g" cx="0.5" cy="0.5" r="0.5" spreadMethod="pad">)",
         full,
         {20, 20, 255},
         {39, 20, 0},
         {1, 1, 0}},
        {"radial fractions off centre",
         R"(<radialGradient id="g" cx="0.25" cy="0.5" r="0.25" fx="0.25" fy="0.5">)",
         full,
         {10, 20, 255},
         {15, 20, 127},
         {30, 20, 0}},
        {"radial percentages",
         R"(<radialGradient id="g" cx="50%" cy="50%" r="50%">)",
         full,
         {20, 20, 255},
         {39, 20, 0},
         {1, 1, 0}},
        {"radial user space",
         R"(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="10" cy="20" r="10">)",
         full,
         {10, 20, 255},
         {15, 20, 127},
         {30, 20, 0}},
        {"radial user space moved",
         R"x(<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="10" gradientTransform="translate(10 20)">)x",
         full,
         {10, 20, 255},
         {15, 20, 127},
         {30, 20, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<Texture2D> t = Texture2D::from_bytes(picture(c.gradient, c.rect), "gradient.svg");
        ASSERT_TRUE(t);
        // At scale 1.0 a raster pixel is one picture unit, so the points can be written in SVG
        // coordinates.
        SurfacePtr raster = t->rasterise(1.0);
        ASSERT_TRUE(raster);
        for (const Point& p : {c.near, c.middle, c.far})
            expect_red(*raster, p.x, p.y, p.red);
    }
}

TEST(SvgGradientTest, OnlyPlainBoundingBoxCoordinatesAreRewritten) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A bare number is multiplied by 100, so 0.25 becomes 25%, and loses the spaces around it
    // while its quote style stays. Values with a unit or no number, other attributes, other
    // elements, tags in user space and an unclosed tag come back unchanged.
    const Case cases[] = {
        {R"(<linearGradient id="g" x1="0" x2='1' y2=" 0.25 ">)",
         R"(<linearGradient id="g" x1="0%" x2='100%' y2="25%">)"},
        {R"x(<radialGradient r="0.5" fx="0.3" gradientTransform="scale(2)"/>)x",
         R"x(<radialGradient r="50%" fx="30%" gradientTransform="scale(2)"/>)x"},
        {R"(<radialGradient gradientUnits="userSpaceOnUse" r="0.5">)",
         R"(<radialGradient gradientUnits="userSpaceOnUse" r="0.5">)"},
        {R"(<linearGradient gradientUnits="objectBoundingBox" x2="1">)",
         R"(<linearGradient gradientUnits="objectBoundingBox" x2="100%">)"},
        {R"(<linearGradient x1="10%" x2="2px" y1="a">)", R"(<linearGradient x1="10%" x2="2px" y1="a">)"},
        {R"(<rect x1="1" r="1"/><circle r="0.5"/>)", R"(<rect x1="1" r="1"/><circle r="0.5"/>)"},
        {R"(<linearGradient x2="1)", R"(<linearGradient x2="1)"},
        {R"(<radialGradient r="1" x2>)", R"(<radialGradient r="100%" x2>)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bounding_box_fractions_as_percent(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace lk
