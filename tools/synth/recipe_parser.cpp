/*
 * Turns recipe text into a SoundRecipe or MusicRecipe in two stages. split_sections() cuts the
 * text into sections of key and value strings with their line numbers; then read_sound() or
 * read_music(), chosen by the kind of the first section, converts and checks them. KeyWalk drives
 * the keys of a section, and number() and its relatives check the values. A broken rule goes
 * through fail(), which throws, and parse_recipe() turns that into an error naming the source and
 * line.
 */
#include "tools/synth/recipe_parser.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace lk::synth {

namespace {

// One 'key = value' line. It owns its strings, so it does not depend on the recipe text;
// split_sections() lets neither of them be empty.
struct Entry {
    std::string key;
    std::string value;
    int line = 0;
};

// A header and the keys under it. line is that of the header, used for errors that concern the
// section as a whole, such as a missing key.
struct Section {
    std::string kind;  // "sound", "layer", "music", "instrument", "part", "drums"
    std::string name;  // instruments and parts only
    int line = 0;
    std::vector<Entry> entries;
};

// Thrown inside the parser only; parse_recipe turns it into an error.
struct ParseError {
    int line;
    std::string message;
};

// Being noreturn, it can end a function that returns a value, as in wave().
[[noreturn]] void fail(int line, std::string message) {
    throw ParseError{line, std::move(message)};
}

// %g drops trailing zeros and keeps six significant digits, so a limit reads as 22050 or 0.25 in a
// message.
std::string fmt(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Removing '\r' too lets files with Windows line endings parse alike. The result is a view into
// the argument and lives no longer than its text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// '#' starts a comment at the start of a line or after a blank, so that note names like C#5 survive.
std::string_view strip_comment(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    }
    return line;
}

// Blank and comment lines are counted before they are skipped, so the line numbers in errors match
// an editor's. A last line without a newline is read like the others.
std::vector<Section> split_sections(std::string_view text) {
    std::vector<Section> sections;
    int line_no = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line_no;
        const std::string_view line = trim(strip_comment(raw));
        if (line.empty())
            continue;
        if (line.front() == '[') {
            // This also refuses a lone '[', so the line has at least two characters when size() -
            // 2 is computed below.
            if (line.back() != ']')
                fail(line_no, "a section header ends with ']'");
            const std::string_view inner = trim(line.substr(1, line.size() - 2));
            const size_t blank = inner.find_first_of(" \t");
            Section s;
            // The first blank parts kind from name: "[part melody]" gives "part" and "melody",
            // while "[sound]" has an empty name. Whether a name is wanted is decided by the
            // readers.
            s.kind = std::string(inner.substr(0, blank));
            s.name = blank == std::string_view::npos ? std::string() : std::string(trim(inner.substr(blank)));
            s.line = line_no;
            sections.push_back(std::move(s));
            continue;
        }
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            fail(line_no, "expected 'key = value' or a [section]");
        if (sections.empty())
            fail(line_no, "a key before the first [section]");
        // The first '=' divides the line; a later one belongs to the value.
        Entry e{std::string(trim(line.substr(0, eq))), std::string(trim(line.substr(eq + 1))), line_no};
        if (e.key.empty())
            fail(line_no, "a value without a key");
        if (e.value.empty())
            fail(line_no, "key '" + e.key + "' has no value");
        sections.back().entries.push_back(std::move(e));
    }
    return sections;
}

// The whole value must be a number: "12ms" stops the conversion early and is refused by the ptr
// check. from_chars also reads "inf" and "nan", hence the isfinite() test. Both limits are allowed
// values, and the conversion ignores the locale, so a decimal point is a point everywhere.
double number(const Entry& e, double min, double max) {
    double v = 0.0;
    const char* first = e.value.data();
    const char* last = first + e.value.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last || !std::isfinite(v))
        fail(e.line, "key '" + e.key + "': expected a number, got '" + e.value + "'");
    if (v < min || v > max) {
        fail(e.line,
             "key '" + e.key + "': " + e.value + " is out of range (" + fmt(min) + " to " + fmt(max) + ")");
    }
    return v;
}

