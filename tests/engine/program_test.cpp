// The program itself, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/render/sdl_surface.h"
#include "support/program_run.h"

namespace lk {
namespace {

using Outcome = test::ProgramOutcome;

// The program with the arguments; output holds its standard output and error.
Outcome run(const std::string& args) {
    return test::run_command(std::string(LAWNKEEPER_PROGRAM) + " " + args + " 2>&1");
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("lk_program_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    static void expect_png(const std::filesystem::path& file) {
        SurfacePtr shot(IMG_Load(file.c_str()));
        ASSERT_TRUE(shot) << file;
        EXPECT_EQ(shot->w, 1200);
        EXPECT_EQ(shot->h, 900);
    }

    std::filesystem::path dir;
};

TEST_F(ProgramTest, HeadlessRunOfTheTestScreenWritesAScreenshot) {
    const auto shot = dir / "out.png";
    const Outcome r = run("--headless --frames 60 --screenshot " + shot.string() +
                          " --scene scenes/test/engine_test_screen");
    EXPECT_EQ(r.exit_code, 0) << r.output;
    expect_png(shot);
}

TEST_F(ProgramTest, FirstScreenOnAFreshDataFolder) {
    const auto shot = dir / "first.png";
    const Outcome r = run("--headless --frames 30 --screenshot " + shot.string() + " --data-dir " +
                          (dir / "data").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    expect_png(shot);
}

TEST_F(ProgramTest, HelpVersionAndMistakes) {
    const Outcome help = run("--help");
    EXPECT_EQ(help.exit_code, 0);
    for (const char* flag : {"--help", "--version", "--data-dir", "--headless", "--frames", "--screenshot",
                             "--seed", "--fullscreen", "--scene"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
    const Outcome version = run("--version");
    EXPECT_EQ(version.exit_code, 0);
    EXPECT_EQ(version.output.rfind("lawnkeeper ", 0), 0u);

    const Outcome unknown = run("--windowed");
    EXPECT_EQ(unknown.exit_code, 2);
    EXPECT_NE(unknown.output.find("error: unknown option --windowed"), std::string::npos);
    const Outcome missing = run("--headless --frames 1 --scene scenes/none");
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.output.find("scenes/none"), std::string::npos);
    const Outcome unwritable = run("--headless --screenshot /nonexistent-folder/x.png");
    EXPECT_EQ(unwritable.exit_code, 1);
}

}  // namespace
}  // namespace lk
