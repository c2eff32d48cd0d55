/*
 * Checks how the real sound mixer is loaded at run time and what happens when that fails. The
 * first tests hand the loader libraries it must refuse and compare the start of the error text.
 * The later ones open a device through the server with SDL's driver chosen by an environment
 * variable, once with a driver that works and once with a name that does not exist. In the failing
 * case sounds must still start, on the null backend.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/mixer_library.h"
#include "engine/audio/sdl_mixer_backend.h"
#include "support/audio_fixture.h"
#include "support/log_capture.h"

namespace lk {
namespace {

using test::AudioTest;
using test::LogCapture;

namespace fs = std::filesystem;

struct RefusedLibrary {
    const char* what;
    std::string name;
    std::string error_start;  // the whole error up to the loader's own reason
};

// Where a damaged install left a text file in the library's place.
std::string damaged_library() {
    // The process id keeps test runs at the same time from sharing the file. The path must come
    // out the same on each call, since it is built for the parameters, for writing and for
    // removal.
    return (fs::path(::testing::TempDir()) / ("lawnkeeper_damaged_mixer_" + std::to_string(getpid()) + ".so"))
        .string();
}

class MixerLibraryRefuses : public ::testing::TestWithParam<RefusedLibrary> {
  protected:
    // Written once before the suite's first case. The parameters below hold only the path, so they
    // can be built before the file exists.
    static void SetUpTestSuite() { std::ofstream(damaged_library()) << "not a shared object\n"; }
    static void TearDownTestSuite() { fs::remove(damaged_library()); }
};

TEST_P(MixerLibraryRefuses, WithAnErrorNamingIt) {
    const RefusedLibrary& c = GetParam();
    const Result<MixerLibrary> library = MixerLibrary::open(c.name);
    ASSERT_FALSE(library) << c.what;
    // rfind with position 0 matches only at the start, so it tests for a prefix. The loader's own
    // reason follows and differs between systems.
    EXPECT_EQ(library.error().rfind(c.error_start, 0), 0u) << c.what << ": " << library.error();
}

// The second case names a real library that loads but lacks the mixer's functions, so it gets past
// loading and fails at the function lookup.
INSTANTIATE_TEST_SUITE_P(
    Loader, MixerLibraryRefuses,
    ::testing::Values(RefusedLibrary{"NoSuchLibrary", "libSDL2_mixer-0.0.so.404",
                                     "cannot load the sound mixer libSDL2_mixer-0.0.so.404: "},
                      RefusedLibrary{"NoMixerFunctions", "libSDL2-2.0.so.0",
                                     "the sound mixer libSDL2-2.0.so.0 has no function Mix_Init"},
                      RefusedLibrary{"DamagedFile", damaged_library(),
                                     "cannot load the sound mixer " + damaged_library() + ": "}),
    [](const auto& info) { return std::string(info.param.what); });

// The device path of a window run, on SDL's dummy driver (no sound card needed): the system mixer
// loads, the device opens through it and a sound decodes through it.
class AudioDevice : public AudioTest {
  protected:
    // SDL reads the variable when its audio starts, so it has to be set before a test calls
    // open_device().
    explicit AudioDevice(const char* driver = "dummy") { setenv("SDL_AUDIODRIVER", driver, 1); }
    ~AudioDevice() override {
        // The device closes first, while the variable it was opened with is still set.
        server.close_device();
        unsetenv("SDL_AUDIODRIVER");
    }
};

TEST_F(AudioDevice, OpensThroughTheSystemMixerAndLoadsSoundsWithIt) {
    LogCapture log;
    ASSERT_TRUE(server.open_device()) << (log.empty() ? "" : log.lines().front());
    // The text stops after the major version, so any 2.x mixer matches.
    EXPECT_TRUE(log.has(LogLevel::Info, "info: sound device open: SDL_mixer 2."));
    EXPECT_TRUE(log.contains("driver dummy"));
    EXPECT_NE(dynamic_cast<SdlMixerBackend*>(&server.backend()), nullptr);

    write_wav("assets/audio/SFX/ui/tap.wav", 0.25);
    AudioStreamPlayer* player = make_player("res://assets/audio/SFX/ui/tap.wav");
    player->play();
    EXPECT_TRUE(player->playing());
    ASSERT_TRUE(player->stream());
    EXPECT_NEAR(player->stream()->length(), 0.25, 1e-4);
    EXPECT_EQ(log.error_count(), 0);
}

class AudioDeviceMissing : public AudioDevice {
  protected:
    AudioDeviceMissing() : AudioDevice("no-such-driver") {}
};

TEST_F(AudioDeviceMissing, WarnsOnceAndPlaysSilent) {
    LogCapture log;
    EXPECT_FALSE(server.open_device());
    EXPECT_FALSE(server.open_device());
    // Two failed attempts leave one line in the log, so the second must stay quiet.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.has(LogLevel::Warning, "; playing without sound"));
    write_wav("a.wav", 0.25);
    AudioStreamPlayer* player = make_player("a.wav");
    player->play();
    EXPECT_TRUE(player->playing());
    // The start shows up in the fixture's null backend, so the failed open left that backend in
    // use.
    EXPECT_EQ(null.starts().size(), 1u);
}

}  // namespace
}  // namespace lk