// Goes through number(), so "4.0" and "1e2" pass as whole numbers while "4.5" does not. The range
// check comes first, so the cast to int cannot overflow.
int integer(const Entry& e, int min, int max) {
    const double v = number(e, min, max);
    if (v != std::floor(v))
        fail(e.line, "key '" + e.key + "': expected a whole number, got '" + e.value + "'");
    return int(v);
}

// The value names an output file, so separators, a colon and the names "." and ".." are refused;
// the file then stays in the output folder.
std::string stem_name(const Entry& e) {
    for (char c : e.value) {
        if (c == '/' || c == '\\' || c == ':' || c == '\0')
            fail(e.line, "key '" + e.key + "': a file name without folders, got '" + e.value + "'");
    }
    if (e.value == "." || e.value == "..")
        fail(e.line, "key '" + e.key + "': a file name without folders, got '" + e.value + "'");
    return e.value;
}

// Names match exactly, in lower case. No return is needed after the loop because fail() throws.
Wave wave(const Entry& e) {
    static constexpr std::pair<std::string_view, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                                   {"square", Wave::Square},
                                                                   {"saw", Wave::Saw},
                                                                   {"triangle", Wave::Triangle},
                                                                   {"noise", Wave::Noise}};
    for (const auto& [name, w] : kWaves) {
        if (e.value == name)
            return w;
    }
    fail(e.line, "key 'wave': unknown wave '" + e.value + "' (sine, square, saw, triangle, noise)");
}

// 22050 Hz, the highest frequency the sample rate can carry, is the upper limit for pitches and
// filter frequencies.
constexpr double kNyquist = kSampleRate / 2.0;

// Reads one key shared by layers and instruments into the voice; false when the key is not one of them.
bool voice_key(const Entry& e, Voice& v) {
    if (e.key == "wave") {
        v.wave = wave(e);
    } else if (e.key == "duty") {
        v.duty = number(e, 0.01, 0.99);
    } else if (e.key == "attack") {
        v.envelope.attack = number(e, 0.0, 60.0);
    } else if (e.key == "decay") {
        v.envelope.decay = number(e, 0.0, 60.0);
    } else if (e.key == "sustain") {
        v.envelope.sustain = number(e, 0.0, 1.0);
    } else if (e.key == "release") {
        v.envelope.release = number(e, 0.0, 60.0);
    } else if (e.key == "lowpass") {
        // The range starts at 1, so 0 cannot be written in a recipe: a filter is switched off by
        // leaving its key out, which keeps the default of 0.
        v.lowpass = number(e, 1.0, kNyquist);
    } else if (e.key == "highpass") {
        v.highpass = number(e, 1.0, kNyquist);
    } else if (e.key == "gain") {
        v.gain = number(e, 0.0, 16.0);
    } else if (e.key == "vibrato_rate") {
        v.vibrato_rate = number(e, 0.0, 100.0);
    } else if (e.key == "vibrato_depth") {
        v.vibrato_depth = number(e, 0.0, 1200.0);
    } else if (e.key == "bandpass") {
        v.bandpass = number(e, 1.0, kNyquist);
    } else if (e.key == "resonance") {
        v.resonance = number(e, 0.1, 100.0);
    } else if (e.key == "tremolo_rate") {
        v.tremolo_rate = number(e, 0.0, 1000.0);
    } else if (e.key == "tremolo_depth") {
        v.tremolo_depth = number(e, 0.0, 1.0);
    } else {
        // Not an error in itself: read_sound() goes on to the keys of a layer, while for an
        // instrument KeyWalk reports the key as unknown.
        return false;
    }
    return true;
}

// Used only in the text of the unknown-key error. A key added to voice_key() has to be added here
// by hand.
constexpr std::string_view kVoiceKeys =
    "wave, duty, attack, decay, sustain, release, lowpass, highpass, gain, vibrato_rate, vibrato_depth, "
    "bandpass, resonance, tremolo_rate, tremolo_depth";

// Walks a section's keys once: refuses unknown and repeated keys, and remembers which were given.
class KeyWalk {
  public:
    // Holds a reference to the section, which must outlive the walk. known is the list shown in an
    // error; what is really accepted is decided by the handler given to each().
    KeyWalk(const Section& s, std::string known, std::set<std::string> repeatable = {})
        : section_(s), known_(std::move(known)), repeatable_(std::move(repeatable)) {}

