/*
 * Loads pictures from files, bytes and surfaces and checks the size they report against the pixels
 * they hand out. A vector picture makes a raster for the scale asked, while a bitmap keeps the one
 * it has. Failed loads come back empty, and the library reports a bad name once.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <string>

#include "engine/render/texture_2d.h"
#include "engine/render/texture_library.h"
#include "support/log_capture.h"

namespace lk {
namespace {

TEST(TextureTest, SvgKeepsItsSizeAndRasterisesAtEachScale) {
    Ref<Texture2D> t = TextureLibrary::singleton().load("res://assets/test/frames.svg");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->is_vector());
    EXPECT_EQ(t->size(), (Vector2{128, 64}));
    EXPECT_EQ(t, TextureLibrary::singleton().load("assets/test/frames.svg"));  // shared
    struct Case {
        double output_scale;
        double raster_scale;
        int width;
    };
    // Scales between steps go up to the next eighth: 1.33 becomes 11/8 = 1.375, and 128 x 1.375 is
    // 176 pixels; 0.2 becomes 0.25, 32 pixels.
    for (const Case& c :
         {Case{1.0, 1.0, 128}, Case{1.5, 1.5, 192}, Case{1.33, 1.375, 176}, Case{0.2, 0.25, 32}}) {
        SCOPED_TRACE(c.output_scale);
        EXPECT_DOUBLE_EQ(t->raster_scale(c.output_scale), c.raster_scale);
        SurfacePtr raster = t->rasterise(c.output_scale);
        ASSERT_TRUE(raster);
        EXPECT_EQ(raster->w, c.width);
        EXPECT_EQ(raster->format->format, SDL_PIXELFORMAT_ARGB8888);
    }
}

TEST(TextureTest, BitmapsHaveOneRaster) {
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, 6, 4, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(image.get(), nullptr, 0xff336699u);
    // from_bytes() takes an encoded file, so the surface goes through a PNG on disk first.
    const std::string path = ::testing::TempDir() + "lk_texture.png";
    ASSERT_EQ(IMG_SavePNG(image.get(), path.c_str()), 0);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    std::string bytes(size_t(SDL_RWsize(rw)), '\0');
    SDL_RWread(rw, bytes.data(), 1, bytes.size());
    SDL_RWclose(rw);

    Ref<Texture2D> t = Texture2D::from_bytes(bytes, "six.png");
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->is_vector());
    EXPECT_EQ(t->size(), (Vector2{6, 4}));
    EXPECT_DOUBLE_EQ(t->raster_scale(3.0), 1.0);
    EXPECT_EQ(t->rasterise(3.0)->w, 6);

    // 6 x 4 pixels at 2 pixels per unit make a size of 3 x 2, and the raster scale stays 2 though
    // 1.0 is asked.
    Ref<Texture2D> text = Texture2D::from_surface(std::move(image), 2.0, "text");
    EXPECT_EQ(text->size(), (Vector2{3, 2}));
    EXPECT_DOUBLE_EQ(text->raster_scale(1.0), 2.0);
}

TEST(TextureTest, BadPicturesAndNamesAreReportedOnceAndReadAsNone) {
    test::LogCapture log;
    EXPECT_FALSE(Texture2D::from_bytes("not a picture", "junk.png"));
    EXPECT_FALSE(Texture2D::from_bytes("<svg xmlns='http://www.w3.org/2000/svg'></svg>", "empty.svg"));
    EXPECT_EQ(log.error_count(), 2);
    for (const char* name : {"assets/test/none.svg", "../secrets.svg", "/etc/hostname", "res://"}) {
        SCOPED_TRACE(name);
        log.clear();
        EXPECT_FALSE(TextureLibrary::singleton().load(name));
        EXPECT_TRUE(log.contains(name[0] == 'r' ? "empty" : std::string(name).substr(1)));
        log.clear();
        EXPECT_FALSE(TextureLibrary::singleton().load(name));
        EXPECT_EQ(log.error_count(), 0);
    }
}

}  // namespace
}  // namespace lk
