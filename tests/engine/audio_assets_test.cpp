// The sounds the build renders from res/assets/audio, found by the keys the game uses.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/audio_server.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/wav_info.h"

namespace lk {
namespace {

// The server is one object shared by the whole process, so each test begins by giving it a null
// backend and an empty list of resource roots. Whatever an earlier test set there must not decide
// which files the keys find.
class RenderedSounds : public ::testing::Test {
  protected:
    RenderedSounds() {
        server.use_null_backend();
        server.set_resource_roots({});
    }

    // The samples of a rendered mono 16-bit file.
    static std::vector<float> samples(const Ref<AudioStream>& stream) {
        std::ifstream in(stream->path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto info = parse_wav_info(bytes, bytes.size());
        EXPECT_TRUE(info && info->channels == 1 && info->bits_per_sample == 16);
        std::vector<float> out;
        // The start is counted back from the end of the file, which holds only while the data
        // chunk comes last: 244 bytes with 100 frames start at 244 - 200 = 44. Each sample is
        // stored low byte first, so the bytes 00 40 give 16384, which becomes 0.5.
        for (size_t at = bytes.size() - info->frames * 2; at + 1 < bytes.size(); at += 2)
            out.push_back(float(int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8)) / 32768.0f);
        return out;
    }

    AudioServer& server = AudioServer::singleton();
};

struct Character {
    const char* key;
    double min_seconds, max_seconds;
    double min_crossings, max_crossings;  // zero crossings per second: how bright it is
};

TEST_F(RenderedSounds, ButtonSoundsFitTheirNames) {
    // The ranges are wide on purpose, since they separate kinds of sound and not exact renderings.
    // 1e9 stands for no upper limit.
    const Character sounds[] = {
        {"res://assets/audio/SFX/ui/tap.ogg", 0.02, 0.1, 400, 3000},            // short, soft click
        {"res://assets/audio/SFX/ui/bleep.ogg", 0.04, 0.15, 1500, 5000},        // short tonal beep
        {"res://assets/audio/SFX/ui/buttonclick.ogg", 0.005, 0.04, 6000, 1e9},  // crisp, bright
        {"res://assets/audio/SFX/ui/gravebutton.ogg", 0.15, 0.5, 0, 400},       // low thud
    };
    for (const Character& c : sounds) {
        SCOPED_TRACE(c.key);
        Ref<AudioStream> s = server.load_stream(c.key);
        ASSERT_TRUE(s);
        // The key asks for .ogg, and the rendered .wav is found by its stem. samples() can read
        // nothing but WAV.
        EXPECT_EQ(s->path().extension(), ".wav");
        EXPECT_GE(s->length(), c.min_seconds);
        EXPECT_LE(s->length(), c.max_seconds);
        const std::vector<float> x = samples(s);
        int crossings = 0;
        float peak = 0.0f;
        for (size_t i = 1; i < x.size(); ++i) {
            // A crossing is a change of sign between neighbours, with zero counted as positive. A
            // pure 1000 Hz tone gives about 2000 a second.
            crossings += (x[i - 1] < 0.0f) != (x[i] < 0.0f);
            peak = std::max(peak, std::abs(x[i]));
        }
        // A silent file has no crossings and would otherwise pass the thud's lower limit of 0.
        EXPECT_GT(peak, 0.1f);
        EXPECT_GE(crossings / s->length(), c.min_crossings);
        EXPECT_LE(crossings / s->length(), c.max_crossings);
    }
}

TEST_F(RenderedSounds, DayMusicHasADrumStemOfTheSameLength) {
    Ref<AudioStream> melody = server.load_stream("res://assets/audio/BGM/Day.mp3");
    Ref<AudioStream> drums = server.load_stream("res://assets/audio/BGM/Day-Drum.mp3");
    ASSERT_TRUE(melody && drums);
    EXPECT_GT(melody->length(), 20.0);
    // Compared exactly, because looped stems of even slightly different lengths drift apart.
    EXPECT_EQ(melody->length(), drums->length());
}

}  // namespace
}  // namespace lk