    // Calls handle for the entries in file order; it returns false for a key it does not know. A
    // repeat is refused before its value is read, unless the key is in repeatable_.
    template <class F>
    void each(F&& handle) {
        for (const Entry& e : section_.entries) {
            const bool first = seen_.insert(e.key).second;
            if (!first && !repeatable_.contains(e.key))
                fail(e.line, "key '" + e.key + "' is given twice in [" + section_.kind + "]");
            if (!handle(e))
                fail(e.line,
                     "unknown key '" + e.key + "' in [" + section_.kind + "] (known: " + known_ + ")");
        }
    }
    // Call after each(), which fills seen_. A missing key has no line of its own, so the error
    // points at the section header.
    void require(std::string_view key) const {
        if (!seen_.contains(std::string(key)))
            fail(section_.line, "[" + section_.kind + "] needs the key '" + std::string(key) + "'");
    }
    // Tells a key that was given from a field that merely holds its default.
    bool has(std::string_view key) const { return seen_.contains(std::string(key)); }

  private:
    const Section& section_;
    std::string known_;
    std::set<std::string> repeatable_;
    std::set<std::string> seen_;
};

void no_name(const Section& s) {
    if (!s.name.empty())
        fail(s.line, "[" + s.kind + "] takes no name");
}

// The upper limit is the largest uint32_t, so the conversion stays in range; a double holds every
// whole number up to there exactly.
uint32_t seed(const Entry& e) {
    return uint32_t(number(e, 0.0, 4294967295.0));
}

// A list of numbers separated by blanks, as "1 0.94 1.06".
std::vector<double> numbers(const Entry& e, double min, double max) {
    std::vector<double> out;
    std::string_view rest = e.value;
    while (!(rest = trim(rest)).empty()) {
        const size_t blank = rest.find_first_of(" \t");
        // Each number is wrapped in an Entry with the same key and line, so number() can check it
        // and name the right place in its error.
        out.push_back(number(Entry{e.key, std::string(rest.substr(0, blank)), e.line}, min, max));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
    }
    return out;
}

