// Every sound the game names is one the build rendered from our recipes: each key of the five effect
// tables (with its number of files), every music track with its drum stem, the rain loop; and the
// sounds are distinct and fit their names.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_key.h"
#include "engine/audio/wav_info.h"
#include "game/consts/const_level_data.h"
#include "game/core/sound_tables.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;
using Files = SoundTables::Files;

// The rendered file of a key in the build's resource tree, or empty.
fs::path rendered(std::string_view key) {
    auto normal = normalize_audio_key(key);
    // A key that cannot be normalized gives the same empty path as one with no rendered file, so
    // callers test a single thing, path.empty().
    if (!normal)
        return {};
    // The build's resource tree is the only root passed, so a file that exists elsewhere does not
    // count as rendered.
    auto found = resolve_audio_key(*normal, {fs::path(LAWNKEEPER_BUILD_RES)});
    return found ? *found : fs::path();
}

// Decodes a mono 16-bit WAV into floats from -1 up to just below 1. Any other format gives an
// empty vector rather than an error, so such a file later shows up as a sound of zero seconds.
std::vector<float> samples(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto info = parse_wav_info(bytes, bytes.size());
    std::vector<float> out;
    if (!info || info->channels != 1 || info->bits_per_sample != 16)
        return out;
    // The samples are taken as the last frames * 2 bytes of the file, so the header may have any
    // length but nothing may follow the audio data. One second, 44100 frames, starts 88200 bytes
    // before the end. Each pair is joined low byte first, and the cast to int16_t restores the
    // sign: bytes 0x00 0x80 become -32768 and then -1.0.
    for (size_t at = bytes.size() - info->frames * 2; at + 1 < bytes.size(); at += 2)
        out.push_back(float(int16_t(uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8)) / 32768.0f);
    return out;
}

// The rate is fixed at 44100 rather than read from the file: 22050 samples count as 0.5 s. A file
// rendered at another rate would be measured wrongly.
double seconds(const std::vector<float>& s) {
    return double(s.size()) / 44100.0;
}

// Every file of every effect table, by the key that names it.
std::map<std::string, std::vector<std::string>> all_entries() {
    // The table's name is put before each key because tables may use the same key: "character
    // limbs_pop" and "other limbs_pop" stay two entries. A key listed twice within one table
    // gathers its files in one entry, which then has too many for the count test.
    std::map<std::string, std::vector<std::string>> entries;
    auto add = [&](const std::string& key, Files files) {
        for (std::string_view f : files)
            entries[key].emplace_back(f);
    };
    // Enum types have no text key, so their number becomes the label. The expected counts further
    // down use those numbers, and renumbering the enum would shift them.
    for (auto type : {SoundManager::TypeBeAttackSFX::Plastic, SoundManager::TypeBeAttackSFX::Shield})
        add("be_attack " + std::to_string(int(type)), SoundTables::be_attack(type));
    using B = SoundManager::TypeBulletSFX;
    // The bullet types are written out one by one, so a new type is covered only once it is added
    // here. Null is left out because its list of files is empty.
    for (auto type : {B::Pea, B::PeaFire, B::Corn, B::Butter, B::Melon, B::Grass, B::PeaSnow, B::Puff,
                      B::Fume, B::PuffLongTime, B::Cactus, B::Star, B::BravePuff, B::SnowQueen, B::SnowFume,
                      B::GloomFume, B::Cabbage, B::Bowling, B::BowlingBomb})
        add("bullet " + std::to_string(int(type)), SoundTables::bullet(type));
    for (const auto& e : SoundTables::character_entries())
        add("character " + std::string(e.key), e.files);
    for (const auto& e : SoundTables::other_entries())
        add("other " + std::string(e.key), e.files);
    for (const auto& e : SoundTables::crazy_ulbo_entries())
        add("crazy_ulbo " + std::string(e.key), e.files);
    // Rain is a lone constant and not a table, so it is wrapped as a list of one file to go
    // through the same checks.
    add("rain", Files(&SoundTables::kRain, 1));
    return entries;
}

TEST(SoundAssets, EveryKeyOfEveryTableResolvesToARenderedFile) {
    for (const auto& [key, files] : all_entries()) {
        SCOPED_TRACE(key);
        ASSERT_FALSE(files.empty());
        for (const std::string& file : files) {
            const fs::path path = rendered(file);
            ASSERT_FALSE(path.empty()) << file << " was not rendered";
            // Keys carry names such as bonk.ogg or Day.mp3, yet what they resolve to has to be a
            // .wav, the format that samples() decodes.
            EXPECT_EQ(path.extension(), ".wav");
            // More than 0.004 s means at least 177 samples. A file that samples() could not decode
            // has none and fails here too.
            EXPECT_GT(seconds(samples(path)), 0.004) << file;
        }
    }
}

