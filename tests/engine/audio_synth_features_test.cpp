// The synthesiser's means for the game's sound effects and music: takes of one sound, formants, tremolo,
// seamless loops, the fuller drum kit and tracks whose drums are part of their only file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/recipe_parser.h"
#include "tools/synth/synth.h"

namespace lk::synth {
namespace {

// Runs recipe text through the parser and then the renderer. A refusal by either is recorded with
// its error and yields an empty list, so tests that assert the size first stop there instead of
// indexing. The name serves twice: with ".sound" added it is the file name in parse errors, and
// alone it names the rendered sound, with 2, 3 and so on added for later takes.
std::vector<RenderedFile> render(const std::string& text, const std::string& name = "test") {
    auto recipe = parse_recipe(text, name + ".sound");
    EXPECT_TRUE(recipe) << recipe.error();
    if (!recipe)
        return {};
    auto files = render_recipe(*recipe, name);
    EXPECT_TRUE(files) << files.error();
    return files ? *files : std::vector<RenderedFile>{};
}

// Turns a time into a sample index, dropping any fraction. The windows below are written in
// seconds so that they can be read against the recipe's own start and length values.
size_t at(double seconds) {
    return size_t(seconds * kSampleRate);
}

// Root mean square level over the half-open window from..to, in seconds. The window must lie
// inside the samples and hold at least one of them, since the sum is divided by its length.
double rms(const std::vector<float>& s, double from, double to) {
    double sum = 0.0;
    for (size_t i = at(from); i < at(to); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(at(to) - at(from)));
}

// Zero crossings per second: about twice the frequency of a tone or of a narrow band of noise.
double crossing_rate(const std::vector<float>& s, double from, double to) {
    int n = 0;
    // Starts one sample in because each sample is compared with the one before it. A sample of
    // exactly zero counts as positive, so a stretch of pure silence has no crossings.
    for (size_t i = at(from) + 1; i < at(to); ++i)
        n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n / (to - from);
}

// The square wave gives a countable pitch, two crossings per period. The noise layer is there for
// the seed: at a gain of 0.01 it hardly touches the crossing count, yet two renders are equal
// sample for sample only if they draw the same noise.
const std::string kTone =
    "[sound]\nseed = 9\n"
    "[layer]\nwave = square\nfreq = 500\nlength = 0.5\nattack = 0.001\nsustain = 1\nrelease = 0.01\n"
    "[layer]\nwave = noise\nlength = 0.5\nsustain = 1\ngain = 0.01\n";

TEST(SynthTakes, EachVariantIsAFileWithItsPitchAndLength) {
    const auto plain = render(kTone, "chomp");
    const auto takes =
        render("[sound]\nseed = 9\nvariants = 3\nvariant_pitch = 1 2 0.5\nvariant_stretch = 1 1 1.5\n" +
                   kTone.substr(kTone.find("[layer]")),
               "chomp");
    ASSERT_EQ(takes.size(), 3u);
    EXPECT_EQ(takes[0].name, "chomp");
    EXPECT_EQ(takes[1].name, "chomp2");
    EXPECT_EQ(takes[2].name, "chomp3");
    EXPECT_EQ(takes[0].samples, plain[0].samples) << "the first take is the recipe as written";

    // A 500 Hz tone crosses zero 1000 times a second; pitch factors 2 and 0.5 make that 2000 and
    // 500. The windows leave out the attack and release. The third reaches to 0.7 s because that
    // take holds for 0.5 * 1.5 = 0.75 s.
    EXPECT_NEAR(crossing_rate(takes[0].samples, 0.05, 0.45), 1000, 30);
    EXPECT_NEAR(crossing_rate(takes[1].samples, 0.05, 0.45), 2000, 60);
    EXPECT_NEAR(crossing_rate(takes[2].samples, 0.05, 0.7), 500, 20);
    EXPECT_EQ(takes[1].samples.size(), takes[0].samples.size());
    // The whole sound stretches, release included: 0.51 s becomes 0.765 s. Two samples of slack
    // cover rounding to whole frames.
    EXPECT_NEAR(double(takes[2].samples.size()), 1.5 * double(takes[0].samples.size()), 2.0);
}

TEST(SynthTakes, TakesOfNoiseDifferByTheirSeed) {
    // No pitch or stretch is given, so the noise is the only thing that can set the two takes
    // apart.
    const auto takes = render("[sound]\nvariants = 2\n[layer]\nwave = noise\nlength = 0.1\n");
    ASSERT_EQ(takes.size(), 2u);
    EXPECT_NE(takes[0].samples, takes[1].samples);
}

TEST(SynthFormant, ABandPassKeepsItsCentreAndDropsTheRest) {
    // Three sines one after another: at the centre through the band, off the centre through it, and at
    // the centre without it.
    const auto files = render(
        "[sound]\n"
        "[layer]\nwave = sine\nfreq = 1000\nbandpass = 1000\nresonance = 8\nlength = 0.4\nsustain = 1\n"
        "[layer]\nwave = sine\nfreq = 3000\nbandpass = 1000\nresonance = 8\nstart = 0.5\nlength = "
        "0.4\nsustain = 1\n"
        "[layer]\nwave = sine\nfreq = 1000\nstart = 1\nlength = 0.4\nsustain = 1\n");
    const auto& s = files[0].samples;
    // The layers occupy 0 to 0.4, 0.5 to 0.9 and 1 to 1.4 s, and each window opens 0.2 s into its
    // layer, when the filter has settled. Comparing levels within one file keeps the result
    // independent of the file's overall peak.
    EXPECT_NEAR(rms(s, 0.2, 0.35), rms(s, 1.2, 1.35), 0.05 * rms(s, 1.2, 1.35)) << "unity gain at the centre";
    EXPECT_LT(rms(s, 0.7, 0.85), 0.1 * rms(s, 0.2, 0.35));
}

TEST(SynthFormant, NoiseThroughAGlidingBandRisesInPitch) {
    const auto files = render(
        "[sound]\n[layer]\nwave = noise\nbandpass = 500\nbandpass_end = 4000\nresonance = 10\nlength = "
        "1\nsustain = 1\n");
    const auto& s = files[0].samples;
    // Crossings of band-limited noise follow the centre of the band. It glides from 500 to 4000
    // Hz, eightfold; asking for only three times leaves room for the randomness of noise and for
    // windows that lie a little inside both ends.
    EXPECT_GT(crossing_rate(s, 0.9, 1.0), 3.0 * crossing_rate(s, 0.02, 0.1));
}

TEST(SynthTremolo, TheLevelDipsAtTheRate) {
    const auto files = render(
        "[sound]\n[layer]\nwave = sine\nfreq = 2000\nlength = 1\nattack = 0\nsustain = 1\n"
        "tremolo_rate = 4\ntremolo_depth = 1\n");
    const auto& s = files[0].samples;
    // Full at the start of each period, silent half-way through it.
    EXPECT_GT(rms(s, 0.24, 0.26), 0.5);
    // At a rate of 4 the period is 0.25 s, so the level is full at 0.25 s and zero at 0.125 and
    // 0.375 s, where these narrow windows sit. The 2000 Hz tone fits 20 periods into 10 ms, so the
    // result shows the level and not the phase.
    EXPECT_LT(rms(s, 0.12, 0.13), 0.05);
    EXPECT_LT(rms(s, 0.37, 0.38), 0.05);
}

TEST(SynthLoop, ALoopingSoundHasItsLengthAndWrapsItsTail) {
    const auto files = render(
        "[sound]\nloop_seconds = 1\n"
        "[layer]\nwave = sine\nfreq = 300\nstart = 0.8\nlength = 0.4\nsustain = 1\nrelease = 0\n");
    // The layer runs from 0.8 to 1.2 s in a loop of 1 s, so its last 0.2 s are added at the start.
    // With no release, nothing may sound between 0.2 and 0.8 s.
    const auto& s = files[0].samples;
    ASSERT_EQ(s.size(), size_t(kSampleRate));
    EXPECT_GT(rms(s, 0.01, 0.19), 0.5) << "the part past the end comes back at the start";
    EXPECT_LT(rms(s, 0.3, 0.7), 1e-6);
}

// One bar at 120 beats a minute lasts 2 s. The half rest keeps the first second free of melody, so
// whatever sounds there comes from the drums. It is ten lines long, and the error line in the
// peak_of_mixed_drums case counts on that.
const std::string kTrackHead =
    "[music]\ntempo = 120\nbars = 1\nmelody_stem = Solo\n"
    "[instrument lead]\nwave = sine\nsustain = 1\n"
    "[part p]\ninstrument = lead\nnotes = r/2 A4/2\n";

TEST(SynthMusic, WithoutADrumStemTheDrumsArePartOfTheOneFile) {
    const auto files = render(kTrackHead + "[drums]\ngain = 2\nkick = X...............\n");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "Solo");
    const auto& s = files[0].samples;
    ASSERT_EQ(s.size(), at(2.0));
    EXPECT_GT(rms(s, 0.0, 0.2), 0.1) << "the kick on the first beat";
    EXPECT_GT(rms(s, 1.2, 1.8), 0.1) << "the note of the second half";

