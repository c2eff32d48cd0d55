/*
 * Plays through the real SDL mixer backend and checks the samples that come out. Each sound is
 * silence with a single spike, so the position and height of the spike in the output show when a
 * voice started and at what gain. A test opens the backend, starts voices, waits in real time, and
 * lets the backend go out of scope before it reads the output file. Where no device opens, the
 * test is skipped.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/sdl_mixer_backend.h"
#include "tools/synth/wav_writer.h"

namespace lk {
namespace {

namespace fs = std::filesystem;

// SDL's "disk" driver plays into a file in real time, so a test can read what the device got.
class SdlDiskDevice : public ::testing::Test {
  protected:
    // SDL takes the driver and the output file from the environment, so both are set before a test
    // opens the backend. The process id in the folder name keeps parallel runs apart.
    SdlDiskDevice() {
        dir_ = fs::temp_directory_path() / ("lawnkeeper_sdl_audio_" + std::to_string(getpid()));
        fs::create_directories(dir_);
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    }
    ~SdlDiskDevice() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        std::error_code ec;
        // This form reports failure through ec. One that threw would end the program, because this
        // is a destructor.
        fs::remove_all(dir_, ec);
    }

    fs::path output() const { return dir_ / "device.raw"; }

    // A mono WAV of `frames` zeros with one sample set.
    fs::path impulse(const std::string& name, size_t frames, size_t at, float value) {
        std::vector<float> s(frames, 0.0f);
        // `at` must be below `frames`; nothing here checks it.
        s[at] = value;
        const fs::path p = dir_ / name;
        EXPECT_TRUE(synth::write_wav(p, s, 44100));
        return p;
    }

    std::vector<int16_t> device_samples() const {
        std::ifstream in(output(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file holds bare 16-bit samples with the channels interleaved and no header. Halving
        // the size drops an odd last byte.
        std::vector<int16_t> out(bytes.size() / 2);
        std::memcpy(out.data(), bytes.data(), out.size() * 2);
        return out;
    }

    // Looks every 5 ms and returns as soon as the condition holds. The 5 seconds are only a limit
    // for a stuck device, so a passing test seldom waits long.
    static bool wait_until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    fs::path dir_;
};

TEST_F(SdlDiskDevice, BatchStartsInOneFrameAndVoicesEnd) {
    // 2205 frames at 44100 Hz last 0.05 s. Both spikes sit at frame 300, so they meet only if both
    // voices start in the same frame.
    const fs::path a = impulse("a.wav", 2205, 300, 0.25f);
    const fs::path b = impulse("b.wav", 2205, 300, 0.5f);
    int channels = 0;
    {
        // The backend lives only inside this block. Its end closes the device before the output
        // file is read.
        auto backend = SdlMixerBackend::open();
        if (!backend)
            GTEST_SKIP() << backend.error();
        SdlMixerBackend& device = **backend;
        // At another rate the sound would be resampled, which spreads the spike over several
        // samples and spoils the exact comparison.
        if (device.sample_rate() != 44100)
            GTEST_SKIP() << "the disk device runs at " << device.sample_rate() << " Hz";
        // Copied out because the device is gone when the samples are compared.
        channels = device.channels();
        auto sa = device.load_sound(a);
        auto sb = device.load_sound(b);
        ASSERT_TRUE(sa && sb);
        EXPECT_NEAR(sa->length, 0.05, 1e-9);
        const VoiceStart starts[] = {{sa->id, 0.0, 1.0f, false, false}, {sb->id, 0.0, 1.0f, false, false}};
        VoiceId voices[2];
        device.start(starts, voices);
        ASSERT_TRUE(voices[0] && voices[1]);
        EXPECT_TRUE(
            wait_until([&] { return !device.is_playing(voices[0]) && !device.is_playing(voices[1]); }));
        EXPECT_EQ(device.position(voices[0]), 0.0);
        device.stop(voices[0]);  // a voice that is over ignores it
    }
    // Aligned stems add up in one sample frame; off by a buffer, each impulse would stand alone.
    std::vector<int16_t> heard;
    for (int16_t s : device_samples()) {
        if (s != 0)
            heard.push_back(s);
    }
    // The parts are rounded one by one, as they are in the two files: 8192 + 16384 = 24576. On a
    // stereo device exactly two such samples are expected, one for each channel.
    const int16_t sum = int16_t(std::lrint(0.25f * 32767.0f) + std::lrint(0.5f * 32767.0f));
    EXPECT_EQ(heard, std::vector<int16_t>(size_t(channels), sum));
}

TEST_F(SdlDiskDevice, PausedVoiceKeepsItsPlaceAndGainScales) {
    const fs::path a = impulse("a.wav", 44100, 100, 0.5f);
    {
        auto backend = SdlMixerBackend::open();
        if (!backend)
            GTEST_SKIP() << backend.error();
        SdlMixerBackend& device = **backend;
        auto sound = device.load_sound(a);
        ASSERT_TRUE(sound);
        // Starts paused, half a second in and at half gain. That is past the spike at frame 100,
        // so this voice adds only silence to the output.
        const VoiceStart start{sound->id, 0.5, 0.5f, false, true};
        VoiceId voice;
        device.start({&start, 1}, {&voice, 1});
        // Long enough for an unpaused voice to move about 0.1 s, far beyond the tolerance below.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_NEAR(device.position(voice), 0.5, 1e-4);
        EXPECT_TRUE(device.is_playing(voice));
        device.set_paused(voice, false);
        EXPECT_TRUE(wait_until([&] { return device.position(voice) > 0.6; }));
        device.stop(voice);
        EXPECT_FALSE(device.is_playing(voice));

        // From the start this time, at half gain, to hear the impulse.
        const VoiceStart again{sound->id, 0.0, 0.5f, false, false};
        device.start({&again, 1}, {&voice, 1});
        // The spike comes after about 2 ms, so 0.05 s makes sure that it has been played.
        EXPECT_TRUE(wait_until([&] { return device.position(voice) > 0.05; }));
        device.free_sound(sound->id);  // cuts the voice rather than reading freed samples
        EXPECT_FALSE(device.is_playing(voice));
    }
    std::vector<int16_t> heard;
    for (int16_t s : device_samples()) {
        if (s != 0)
            heard.push_back(s);
    }
    ASSERT_FALSE(heard.empty());
    // The file holds 16384 for 0.5, and half gain makes it 8192.
    EXPECT_EQ(heard.front(), int16_t(std::lrint(0.5f * 32767.0f) * 0.5f));
}

}  // namespace
}  // namespace lk