// Pins the size of each table, so adding or removing a key means changing the number here as well.
TEST(SoundAssets, TheTablesListTheirKeysWithTheirNumberOfFiles) {
    EXPECT_EQ(SoundTables::character_entries().size(), 51u);
    EXPECT_EQ(SoundTables::other_entries().size(), 48u);
    EXPECT_EQ(SoundTables::crazy_ulbo_entries().size(), 5u);
    EXPECT_TRUE(SoundTables::be_attack(SoundManager::TypeBeAttackSFX::Null).empty());
    EXPECT_TRUE(SoundTables::bullet(SoundManager::TypeBulletSFX::Null).empty());
    // Only keys with more than one file are listed; a key that is absent from this map is expected
    // to have exactly one.
    const std::map<std::string, size_t> several = {
        {"be_attack 1", 2},
        {"be_attack 2", 2},
        {"bullet 1", 3},
        {"bullet 3", 2},
        {"bullet 5", 2},
        {"bullet 6", 2},
        {"bullet 7", 2},
        {"bullet 8", 2},
        {"bullet 11", 2},
        {"bullet 12", 2},
        {"character Gargantuar", 2},
        {"character Throw", 2},
        {"character SquashHmm", 2},
        {"character Chomp", 3},
        {"character yuck", 2},
        {"character Rarrgh", 2},
        {"character jack_suprise", 2},
        {"character bungee_scream", 3},
        {"character imp", 2},
        {"crazy_ulbo crazyulboshort", 3},
        {"crazy_ulbo crazyulbolong", 3},
        {"crazy_ulbo crazyulboextralong", 3},
        {"crazy_ulbo crazyulboscream", 2},
        {"other lowgroan", 2},
        {"other groan", 6},
        {"other zombie_falling", 2},
        {"other gloom_shroom", 3},
    };
    for (const auto& [key, files] : all_entries()) {
        SCOPED_TRACE(key);
        const auto it = several.find(key);
        EXPECT_EQ(files.size(), it == several.end() ? 1u : it->second);
        // The set drops repeats, so the sizes agree only when no file stands twice in the list. A
        // repeat would be picked more often than the others.
        EXPECT_EQ(std::set<std::string>(files.begin(), files.end()).size(), files.size()) << "no file twice";
    }
}

TEST(SoundAssets, KeysThatShareTheirFiles) {
    // The names are copied into vectors so that == compares them one by one and in order.
    auto files = [](Files f) { return std::vector<std::string_view>(f.begin(), f.end()); };
    EXPECT_EQ(files(SoundTables::other("start")), files(SoundTables::other("awooga")));
    EXPECT_EQ(files(SoundTables::character("boss_head_enter")), files(SoundTables::character("boss_spawn")));
    EXPECT_EQ(files(SoundTables::character("Gargantuar")), files(SoundTables::other("lowgroan")));
    EXPECT_EQ(files(SoundTables::character("limbs_pop")), files(SoundTables::other("limbs_pop")));
    EXPECT_EQ(files(SoundTables::other("gloom_shroom")),
              files(SoundTables::bullet(SoundManager::TypeBulletSFX::Pea)));
    // "Throw1" names just the first of the two files of "Throw", not the whole list.
    EXPECT_EQ(files(SoundTables::character("Throw1")), std::vector{SoundTables::character("Throw")[0]});
    // The boss's own sound table names the same files.
    EXPECT_EQ(SoundTables::character("boss_enter")[0], "assets/audio/SFX/boss/cai.ogg");
    EXPECT_EQ(SoundTables::character("boss_death")[0], "assets/audio/sounds/bossexplosion.ogg");
    EXPECT_EQ(SoundTables::other("bonk")[0], "assets/audio/SFX/item/bonk.ogg");
}

// The samples themselves are the map key, so two files collide only when they are identical sample
// for sample.
TEST(SoundAssets, EveryFileSoundsDifferent) {
    std::map<std::vector<float>, std::string> seen;
    for (const auto& [key, files] : all_entries()) {
        for (const std::string& file : files) {
            std::vector<float> s = samples(rendered(file));
            // On a collision emplace leaves the earlier entry in place, and it->second is the file
            // seen first. That may be the same file reached through another key, as with "start"
            // and "awooga", which is allowed; a different name is a failure.
            auto [it, fresh] = seen.emplace(std::move(s), file);
            if (!fresh) {
                EXPECT_EQ(it->second, file) << key << ": the same sound as " << it->second;
            }
        }
    }
    // A lower bound on the distinct sounds, so the test cannot pass merely because few files were
    // compared.
    EXPECT_GE(seen.size(), 140u);
}

