/*
 * Checks the way from a sound's key to a loaded stream. A key is first normalized, then matched
 * against the files under the resource roots, and the file found is measured from its WAV header
 * and loaded once for all its holders. The tests take these steps one at a time and then together
 * through the server. Failures must come back as messages that say what is wrong, and the server
 * logs a missing file only once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_key.h"
#include "engine/audio/wav_info.h"
#include "support/audio_fixture.h"
#include "support/log_capture.h"
#include "tools/synth/wav_writer.h"

namespace lk {
namespace {

using test::AudioTest;
using test::LogCapture;

struct KeyCase {
    const char* name;
    std::vector<std::string> files;  // under the first root; "2:" puts one under the second
    std::string key;
    std::string found;  // relative to its root, with the root's number; empty: no file
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses the fixture for its temporary folder; the server itself is not asked.
class AudioKeys : public AudioTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AudioKeys, ResolveByStem) {
    const KeyCase& c = GetParam();
    const auto second = res / "second_root";
    for (const std::string& f : c.files) {
        // The marker is cut off before the file is written, so "2:sfx/tap.wav" becomes
        // second_root/sfx/tap.wav.
        if (f.starts_with("2:"))
            write_wav("second_root/" + f.substr(2), 0.1);
        else
            write_wav("first_root/" + f, 0.1);
    }
    const std::vector<std::filesystem::path> roots = {res / "first_root", second};
    // resolve_audio_key() takes a key that is already normalized, so the two steps keep this
    // order.
    auto key = normalize_audio_key(c.key);
    ASSERT_TRUE(key) << key.error();
    auto found = resolve_audio_key(*key, roots);
    if (c.found.empty()) {
        ASSERT_FALSE(found);
        EXPECT_NE(found.error().find("no sound file for"), std::string::npos) << found.error();
        // There is no path to compare in this case, and reading the value of a failed result must
        // be avoided.
        return;
    }
    ASSERT_TRUE(found) << found.error();
    const auto root = c.found.starts_with("2:") ? second : res / "first_root";
    EXPECT_EQ(*found, root / (c.found.starts_with("2:") ? c.found.substr(2) : c.found));
}

// The asked extension wins within a root, then .wav comes before .ogg, and exact case comes before
// a match that ignores case. Roots are tried in order before any of that: in first_root_wins the
// key asks for tap.ogg and the second root has it, yet the first root's tap.wav is taken.
INSTANTIATE_TEST_SUITE_P(
    Engine, AudioKeys,
    ::testing::Values(
        KeyCase{"exact", {"sfx/tap.ogg", "sfx/tap.wav"}, "res://sfx/tap.ogg", "sfx/tap.ogg"},
        KeyCase{"other_extension", {"sfx/tap.wav"}, "res://sfx/tap.ogg", "sfx/tap.wav"},
        KeyCase{"no_res_prefix", {"sfx/tap.wav"}, "sfx/tap.mp3", "sfx/tap.wav"},
        KeyCase{"wav_before_ogg", {"sfx/tap.ogg", "sfx/tap.wav"}, "sfx/tap.mp3", "sfx/tap.wav"},
        KeyCase{"folder_case", {"SFX/item/bonk.wav"}, "res://sfx/item/bonk.ogg", "SFX/item/bonk.wav"},
        KeyCase{"name_case", {"sfx/Bonk.wav"}, "sfx/bonk.ogg", "sfx/Bonk.wav"},
        KeyCase{"exact_case_first", {"sfx/Bonk.wav", "sfx/bonk.wav"}, "sfx/bonk.ogg", "sfx/bonk.wav"},
        KeyCase{"recipe_is_no_sound", {"sfx/tap.sound", "sfx/tap.txt"}, "sfx/tap.ogg", ""},
        KeyCase{"blank_and_unicode",
                {"BGM/basement _MP3.wav", "BGM/泳池鼓点.wav"},
                "BGM/泳池鼓点.mp3",
                "BGM/泳池鼓点.wav"},
        KeyCase{"second_root", {"2:sfx/tap.wav"}, "sfx/tap.ogg", "2:sfx/tap.wav"},
        KeyCase{"first_root_wins", {"sfx/tap.wav", "2:sfx/tap.ogg"}, "sfx/tap.ogg", "sfx/tap.wav"},
        KeyCase{"missing", {"sfx/tip.wav"}, "sfx/tap.ogg", ""},
        KeyCase{"missing_folder", {"sfx/tap.wav"}, "bgm/tap.ogg", ""}),
    [](const auto& info) { return info.param.name; });

TEST(AudioKey, RefusesKeysOutsideTheResources) {
    // Empty keys, absolute paths, other schemes, backslashes, folders and paths that climb out are
    // all refused. "sfx/../../x.wav" goes down one folder and up two, so it ends outside.
    for (const char* bad : {"", "res://", "/etc/passwd", "res://../secret.wav", "sfx/../../x.wav",
                            "user://a.wav", "sfx\\tap.wav", "sfx/"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(normalize_audio_key(bad));
    }
    // Harmless detours are tidied, not refused, so different spellings of a path share one key.
    EXPECT_EQ(*normalize_audio_key("res://assets/./audio//tap.ogg"), "assets/audio/tap.ogg");
}

TEST_F(AudioTest, StreamsAreSharedByKeyAndFreedWithTheirLastHolder) {
    write_wav("sfx/tap.wav", 0.2);
    Ref<AudioStream> a = server.load_stream("res://sfx/tap.ogg");
    // Without the prefix the key normalizes to the same text, so both calls must give the same
    // object.
    Ref<AudioStream> b = server.load_stream("sfx/tap.ogg");
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
    // The stream keeps the extension that was asked for, although the file behind it is a .wav.
    EXPECT_EQ(a->key(), "sfx/tap.ogg");
    EXPECT_NEAR(a->length(), 0.2, 1e-4);
    EXPECT_EQ(null.loaded_sound_count(), 1);
    // The sound is freed only when both holders have let go.
    a.reset();
    b.reset();
    EXPECT_EQ(null.loaded_sound_count(), 0);
    // The key must load afresh; an entry left over from the freed stream would break this.
    EXPECT_TRUE(server.load_stream("sfx/tap.ogg"));
}

TEST_F(AudioTest, MissingFileIsReportedOnceAndPlaysNothing) {
    LogCapture log;
    // The error is logged while the stream is being set, before anything is played.
    auto* p = make_player("res://assets/audio/SFX/ui/nope.ogg");
    EXPECT_FALSE(p->stream());
    EXPECT_EQ(log.error_count(), 1);
    EXPECT_TRUE(log.contains("assets/audio/SFX/ui/nope.ogg"));
    p->play();
    auto* q = make_player("res://assets/audio/SFX/ui/nope.ogg", "Other");
    q->play();
    // Neither play() nor a second player with the same key adds an error, or a sound played often
    // would flood the log.
    EXPECT_EQ(log.error_count(), 1);
    EXPECT_FALSE(p->playing());
    EXPECT_TRUE(null.starts().empty());
    // Runs frames with players that have no stream, which must do no harm.
    driver.advance(0.1);
}

TEST_F(AudioTest, DamagedFileIsReportedWithItsName) {
    // The length is passed because the text contains zero bytes, where a plain string would end.
    // After the 12-byte RIFF header only 4 bytes follow, too few for a chunk header.
    write_file("sfx/broken.wav", std::string("RIFF\x10\0\0\0WAVEjunk", 16));
    LogCapture log;
    EXPECT_FALSE(server.load_stream("sfx/broken.ogg"));
    EXPECT_EQ(log.error_count(), 1);
    // The message names the file that was found, not the .ogg that was asked for.
    EXPECT_TRUE(log.contains("broken.wav"));
    EXPECT_TRUE(log.contains("no format chunk"));
}

TEST_F(AudioTest, PlayWithoutAStreamIsRefused) {
    auto* p = root()->make_child<AudioStreamPlayer>();
    LogCapture log;
    p->play();
    EXPECT_EQ(log.error_count(), 1);
    EXPECT_FALSE(p->playing());
}

// Encodes a single sample and then overwrites fields at their fixed places in the 44-byte header,
// so a test can claim values the encoder would not write. The result is 46 bytes long, whatever
// data_bytes says.
std::string header(int channels, int rate, int bits, uint32_t data_bytes) {
    const std::vector<float> one(1, 0.0f);
    std::string wav = synth::encode_wav(one, 44100);
    // WAV numbers are stored low byte first; 32-bit fields are written as two halves, the low one
    // first.
    auto put16 = [&](size_t at, uint16_t v) {
        wav[at] = char(v & 0xFF);
        wav[at + 1] = char(v >> 8);
    };
    put16(22, uint16_t(channels));
    put16(24, uint16_t(rate & 0xFFFF));
    put16(26, uint16_t(rate >> 16));
    // The size of one frame in bytes: 2 channels of 16 bits give 4.
    put16(32, uint16_t(channels * bits / 8));
    put16(34, uint16_t(bits));
    put16(40, uint16_t(data_bytes & 0xFFFF));
    put16(42, uint16_t(data_bytes >> 16));
    return wav;
}

TEST(WavInfo, ReadsFormatAndLength) {
    const std::vector<float> samples(22050, 0.0f);
    const std::string wav = synth::encode_wav(samples, 44100);
    auto info = parse_wav_info(wav, wav.size());
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->sample_rate, 44100);
    EXPECT_EQ(info->channels, 1);
    EXPECT_EQ(info->bits_per_sample, 16);
    EXPECT_EQ(info->frames, 22050u);
    EXPECT_DOUBLE_EQ(info->seconds(), 0.5);

    // A streamed file's open-ended data chunk runs to the end of the file.
    const std::string open_ended = header(2, 48000, 16, 0xFFFFFFFFu) + std::string(4 * 100, '\0');
    // The encoder's one sample leaves 2 bytes before the 400 added here. 402 bytes at 4 a frame
    // make 100 whole frames, and the rest is dropped.
    info = parse_wav_info(open_ended, open_ended.size());
    ASSERT_TRUE(info) << info.error();
    EXPECT_EQ(info->frames, 100u);
}

TEST(WavInfo, RefusesDamagedHeaders) {
    const std::string good = header(1, 44100, 16, 2);
    std::string data_first = good;
    // Byte 12 is where the first chunk's name stands, so the format chunk now passes for data.
    data_first.replace(12, 4, "data");
    // The cuts are chosen by the header's layout. The format chunk's 16 bytes start at 20, so 30
    // bytes leave only 10 of them, while 36 bytes end right after it and before the data chunk.
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a RIFF/WAVE file"},
        {"RIFF\0\0\0\0AVI LIST", "not a RIFF/WAVE file"},
        {good.substr(0, 30), "format chunk too short"},
        {header(0, 44100, 16, 2), "zero channels"},
        {data_first, "data chunk before the format chunk"},
        {good.substr(0, 36), "no data chunk"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message);
        auto info = parse_wav_info(bytes, bytes.size());
        ASSERT_FALSE(info);
        // The message may carry more detail, so only the telling part is searched for.
        EXPECT_NE(info.error().find(message), std::string::npos) << info.error();
    }
}

}  // namespace
}  // namespace lk