// Reads the [sound] header into the recipe and its takes, then each further section as a layer.
// Throws ParseError through fail() at the first mistake.
SoundRecipe read_sound(const std::vector<Section>& sections) {
    SoundRecipe r;
    const Section& head_section = sections.front();
    no_name(head_section);
    KeyWalk head(head_section, "peak, seed, variants, variant_pitch, variant_stretch, loop_seconds");
    int variants = 1;
    std::vector<double> pitch, stretch;
    // Line numbers start at 1, so 0 means that the list was not given.
    int pitch_line = 0, stretch_line = 0;
    head.each([&](const Entry& e) {
        if (e.key == "peak") {
            r.peak_db = number(e, -60.0, 0.0);
        } else if (e.key == "seed") {
            r.seed = seed(e);
        } else if (e.key == "variants") {
            variants = integer(e, 1, 16);
        } else if (e.key == "variant_pitch") {
            pitch = numbers(e, 0.25, 4.0);
            pitch_line = e.line;
        } else if (e.key == "variant_stretch") {
            stretch = numbers(e, 0.25, 4.0);
            stretch_line = e.line;
        } else if (e.key == "loop_seconds") {
            r.loop_seconds = number(e, 0.05, 60.0);
        } else {
            return false;
        }
        return true;
    });
    // Checked after the walk because 'variants' may stand below the lists. With variants = 3,
    // "variant_pitch = 1 0.94" fails as 2 numbers for 3 variants; without the key, variants is 1.
    for (const auto& [list, line, key] : {std::tuple{&pitch, pitch_line, "variant_pitch"},
                                          std::tuple{&stretch, stretch_line, "variant_stretch"}}) {
        if (line && int(list->size()) != variants) {
            fail(line, "key '" + std::string(key) + "': " + std::to_string(list->size()) + " numbers for " +
                           std::to_string(variants) + " variants");
        }
    }
    // A list that was left out keeps 1.0 for each take, so pitch and stretch can be varied
    // separately. The sizes were matched above, which makes indexing by take valid.
    r.takes.assign(size_t(variants), Take{});
    for (size_t i = 0; i < r.takes.size(); ++i) {
        if (!pitch.empty())
            r.takes[i].pitch = pitch[i];
        if (!stretch.empty())
            r.takes[i].stretch = stretch[i];
    }
    for (size_t i = 1; i < sections.size(); ++i) {
        const Section& s = sections[i];
        if (s.kind != "layer")
            fail(s.line, "a sound recipe holds [layer] sections after [sound], not [" + s.kind + "]");
        no_name(s);
        Layer layer;
        KeyWalk walk(s,
                     std::string(kVoiceKeys) + ", freq, freq_end, bandpass_end, sweep, curve, start, length");
        walk.each([&](const Entry& e) {
            // Shared voice keys are tried first; only what voice_key() does not know reaches the
            // chain below.
            if (voice_key(e, layer.voice))
                return true;
            if (e.key == "freq") {
                layer.freq = number(e, 1.0, kNyquist);
            } else if (e.key == "freq_end") {
                layer.freq_end = number(e, 1.0, kNyquist);
            } else if (e.key == "bandpass_end") {
                layer.bandpass_end = number(e, 1.0, kNyquist);
            } else if (e.key == "sweep") {
                layer.sweep = number(e, 0.0, 60.0);
            } else if (e.key == "curve") {
                if (e.value != "exp" && e.value != "linear")
                    fail(e.line, "key 'curve': unknown curve '" + e.value + "' (exp, linear)");
                layer.curve = e.value == "exp" ? SweepCurve::Exponential : SweepCurve::Linear;
            } else if (e.key == "start") {
                layer.start = number(e, 0.0, 60.0);
            } else if (e.key == "length") {
                // The shortest hold, 0.0005 s, is about 22 samples at 44100 Hz.
                layer.length = number(e, 0.0005, 60.0);
            } else {
                return false;
            }
            return true;
        });
        walk.require("wave");
        walk.require("length");
        // Only noise may go without a freq, where it means white noise.
        if (layer.voice.wave != Wave::Noise)
            walk.require("freq");
        // A glide needs a starting point. has() is asked after the walk, so the two keys may come
        // in either order.
        if (walk.has("freq_end") && !walk.has("freq"))
            fail(s.line, "[layer] has 'freq_end' without 'freq'");
        if (walk.has("bandpass_end") && !walk.has("bandpass"))
            fail(s.line, "[layer] has 'bandpass_end' without 'bandpass'");
        r.layers.push_back(layer);
    }
    if (r.layers.empty())
        fail(sections.front().line, "a sound recipe needs at least one [layer]");
    return r;
}

