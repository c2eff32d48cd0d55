// The program itself, run as a player or a script would run it.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/sdl_surface.h"
#include "support/program_run.h"

namespace lk {
namespace {

using Outcome = test::ProgramOutcome;
using test::run_command;

// The program with the arguments; output holds its standard output and error.
Outcome run(const std::string& args) {
    return run_command(std::string(LAWNKEEPER_PROGRAM) + " " + args + " 2>&1");
}

class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps apart the runs of both builds and of other checkouts at the same time.
        dir = std::filesystem::path(::testing::TempDir()) /
              ("lk_program_" + std::to_string(::getpid()) + "_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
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

// Every file the program reads is a regular file: a FIFO in its place (which blocks a reader for ever)
// or a link to /dev/zero (which gives bytes without end) is refused with an error naming it, at once.
TEST_F(ProgramTest, APipeOrADeviceInPlaceOfAFileIsRefusedWithoutAHang) {
    const std::filesystem::path level =
        std::filesystem::path(LAWNKEEPER_SOURCE_RES) / "resources/level_date_resource/test/front_day.json";
    struct Place {
        std::string_view name;
        std::string hostile;  // the file made a FIFO or a link to /dev/zero
        std::string args;     // the command line given it
        int exit_code;
    };
    const std::string data = (dir / "data").string();
    const Place places[] = {
        {"script", "script.json", "--headless --script " + (dir / "script.json").string(), 2},
        {"scenario's level", "level.json", "--headless --script " + (dir / "scenario.json").string(), 2},
        {"checked level", "level.json", "--check-level " + (dir / "level.json").string(), 1},
        {"bot's level", "level.json",
         "--headless --bot --end-step 10 --level " + (dir / "level.json").string(), 2},
        {"played level", "level.json", "--headless --frames 5 --level " + (dir / "level.json").string(), 2},
        {"progress file", "data/anna/GlobalSaveGame.json",
         "--headless --frames 30 --data-dir " + data + " --level " + level.string(), 0},
        {"profile list", "data/current_user.ini", "--headless --frames 30 --data-dir " + data, 0},
    };
    for (const bool fifo : {true, false}) {
        for (const Place& p : places) {
            SCOPED_TRACE(std::string(p.name) + (fifo ? " as a FIFO" : " as a link to /dev/zero"));
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir / "data/anna");
            std::ofstream(dir / "scenario.json")
                << R"({"level": "level.json", "seed": 1, "end_step": 10, "actions": []})";
            std::ofstream(dir / "data/current_user.ini")
                << "[user]\ncurrent_user = \"anna\"\nall_user = [\"anna\"]\n";
            const std::filesystem::path hostile = dir / p.hostile;
            std::filesystem::remove(hostile);
            if (fifo)
                ASSERT_EQ(::mkfifo(hostile.c_str(), 0600), 0);
            else
                std::filesystem::create_symlink("/dev/zero", hostile);
            // timeout ends a hang with 124.
            const Outcome r =
                run_command("timeout 60 " + std::string(LAWNKEEPER_PROGRAM) + " " + p.args + " 2>&1");
            EXPECT_EQ(r.exit_code, p.exit_code) << r.output;
            EXPECT_NE(r.output.find(hostile.string() + ": not a regular file"), std::string::npos)
                << r.output;
        }
    }
}

// Every library the loader maps for a run, from its own trace.
Outcome run_tracing_libraries(const std::string& command) {
    return run_command("LD_DEBUG=libs " + command + " 2>&1");
}

TEST_F(ProgramTest, HeadlessRunNeverMapsTheSoundMixer) {
    const Outcome r = run_tracing_libraries(std::string(LAWNKEEPER_PROGRAM) +
                                            " --headless --frames 1 --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("libSDL2-2.0.so.0"), std::string::npos) << "no loader trace:\n" << r.output;
    for (const char* library :
         {"libSDL2_mixer", "libfluidsynth", "libjack", "libmodplug", "libopusfile", "libgomp"})
        EXPECT_EQ(r.output.find(library), std::string::npos) << library;
}

// A window run on a virtual display and SDL's dummy sound driver takes the device path a player's does.
// Under the sanitizers the display's own libraries are let off: the GL driver's shader compiler deadlocks
// in the slow unwinder, and the bus client and the unloaded GL driver keep allocations to the end. The
// mixer's own allocations are checked in process (AudioDevice).
Outcome run_window(const std::string& environment, const std::string& args) {
    return run_command(
        "ASAN_OPTIONS=\"$ASAN_OPTIONS:fast_unwind_on_malloc=1:detect_leaks=0\" SDL_AUDIODRIVER=dummy " +
        environment + " timeout 120 xvfb-run -a " + std::string(LAWNKEEPER_PROGRAM) + " " + args + " 2>&1");
}

bool has_virtual_display() {
    return run_command("command -v xvfb-run >/dev/null").exit_code == 0;
}

TEST_F(ProgramTest, WindowRunOpensTheSoundDeviceThroughTheMixer) {
    if (!has_virtual_display())
        GTEST_SKIP() << "xvfb-run is missing (package xvfb, installed by tools/install-deps.sh)";
    const Outcome r = run_window("", "--frames 90 --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("info: sound device open: SDL_mixer 2."), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("driver dummy"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("error:"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("warning:"), std::string::npos) << r.output;
}

// A damaged install: the loader finds a broken file by the mixer's name before the system's library.
TEST_F(ProgramTest, WindowRunWithADamagedMixerWarnsAndPlaysSilent) {
    if (!has_virtual_display())
        GTEST_SKIP() << "xvfb-run is missing (package xvfb, installed by tools/install-deps.sh)";
    const auto libraries = dir / "lib";
    std::filesystem::create_directories(libraries);
    std::ofstream(libraries / "libSDL2_mixer-2.0.so.0") << "not a shared object\n";
    const Outcome r = run_window("LD_LIBRARY_PATH=" + libraries.string(),
                                 "--frames 30 --data-dir " + (dir / "data").string());
    EXPECT_EQ(r.exit_code, 0) << r.output;
    EXPECT_NE(r.output.find("warning: cannot load the sound mixer libSDL2_mixer-2.0.so.0: " +
                            (libraries / "libSDL2_mixer-2.0.so.0").string()),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("; playing without sound"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("info: sound device open"), std::string::npos) << r.output;
}

}  // namespace
}  // namespace lk