TEST(SoundAssets, EveryMusicTrackIsALoopWithItsDrumStem) {
    std::vector<std::string> tracks;
    // Walks the enum by number, which needs its values to run without gaps from 0 and Challenge to
    // be the last. A value placed after Challenge would not be checked.
    for (int bgm = 0; bgm <= int(ConstLevelData::GameBGM::Challenge); ++bgm)
        tracks.emplace_back(ConstLevelData::game_bgm_file(ConstLevelData::GameBGM(bgm)));
    // The loop takes its names from the enum alone, so this track is added by hand.
    tracks.emplace_back("choose_card.mp3");
    std::set<std::string> with_drums;
    for (const auto& t : SoundTables::drum_tracks())
        with_drums.emplace(t.music);
    EXPECT_EQ(with_drums.size(), 6u);
    for (const std::string& track : tracks) {
        SCOPED_TRACE(track);
        const std::string key = std::string(SoundTables::kMusicFolder) + track;
        const fs::path melody = rendered(key);
        ASSERT_FALSE(melody.empty());
        const double length = seconds(samples(melody));
        EXPECT_GE(length, 20.0);
        EXPECT_LE(length, 40.0);
        const std::string drum = SoundTables::drum_track(key);
        // Checks both directions: a listed track must give a drum file, and an unlisted one must
        // give an empty string.
        EXPECT_EQ(!drum.empty(), with_drums.count(track) == 1);
        if (drum.empty())
            continue;
        const fs::path stem = rendered(drum);
        ASSERT_FALSE(stem.empty()) << drum;
        // Exact comparison of doubles works here because both are a whole number of samples
        // divided by 44100, so equal counts give equal results.
        EXPECT_EQ(seconds(samples(stem)), length) << "stems of one length loop together";
    }
    // The reverse check: a drum entry whose music is not among the game's tracks would never be
    // reached by the loop above.
    for (const std::string& music : with_drums)
        EXPECT_NE(std::find(tracks.begin(), tracks.end(), music), tracks.end())
            << music << " is a game track";
}

// A sound's rough shape: how long it lasts and how bright it is (zero crossings per second).
struct Shape {
    const char* key;
    double min_seconds, max_seconds;
    // A pure tone crosses zero twice per period, so 440 Hz counts as 880 crossings per second;
    // noise and hiss lie far higher.
    double min_crossings, max_crossings;
};

TEST(SoundAssets, SoundsFitTheirNames) {
    const Shape shapes[] = {
        {"assets/audio/SFX/bullet/splat.ogg", 0.05, 0.3, 0, 1500},         // a short wet thud
        {"assets/audio/SFX/battle/awooga.ogg", 0.5, 1.5, 300, 3000},       // a honk
        {"assets/audio/SFX/item/gulp.ogg", 0.1, 0.5, 0, 1500},             // a low swallow
        {"assets/audio/SFX/battle/winmusic.ogg", 1.5, 4.0, 500, 6000},     // a short fanfare
        {"assets/audio/SFX/battle/losemusic.ogg", 2.0, 5.0, 100, 3000},    // a sad trombone
        {"assets/audio/SFX/plant/cherrybomb.ogg", 0.8, 2.0, 1000, 20000},  // a noisy blast
        {"assets/audio/SFX/plant/doomshroom.ogg", 1.5, 3.5, 0, 6000},      // a long, deep boom
        {"assets/audio/SFX/item/bugspray.ogg", 0.3, 1.5, 8000, 30000},     // a hiss
        {"assets/audio/SFX/item/coin.ogg", 0.3, 1.5, 2000, 12000},         // a bright ding
        {"assets/audio/SFX/zombie/groan.ogg", 0.8, 2.5, 100, 2500},        // a low moan
        {"assets/audio/SFX/ambient/rain.ogg", 3.99, 4.01, 5000, 40000},    // a loop of noise
        {"assets/audio/SFX/ui/buzzer.ogg", 0.2, 0.6, 100, 1500},           // a low buzz
        {"assets/audio/SFX/crazy_ulbo/crazyulboshort.ogg", 0.2, 0.8, 500, 6000},
        {"assets/audio/SFX/crazy_ulbo/crazyulboextralong.ogg", 1.2, 3.0, 500, 6000},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.key);
        const std::vector<float> x = samples(rendered(s.key));
        // Stops before the divisions by length below, which would be by zero for an empty sound.
        ASSERT_FALSE(x.empty());
        const double length = seconds(x);
        EXPECT_GE(length, s.min_seconds);
        EXPECT_LE(length, s.max_seconds);
        int crossings = 0;
        // Counts changes between negative and not negative. Zero belongs to the second group, so
        // silence gives no crossings, while 0.1, -0.1, 0.0 gives two.
        for (size_t i = 1; i < x.size(); ++i)
            crossings += (x[i - 1] < 0.0f) != (x[i] < 0.0f);
        EXPECT_GE(crossings / length, s.min_crossings);
        EXPECT_LE(crossings / length, s.max_crossings);
    }
}

}  // namespace
}  // namespace lk::game