// "C4", "F#3", "Bb5": equal temperament with A4 = 440 Hz.
std::optional<double> pitch(std::string_view p) {
    // Semitones above the C of the same octave, as octave numbers change at C: B3 is followed by
    // C4.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (p.size() < 2 || p[0] < 'A' || p[0] > 'G')
        return std::nullopt;
    int semitone = kSemitone[p[0] - 'A'];
    size_t at = 1;
    // p has at least two characters here, so p[at] exists. "C#" alone gets past this step but
    // leaves no digits for the octave and is refused below.
    if (p[at] == '#') {
        ++semitone;
        ++at;
    } else if (p[at] == 'b') {
        --semitone;
        ++at;
    }
    int octave = 0;
    auto [ptr, ec] = std::from_chars(p.data() + at, p.data() + p.size(), octave);
    if (ec != std::errc() || ptr != p.data() + p.size() || octave < 0 || octave > 8)
        return std::nullopt;
    // MIDI numbering: A4 is (4 + 1) * 12 + 9 = 69, which gives 440 Hz; C4 is 60, nine semitones
    // lower, about 261.63 Hz.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Appends the notes of one 'notes' line; beat is the running position in the part.
void read_notes(const Entry& e, const MusicRecipe& m, const std::string& part, std::vector<Note>& out,
                double& beat) {
    std::string_view rest = e.value;
    while (true) {
        rest = trim(rest);
        if (rest.empty())
            break;
        const size_t blank = rest.find_first_of(" \t");
        const std::string_view token = rest.substr(0, blank);
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank);
        const std::string t(token);
        if (token == "|") {
            // A bar line takes no time; it only checks that the notes so far fill whole bars,
            // counted from the start of the part. Lengths like /3 are not exact in binary, so the
            // sum may land just above or just below a multiple of the bar, and both sides are
            // tolerated.
            const double in_bar = std::fmod(beat, m.beats_per_bar);
            if (std::abs(in_bar) > 1e-9 && std::abs(in_bar - m.beats_per_bar) > 1e-9) {
                fail(e.line, "part '" + part + "': a bar line at beat " + fmt(beat) +
                                 ", which is not the end of a bar of " + std::to_string(m.beats_per_bar) +
                                 " beats");
            }
            continue;
        }
        const size_t slash = token.find('/');
        if (slash == std::string_view::npos)
            fail(e.line, "part '" + part + "': note '" + t + "' needs a length, as in C4/8");
        std::string_view length = token.substr(slash + 1);
        const bool dotted = length.ends_with('.');
        if (dotted)
            length.remove_suffix(1);
        int division = 0;
        auto [ptr, ec] = std::from_chars(length.data(), length.data() + length.size(), division);
        if (ec != std::errc() || ptr != length.data() + length.size() || division < 1 || division > 64)
            fail(e.line, "part '" + part + "': note '" + t + "' has a length other than /1 to /64");
        // A beat is a quarter note: C4/4 lasts 1 beat, C4/8 0.5, C4/8. 0.75 and C4/1 4 beats.
        const double beats = 4.0 / division * (dotted ? 1.5 : 1.0);
        const std::string_view pitches = token.substr(0, slash);
        // A rest, "r", adds no note and only moves the beat on.
        if (pitches != "r") {
            Note n{beat, beats, {}};
            std::string_view p = pitches;
            // Splits a chord at its plus signs: C4+E4+G4/2 becomes one note with three frequencies
            // lasting 2 beats. A plus with nothing after it leaves an empty name, which pitch()
            // refuses.
            while (true) {
                const size_t plus = p.find('+');
                const auto f = pitch(p.substr(0, plus));
                if (!f)
                    fail(e.line,
                         "part '" + part + "': note '" + t + "' has an unknown pitch (C4, F#3, Bb5, r)");
                n.freqs.push_back(*f);
                if (plus == std::string_view::npos)
                    break;
                p = p.substr(plus + 1);
            }
            out.push_back(std::move(n));
        }
        beat += beats;
    }
}

// A drum with the key that writes it and its steps joined from the pattern lines; steps stays
// empty for a drum the recipe does not use.
struct Pattern {
    Drum drum;
    std::string_view key;
    std::string steps;
};

// Appends one line of a drum's pattern: the steps only, without bar lines and blanks.
void read_pattern(const Entry& e, Pattern& pattern) {
    for (char c : e.value) {
        if (c == 'x' || c == 'X' || c == '.' || c == '-') {
            pattern.steps += c;
        } else if (c != '|' && c != ' ' && c != '\t') {
            fail(e.line, "key '" + e.key + "': unexpected '" + std::string(1, c) +
                             "' in a pattern (x hit, X accent, . or - rest, | and blanks ignored)");
        }
    }
}

