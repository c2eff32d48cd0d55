/*
 * Checks the synthesiser from recipe text to finished samples, measuring peak, level and zero
 * crossings rather than comparing with stored audio. Two sample recipes, one sound and one piece
 * of music, are rendered as they stand or with a passage of their text replaced, so the edits rely
 * on the exact wording of those recipes. Broken recipes are expected to stop in the parser with an
 * error that gives file and line. A silent recipe gets through the parser and is refused only on
 * rendering. Windows here are sample indices, not seconds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/synth/recipe_parser.h"
#include "tools/synth/synth.h"

namespace lk::synth {
namespace {

constexpr const char* kSound = R"(# a test sound
[sound]
peak = -6
seed = 3

[layer]  # noise burst
wave = noise
length = 0.05
attack = 0.001
decay = 0.049
lowpass = 4000

[layer]
wave = sine
freq = 440
freq_end = 220
start = 0.02
length = 0.1
attack = 0.01
decay = 0.05
sustain = 0.5
release = 0.05
)";

// A failure at either step is recorded as a test failure and returns an empty list. The fixed name
// "test" becomes the file name of a sound; music takes its names from the stems instead.
std::vector<RenderedFile> render(const std::string& text) {
    auto recipe = parse_recipe(text, "test.sound");
    EXPECT_TRUE(recipe) << recipe.error();
    if (!recipe)
        return {};
    auto files = render_recipe(*recipe, "test");
    EXPECT_TRUE(files) << files.error();
    return files ? *files : std::vector<RenderedFile>{};
}

// Largest magnitude of either sign, or 0 for no samples.
float peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

// Takes a half-open range of sample indices, which must not be empty because the sum is divided by
// its length.
double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(to - from));
}

// Counts sign changes, two per period of a tone, so 440 Hz over 1.6 s gives about 2 * 440 * 1.6 =
// 1408. Zero counts as positive, and the first sample serves only as the predecessor of the
// second.
int zero_crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i)
        n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n;
}

TEST(Synth, SoundRendersDeterministicallyToItsLengthAndPeak) {
    const auto files = render(kSound);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "test");
    const std::vector<float>& s = files[0].samples;
    // The sine layer ends last: start 0.02 + hold 0.1 + release 0.05.
    EXPECT_EQ(s.size(), size_t(std::ceil(0.17 * kSampleRate)));
    // The recipe's peak is in decibels relative to full scale: -6 becomes 10^(-6/20), about 0.501.
    // The level check after it rules out a file that reaches its peak in one click and is
    // otherwise near silent.
    EXPECT_NEAR(peak(s), std::pow(10.0, -6.0 / 20.0), 1e-6);
    EXPECT_GT(rms(s, 0, s.size()), 0.05);
    // Compared for exact equality: rendering the same text again must draw the same noise, with
    // nothing carried over from the first run.
    EXPECT_EQ(render(kSound)[0].samples, s);

    // The seed picks the noise.
    std::string reseeded = kSound;
    // The 8 is the length of "seed = 3". If that text is changed in kSound, find returns npos and
    // replace throws.
    reseeded.replace(reseeded.find("seed = 3"), 8, "seed = 4");
    EXPECT_NE(render(reseeded)[0].samples, s);
}

// Both stems sound in the first bar and rest in the second, which lets the tests check sound and
// silence in one render. No peak is given for either stem, so the defaults apply.
constexpr const char* kMusic = R"([music]
tempo = 120
bars = 2
melody_stem = Tune
drum_stem = Tune-Drum
seed = 5

[instrument flute]
wave = sine
attack = 0.01
decay = 0.05
sustain = 0.8
release = 0.05

[part melody]
instrument = flute
legato = 1
notes = A4/1 | r/1 |

[drums]
kick = X...x...x...x... | ................
)";

TEST(Synth, MusicRendersAMelodyStemAndADrumStemOfOneLength) {
    const auto files = render(kMusic);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "Tune");
    EXPECT_EQ(files[1].name, "Tune-Drum");
    const std::vector<float>& melody = files[0].samples;
    const std::vector<float>& drums = files[1].samples;
    const size_t frames = size_t(4.0 * kSampleRate);  // 2 bars of 4 beats at 120 per minute
    ASSERT_EQ(melody.size(), frames);
    ASSERT_EQ(drums.size(), frames);
    // With no peak in the recipe the melody comes out at -1 dB, about 0.891, and the drums at -3
    // dB, about 0.708.
    EXPECT_NEAR(peak(melody), std::pow(10.0, -1.0 / 20.0), 1e-6);
    EXPECT_NEAR(peak(drums), std::pow(10.0, -3.0 / 20.0), 1e-6);

    // A4 sounds for the first bar (two zero crossings per period), then the rest is quiet.
    const size_t from = size_t(0.2 * kSampleRate);
    const size_t to = size_t(1.8 * kSampleRate);
    // The window stays inside the first bar, 0 to 2 s, away from the note's attack and end. The
    // slack of 4 crossings is far less than a semitone, which would shift the count of 1408 by
    // some 84.
    EXPECT_NEAR(zero_crossings(melody, from, to), 2 * 440 * 1.6, 4);
    // Begins half a second after the note ends at 2 s, well past its release of 0.05 s.
    EXPECT_LT(rms(melody, size_t(2.5 * kSampleRate), frames), 1e-4);

    // Kicks on every beat of the first bar: loud just after each, quiet just before the next.
    const size_t beat = size_t(0.5 * kSampleRate);
    for (size_t b = 0; b < 4; ++b) {
        SCOPED_TRACE(b);
        // Each kick is measured against its own tail, so louder and softer hits pass alike. The
        // offsets are fixed sample counts: the quiet window must end before the next beat, which
        // needs at least 44000 samples per second.
        EXPECT_GT(rms(drums, b * beat, b * beat + 2000), 20 * rms(drums, b * beat + 20000, b * beat + 22000));
    }
    // The last kick falls at 1.5 s and this window opens at 2.5 s, leaving it a full second to die
    // away.
    EXPECT_LT(rms(drums, 5 * beat, frames), 1e-4);
    EXPECT_EQ(render(kMusic)[1].samples, drums);
}

TEST(Synth, TailsPastTheEndOfAPieceWrapToItsStart) {
    std::string late = kMusic;
    // The 12 is the length of the replaced notes. In the new second bar the rests fill 2 to 3.5 s
    // and A4 takes the last beat, 3.5 to 4 s, so its release has no room left before the end of
    // the piece.
    late.replace(late.find("A4/1 | r/1 |"), 12, "r/1 | r/2 r/4 A4/4");
    const std::vector<float> melody = render(late)[0].samples;
    // The last note's release, 0.05 s, sounds again at the start of the loop.
    EXPECT_GT(rms(melody, 0, size_t(0.03 * kSampleRate)), 1e-3);
    // The silence between the wrapped release and the last note shows that the early sound is the
    // tail and not a misplaced note.
    EXPECT_LT(rms(melody, size_t(0.2 * kSampleRate), size_t(3.4 * kSampleRate)), 1e-6);
}

struct BadRecipe {
    const char* name;
    std::string text;
    std::string message;  // expected in the error, with the line
};

// Found by GoogleTest through argument-dependent lookup, so a failing case is reported by its
// name.
void PrintTo(const BadRecipe& c, std::ostream* os) {
    *os << c.name;
}

class SynthRefuses : public ::testing::TestWithParam<BadRecipe> {};

// Only the parser runs. Its error is searched for the expected text, which lets some cases give
// just the beginning of a longer message.
TEST_P(SynthRefuses, NamingTheLineAndKey) {
    auto recipe = parse_recipe(GetParam().text, "bad.sound");
    ASSERT_FALSE(recipe);
    EXPECT_NE(recipe.error().find(GetParam().message), std::string::npos) << recipe.error();
}

// The cases join these pieces, and the line numbers they expect are counted through the joined
// text. A line added to one of them moves the numbers in the cases that use it.
const std::string kLayer = "[sound]\n[layer]\nwave = sine\n";  // lines 1 to 3
const std::string kHead =
    "[music]\ntempo = 120\nbars = 1\nmelody_stem = M\ndrum_stem = D\n"
    "[instrument lead]\nwave = sine\n";                     // lines 1 to 7
const std::string kPart = "[part p]\ninstrument = lead\n";  // lines 8 and 9
// One step for each of the 16 sixteenths of the single bar in kHead. It is valid, so cases that
// append it fail for their part or notes and not for missing drums.
const std::string kDrums = "[drums]\nkick = x...............\n";

// Faults in a value or key are reported at their own line; those found only once a section is
// complete, such as a missing length, at the section's head. Some numbers come from the notes:
// C4/1 D4/4 is 1 + 0.25 = 1.25 bars, and after C4/4 the bar line stands at beat 1 of 4. The
// misspelt words are the input under test.
INSTANTIATE_TEST_SUITE_P(
    Engine, SynthRefuses,
    ::testing::Values(
        BadRecipe{"empty", "", "bad.sound: empty recipe"},
        BadRecipe{"unknown_kind", "[noise]\n", "bad.sound:1: a recipe starts with [sound] or [music]"},
        BadRecipe{"key_before_section", "wave = sine\n", "bad.sound:1: a key before the first [section]"},
        BadRecipe{"no_equals", "[sound]\nlength\n", "bad.sound:2: expected 'key = value'"},
        BadRecipe{"no_layer", "[sound]\npeak = -3\n",
                  "bad.sound:1: a sound recipe needs at least one [layer]"},
        BadRecipe{"unknown_wave", "[sound]\n[layer]\nwave = sqaure\n",
                  "bad.sound:3: key 'wave': unknown wave"},
        BadRecipe{"not_a_number", kLayer + "freq = 12x\nlength = 1\n",
                  "bad.sound:4: key 'freq': expected a number, got '12x'"},
        BadRecipe{"out_of_range", kLayer + "freq = 30000\n",
                  "bad.sound:4: key 'freq': 30000 is out of range"},
        BadRecipe{"unknown_key", kLayer + "frq = 200\n", "bad.sound:4: unknown key 'frq' in [layer]"},
        BadRecipe{"twice", kLayer + "freq = 1\nfreq = 2\n", "bad.sound:5: key 'freq' is given twice"},
        BadRecipe{"missing_key", kLayer + "freq = 100\n", "bad.sound:2: [layer] needs the key 'length'"},
        BadRecipe{"empty_value", kLayer + "freq =\n", "bad.sound:4: key 'freq' has no value"},
        BadRecipe{"unknown_pitch", kHead + kPart + "notes = C4/4 H4/4\n" + kDrums,
                  "bad.sound:10: part 'p': note 'H4/4' has an unknown pitch"},
        BadRecipe{"no_length", kHead + kPart + "notes = C4\n" + kDrums,
                  "bad.sound:10: part 'p': note 'C4' needs"},
        BadRecipe{"bad_bar_line", kHead + kPart + "notes = C4/4 | C4/2\n" + kDrums,
                  "bad.sound:10: part 'p': a bar line at beat 1,"},
        BadRecipe{"part_too_long", kHead + kPart + "notes = C4/1 D4/4\n" + kDrums,
                  "bad.sound:8: part 'p' runs 1.25 bars; the piece has 1"},
        BadRecipe{"unknown_instrument", kHead + "[part p]\ninstrument = organ\nnotes = C4/1\n" + kDrums,
                  "bad.sound:8: part 'p' plays the unknown instrument 'organ'"},
        BadRecipe{"pattern_char", kHead + kPart + "notes = C4/1\n[drums]\nkick = x..y\n",
                  "bad.sound:12: key 'kick': unexpected 'y'"},
        BadRecipe{"pattern_length", kHead + kPart + "notes = C4/1\n[drums]\nhat = x.x.\n",
                  "bad.sound:11: the hat pattern has 4 steps"},
        BadRecipe{"no_drums", kHead + kPart + "notes = C4/1\n",
                  "bad.sound:1: a music recipe needs a [drums]"},
        BadRecipe{"no_hits", kHead + kPart + "notes = C4/1\n[drums]\nkick = ................\n",
                  "bad.sound:11: [drums] needs at least one"},
        BadRecipe{"same_stems", "[music]\ntempo = 90\nbars = 1\nmelody_stem = M\ndrum_stem = M\n",
                  "bad.sound:1: [music] needs different melody_stem and drum_stem"},
        BadRecipe{"stem_with_folder", "[music]\ntempo = 90\nbars = 1\nmelody_stem = ../M\n",
                  "bad.sound:4: key 'melody_stem': a file name without folders"},
        BadRecipe{"instrument_twice", kHead + "[instrument lead]\nwave = saw\n",
                  "bad.sound:8: instrument 'lead' is defined twice"}),
    [](const auto& info) { return info.param.name; });

// A gain of 0 is a legal value, so the parser must accept it; only the rendered samples show that
// nothing sounds. The error therefore carries the render's name, without a line number.
TEST(Synth, SilentRecipeIsRefused) {
    auto recipe = parse_recipe(kLayer + "freq = 100\nlength = 0.1\ngain = 0\n", "quiet.sound");
    ASSERT_TRUE(recipe) << recipe.error();
    auto files = render_recipe(*recipe, "quiet");
    ASSERT_FALSE(files);
    EXPECT_NE(files.error().find("quiet: the recipe renders silence"), std::string::npos) << files.error();
}

TEST(Synth, SharpsInNotesAreNoComments) {
    std::string sharp = kMusic;
    // A # begins a comment after a blank, but within A#4 it belongs to the note. The new text
    // holds both, so cutting at the first # would lose the note's octave and length.
    sharp.replace(sharp.find("A4/1 | r/1 |"), 12, "A#4/1 | r/1 |  # a comment after a blank");
    const std::vector<float> melody = render(sharp)[0].samples;
    // One semitone above 440 Hz is about 466.2 Hz, or some 1492 crossings in 1.6 s. A plain A4
    // gives 1408, far outside the tolerance.
    const double a_sharp = 440.0 * std::pow(2.0, 1.0 / 12.0);
    EXPECT_NEAR(zero_crossings(melody, size_t(0.2 * kSampleRate), size_t(1.8 * kSampleRate)),
                2 * a_sharp * 1.6, 4);
}

}  // namespace
}  // namespace lk::synth