    // Without a drum_stem, [drums] may be left out altogether. The silent opening here shows that
    // the sound measured above at the first beat was the kick.
    const auto tune_only = render(kTrackHead);
    ASSERT_EQ(tune_only.size(), 1u);
    EXPECT_LT(rms(tune_only[0].samples, 0.0, 0.2), 1e-6);
}

TEST(SynthMusic, EveryDrumOfTheKitSounds) {
    struct Drum {
        const char* key;
        double min_rate, max_rate;  // zero crossings per second over its first 50 ms
    };
    // The limits are wide on purpose of telling low drums from bright ones: 50 to 400 crossings a
    // second mean roughly 25 to 200 Hz for the kick, while the shaker must lie above about 3 kHz.
    const Drum drums[] = {{"kick", 50, 400}, {"snare", 300, 20000}, {"hat", 5000, 30000},
                          {"tom", 100, 400}, {"clap", 1000, 25000}, {"shaker", 6000, 30000}};
    for (const Drum& d : drums) {
        SCOPED_TRACE(d.key);
        // Sixteen steps share a bar of 2 s, so each lasts 0.125 s and the hit on the fifth falls
        // at 0.5 s. The separate drum_stem puts the drum alone in files[1], clear of the melody.
        const auto files = render(
            "[music]\ntempo = 120\nbars = 1\nmelody_stem = M\ndrum_stem = D\n"
            "[instrument lead]\nwave = sine\n[part p]\ninstrument = lead\nnotes = A4/1\n"
            "[drums]\n" +
            std::string(d.key) + " = ....X...........\n");
        ASSERT_EQ(files.size(), 2u);
        const auto& s = files[1].samples;
        EXPECT_LT(rms(s, 0.0, 0.45), 1e-6);
        EXPECT_GT(rms(s, 0.5, 0.55), 0.05);
        // Over 50 ms a single crossing counts as 20 per second, which is the resolution of this
        // rate.
        const double rate = crossing_rate(s, 0.5, 0.55);
        EXPECT_GE(rate, d.min_rate);
        EXPECT_LE(rate, d.max_rate);
    }
}

struct BadRecipe {
    const char* name;
    std::string text;
    std::string message;
};

// GoogleTest picks this overload up by argument-dependent lookup and shows the case's name where
// it would otherwise dump the bytes of the struct.
void PrintTo(const BadRecipe& c, std::ostream* os) {
    *os << c.name;
}

class SynthFeaturesRefuse : public ::testing::TestWithParam<BadRecipe> {};

// The recipes fail in the parser, before any rendering. The expected message need only occur
// somewhere in the error, so a case may give just its telling part.
TEST_P(SynthFeaturesRefuse, NamingTheLineAndKey) {
    auto recipe = parse_recipe(GetParam().text, "bad.sound");
    ASSERT_FALSE(recipe);
    EXPECT_NE(recipe.error().find(GetParam().message), std::string::npos) << recipe.error();
}

// Has no [sound] line, so each case can put its own keys ahead of it; the error lines they expect
// then don't depend on the length of this text.
const std::string kLayer = "[layer]\nwave = noise\nlength = 0.1\n";

INSTANTIATE_TEST_SUITE_P(
    Engine, SynthFeaturesRefuse,
    ::testing::Values(
        BadRecipe{"pitches_for_other_takes", "[sound]\nvariants = 3\nvariant_pitch = 1 2\n" + kLayer,
                  "bad.sound:3: key 'variant_pitch': 2 numbers for 3 variants"},
        BadRecipe{"stretch_out_of_range", "[sound]\nvariants = 2\nvariant_stretch = 1 9\n" + kLayer,
                  "bad.sound:3: key 'variant_stretch': 9 is out of range"},
        BadRecipe{"too_many_takes", "[sound]\nvariants = 17\n" + kLayer,
                  "bad.sound:2: key 'variants': 17 is out of range"},
        BadRecipe{"band_glide_without_band",
                  "[sound]\n[layer]\nwave = noise\nlength = 1\nbandpass_end = 90\n",
                  "bad.sound:2: [layer] has 'bandpass_end' without 'bandpass'"},
        BadRecipe{"tremolo_too_deep", "[sound]\n[layer]\nwave = noise\ntremolo_depth = 2\n",
                  "bad.sound:4: key 'tremolo_depth': 2 is out of range"},
        BadRecipe{"peak_of_mixed_drums", kTrackHead + "[drums]\npeak = -3\nkick = x...............\n",
                  "bad.sound:12: key 'peak': the drums have a peak of their own only in a drum_stem"},
        BadRecipe{"gain_of_a_drum_stem",
                  "[music]\ntempo = 120\nbars = 1\nmelody_stem = M\ndrum_stem = D\n[drums]\ngain = 2\n",
                  "bad.sound:7: key 'gain': drums mixed into the melody have a gain"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lk::synth