// Reads the header first, since bar checks and drum keys depend on it, and then the other sections
// in any order. Parts wait in a list until the instruments are known, and patterns until
// steps_per_bar is final; only then are they resolved into m.parts and m.hits.
MusicRecipe read_music(const std::vector<Section>& sections) {
    MusicRecipe m;
    const Section& head_section = sections.front();
    no_name(head_section);
    KeyWalk head(head_section, "tempo, bars, beats_per_bar, melody_stem, drum_stem, peak, seed");
    head.each([&](const Entry& e) {
        if (e.key == "tempo")
            m.tempo = number(e, 20.0, 400.0);
        else if (e.key == "bars")
            m.bars = integer(e, 1, 256);
        else if (e.key == "beats_per_bar")
            m.beats_per_bar = integer(e, 1, 16);
        else if (e.key == "melody_stem")
            m.melody_stem = stem_name(e);
        else if (e.key == "drum_stem")
            m.drum_stem = stem_name(e);
        else if (e.key == "peak")
            m.melody_peak_db = number(e, -60.0, 0.0);
        else if (e.key == "seed")
            m.seed = seed(e);
        else
            return false;
        return true;
    });
    for (const char* key : {"tempo", "bars", "melody_stem"})
        head.require(key);
    // Equal names would send both stems to one file. melody_stem is required and not empty, so a
    // missing drum_stem passes this test.
    if (m.melody_stem == m.drum_stem)
        fail(head_section.line, "[music] needs different melody_stem and drum_stem");

    // A part as written, before its instrument name is looked up and its repeats are unrolled.
    // beats is the length of one pass, rests included, as added up by read_notes().
    struct PendingPart {
        Part part;
        std::string instrument;
        int line = 0;
        int repeat = 1;
        double beats = 0.0;
    };
    std::vector<PendingPart> parts;
    // The order here is also the order of m.hits: the hits of one drum in time order, then those
    // of the next.
    Pattern patterns[] = {{Drum::Kick, "kick", ""}, {Drum::Snare, "snare", ""}, {Drum::Hat, "hat", ""},
                          {Drum::Tom, "tom", ""},   {Drum::Clap, "clap", ""},   {Drum::Shaker, "shaker", ""}};
    // Points into sections; it also shows whether a [drums] section has been seen, which is how a
    // second one is caught.
    const Section* drums = nullptr;

    for (size_t i = 1; i < sections.size(); ++i) {
        const Section& s = sections[i];
        if (s.kind == "instrument") {
            if (s.name.empty())
                fail(s.line, "[instrument] needs a name, as in [instrument lead]");
            for (const Instrument& other : m.instruments) {
                if (other.name == s.name)
                    fail(s.line, "instrument '" + s.name + "' is defined twice");
            }
            Instrument inst{s.name, {}};
            KeyWalk walk(s, std::string(kVoiceKeys));
            walk.each([&](const Entry& e) { return voice_key(e, inst.voice); });
            walk.require("wave");
            m.instruments.push_back(inst);
        } else if (s.kind == "part") {
            if (s.name.empty())
                fail(s.line, "[part] needs a name, as in [part melody]");
            PendingPart p;
            p.part.name = s.name;
            p.line = s.line;
            // 'notes' may be repeated: each line goes on at the beat where the last one ended, so
            // a long melody can spread over several lines.
            KeyWalk walk(s, "instrument, notes, gain, legato, start_bar, repeat", {"notes"});
            walk.each([&](const Entry& e) {
                if (e.key == "instrument")
                    p.instrument = e.value;
                else if (e.key == "notes")
                    read_notes(e, m, s.name, p.part.notes, p.beats);
                else if (e.key == "gain")
                    p.part.gain = number(e, 0.0, 16.0);
                else if (e.key == "legato")
                    p.part.legato = number(e, 0.05, 1.0);
                else if (e.key == "start_bar")
                    p.part.start_bar = integer(e, 0, 255);
                else if (e.key == "repeat")
                    p.repeat = integer(e, 1, 256);
                else
                    return false;
                return true;
            });
            walk.require("instrument");
            walk.require("notes");
            parts.push_back(std::move(p));
        } else if (s.kind == "drums") {
            no_name(s);
            if (drums)
                fail(s.line, "a music recipe has one [drums] section");
            drums = &s;
            // A drum's key may be repeated too, and its lines are joined into one pattern.
            KeyWalk walk(s, "steps_per_bar, kick, snare, hat, tom, clap, shaker, peak, gain",
                         {"kick", "snare", "hat", "tom", "clap", "shaker"});
            walk.each([&](const Entry& e) {
                if (e.key == "steps_per_bar") {
                    m.steps_per_bar = integer(e, 1, 64);
                    return true;
                }
                if (e.key == "peak") {
                    // drum_stem is already known, as [music] comes first. Peak and gain exclude
                    // each other: one belongs to drums with a stem, the other to drums mixed into
                    // the melody.
                    if (m.drum_stem.empty())
                        fail(e.line, "key 'peak': the drums have a peak of their own only in a drum_stem");
                    m.drum_peak_db = number(e, -60.0, 0.0);
                    return true;
                }
                if (e.key == "gain") {
                    if (!m.drum_stem.empty())
                        fail(e.line,
                             "key 'gain': drums mixed into the melody have a gain; a drum_stem has a peak");
                    m.drum_gain = number(e, 0.0, 16.0);
                    return true;
                }
                for (Pattern& pattern : patterns) {
                    if (e.key == pattern.key) {
                        read_pattern(e, pattern);
                        return true;
                    }
                }
                return false;
            });
        } else {
            fail(s.line,
                 "a music recipe holds [instrument], [part] and [drums] sections, not [" + s.kind + "]");
        }
    }

    const double piece_beats = double(m.bars) * m.beats_per_bar;
    for (PendingPart& p : parts) {
        // Looked up only now, so that a part may stand above its instrument in the file.
        int index = -1;
        for (size_t i = 0; i < m.instruments.size(); ++i) {
            if (m.instruments[i].name == p.instrument)
                index = int(i);
        }
        if (index < 0)
            fail(p.line, "part '" + p.part.name + "' plays the unknown instrument '" + p.instrument + "'");
        p.part.instrument = index;
        // In beats: start_bar 2 with 16 beats played twice in bars of 4 ends at 8 + 32 = 40, or 10
        // bars. The margin of 1e-9 absorbs rounding in the summed note lengths.
        const double end = p.part.start_bar * m.beats_per_bar + p.beats * p.repeat;
        if (end > piece_beats + 1e-9) {
            fail(p.line, "part '" + p.part.name + "' runs " + fmt(end / m.beats_per_bar) +
                             " bars; the piece has " + std::to_string(m.bars));
        }
        // Taken before copies are appended, so each pass copies the notes as written and not
        // earlier copies. Copy r is moved by r whole passes, which keeps rests at the end of a
        // pass.
        const size_t once = p.part.notes.size();
        for (int r = 1; r < p.repeat; ++r) {
            for (size_t i = 0; i < once; ++i) {
                Note n = p.part.notes[i];
                n.start_beat += r * p.beats;
                p.part.notes.push_back(std::move(n));
            }
        }
        m.parts.push_back(std::move(p.part));
    }
    if (m.parts.empty())
        fail(head_section.line, "a music recipe needs at least one [part] for its melody stem");
    // Without [drums] the track is finished here with no hits, unless the header named a stem for
    // them.
    if (!drums) {
        if (!m.drum_stem.empty())
            fail(head_section.line, "a music recipe needs a [drums] section for its drum stem");
        return m;
    }

    const int piece_steps = m.bars * m.steps_per_bar;
    for (const Pattern& pattern : patterns) {
        const int n = int(pattern.steps.size());
        if (n == 0)
            continue;
        // With 16 steps to the bar and 8 bars, 32 steps make 2 bars and repeat 4 times, while 48
        // make 3 and are refused. The first test must stay first: once n is a multiple of
        // steps_per_bar and not 0, the second cannot divide by zero.
        if (n % m.steps_per_bar != 0 || m.bars % (n / m.steps_per_bar) != 0) {
            fail(drums->line, "the " + std::string(pattern.key) + " pattern has " + std::to_string(n) +
                                  " steps; it must fill whole bars (" + std::to_string(m.steps_per_bar) +
                                  " steps each) that repeat evenly over " + std::to_string(m.bars) + " bars");
        }
        // Repeats the pattern over the whole piece, so steps in the hits count from its start. An
        // accent plays at velocity 1.0, a plain hit at 0.7.
        for (int step = 0; step < piece_steps; ++step) {
            const char c = pattern.steps[size_t(step % n)];
            if (c == 'x' || c == 'X')
                m.hits.push_back({pattern.drum, step, c == 'X' ? 1.0 : 0.7});
        }
    }
    // Catches a section without patterns as well as patterns made of rests only.
    if (m.hits.empty())
        fail(drums->line, "[drums] needs at least one kick, snare or hat hit");
    return m;
}

}  // namespace

// Returns the recipe, or one error for the first mistake found, as "source:line: message". Only
// ParseError is caught, so another exception, such as running out of memory, passes through to the
// caller.
Result<Recipe> parse_recipe(std::string_view text, std::string_view source) {
    try {
        const std::vector<Section> sections = split_sections(text);
        // There is no section and so no line to point at; the error names only the source.
        if (sections.empty())
            return Error{std::string(source) + ": empty recipe; it starts with [sound] or [music]"};
        const Section& first = sections.front();
        if (first.kind == "sound")
            return Recipe(read_sound(sections));
        if (first.kind == "music")
            return Recipe(read_music(sections));
        fail(first.line, "a recipe starts with [sound] or [music], not [" + first.kind + "]");
    } catch (const ParseError& e) {
        return Error{std::string(source) + ":" + std::to_string(e.line) + ": " + e.message};
    }
}

}  // namespace lk::synth
