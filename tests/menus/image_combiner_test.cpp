// The developers' image combiner: its button saves what lies on its surface, and only that, as a PNG in
// the data folder.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include "engine/io/paths.h"
#include "game/dev_scenes/image_combiner.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

using ImageCombinerTest = MenusTest;

// Presses the combiner's button, then loads the saved PNG back and checks its size against
// kSurfaceRect and its alpha at two points, one on empty background and one on a drawn figure.
TEST_F(ImageCombinerTest, ItsButtonSavesTheSurfaceAsAPicture) {
    open(std::string(ImageCombiner::kScenePath));
    auto* combiner = dynamic_cast<ImageCombiner*>(tree.current_scene());
    ASSERT_NE(combiner, nullptr);
    click(*combiner->get_node_as<Control>("Button"));
    run_frames(1);
    const std::filesystem::path file = data_dir().value() / ImageCombiner::kFileName;
    EXPECT_TRUE(log.has(LogLevel::Info, "图片已保存到: " + file.string()));
    SDL_Surface* picture = IMG_Load(file.c_str());
    // The assertion stops the test here, as the lines below read through the pointer.
    ASSERT_NE(picture, nullptr) << file;
    EXPECT_EQ(picture->w, int(ImageCombiner::kSurfaceRect.size.x));
    EXPECT_EQ(picture->h, int(ImageCombiner::kSurfaceRect.size.y));
    // A PNG may load in another pixel layout; after conversion each pixel is 32 bits with alpha in
    // the top eight.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(picture);
    ASSERT_NE(argb, nullptr);
    const auto alpha = [argb](int x, int y) {
        // pitch is the row length in bytes, padding included, so dividing by 4 gives the step
        // between rows in pixels.
        return static_cast<const uint32_t*>(argb->pixels)[y * (argb->pitch / 4) + x] >> 24;
    };
    EXPECT_EQ(alpha(4, 4), 0u) << "the surface's background stays transparent, the frame is left out";
    EXPECT_EQ(alpha(150, 250), 255u) << "the shopkeeper's coat";
    SDL_FreeSurface(argb);
    // The frame is missing from the picture, yet must be visible on screen once the save is done.
    EXPECT_TRUE(combiner->get_node_as<Control>("Frame")->visible()) << "the frame is back after the saving";
}

}  // namespace
}  // namespace lk::game::test
