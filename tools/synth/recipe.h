#pragma once
// The parsed form of a sound recipe (a sound effect) or a music recipe (a melody stem and a drum stem).
// The text format is described in res/assets/audio/README.md; recipe_parser.h reads it.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lk::synth {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Saw, Triangle, Noise };
enum class SweepCurve { Exponential, Linear };

// Seconds for attack, decay and release; sustain is a level from 0 to 1.
struct Envelope {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.0;
    double release = 0.05;
};

// One oscillator through its envelope and filters: a layer of an effect, or a music instrument.
struct Voice {
    Wave wave = Wave::Sine;
    double duty = 0.5;  // square waves: the share of the period spent high
    Envelope envelope;
    double lowpass = 0.0;  // Hz, one-pole; 0 is off
    double highpass = 0.0;
    double gain = 1.0;
    double vibrato_rate = 0.0;   // Hz
    double vibrato_depth = 0.0;  // cents either way
    double bandpass = 0.0;       // Hz, the centre of a resonant band-pass (a formant); 0 is off
    double resonance = 2.0;      // the band-pass's Q: higher is narrower
    double tremolo_rate = 0.0;   // Hz, a level wobble starting at full level
    double tremolo_depth = 0.0;  // 0..1: the share of the level it takes away at its lowest
};

// A layer of a sound effect: a voice held for `length` seconds from `start`, its pitch gliding from
// freq to freq_end (and its band-pass from bandpass to bandpass_end) over `sweep` seconds (0: over the
// whole hold). Noise with a freq is sample-and-hold noise at that rate; without, white.
struct Layer {
    Voice voice;
    double freq = 0.0;
    double freq_end = 0.0;      // 0: no glide
    double bandpass_end = 0.0;  // 0: the band-pass stays put
    double sweep = 0.0;
    SweepCurve curve = SweepCurve::Exponential;
    double start = 0.0;
    double length = 0.0;
};

// The variants of a sound are takes of it, each a file of its own ("chomp", "chomp2", "chomp3"): a take
// plays every pitch (oscillators and band-passes) times its pitch and every time (starts, holds, sweeps,
// envelopes, tremolo periods) times its stretch, with its own noise seed. The first take is the recipe
// as written.
struct Take {
    double pitch = 1.0;
    double stretch = 1.0;
};

struct SoundRecipe {
    std::vector<Layer> layers;
    double peak_db = -1.0;  // the loudest sample after normalising, in dB below full scale
    uint32_t seed = 1;
    std::vector<Take> takes{Take{}};
    // A looping sound (rain): exactly this many seconds, with whatever rings past the end coming back
    // in at the start so that the loop has no seam; 0 for a one-shot sound.
    double loop_seconds = 0.0;
};

struct Instrument {
    std::string name;
    Voice voice;
};

// A note or chord (several frequencies), in beats from the start of its part.
struct Note {
    double start_beat = 0.0;
    double beats = 0.0;
    std::vector<double> freqs;
};

struct Part {
    std::string name;
    int instrument = 0;  // index into MusicRecipe::instruments
    std::vector<Note> notes;
    double gain = 1.0;
    double legato = 0.9;  // share of each note's length that it is held before its release
    int start_bar = 0;
};

enum class Drum { Kick, Snare, Hat, Tom, Clap, Shaker };

struct DrumHit {
    Drum drum = Drum::Kick;
    int step = 0;  // from the start of the piece
    double velocity = 1.0;
};

// A track with a drum stem renders the drums alone into it, so the game can fade them; a track without
// one (no drum_stem) mixes its drums, at drum_gain, into its only file.
struct MusicRecipe {
    double tempo = 120.0;  // beats per minute
    int beats_per_bar = 4;
    int bars = 0;
    std::string melody_stem;
    std::string drum_stem;  // empty: the drums are mixed into the melody stem
    double melody_peak_db = -1.0;
    double drum_peak_db = -3.0;
    double drum_gain = 1.0;
    uint32_t seed = 1;
    std::vector<Instrument> instruments;
    std::vector<Part> parts;
    int steps_per_bar = 16;
    std::vector<DrumHit> hits;

    double beat_seconds() const { return 60.0 / tempo; }
    double length_seconds() const { return bars * beats_per_bar * beat_seconds(); }
};

using Recipe = std::variant<SoundRecipe, MusicRecipe>;

}  // namespace lk::synth
