/*
 * Keeps each drum as a constant array of layers, and drum_layers() returns a view of the one asked
 * for. The arrays have static storage, so a span stays valid until the program ends and nothing is
 * copied.
 */
#include "tools/synth/drum_kit.h"

namespace lk::synth {

namespace {

// In the tables below, hold equals attack plus decay (the kick: 0.001 + 0.32 = 0.321) and sustain
// is 0, so a struck sound has died away by the end of its hold. Change the two together.
Layer layer(Wave wave, double freq, double freq_end, double sweep, Envelope env, double hold, double lowpass,
            double highpass, double gain) {
    Layer l;
    l.voice.wave = wave;
    l.voice.envelope = env;
    l.voice.lowpass = lowpass;
    l.voice.highpass = highpass;
    l.voice.gain = gain;
    l.freq = freq;
    l.freq_end = freq_end;
    l.sweep = sweep;
    l.length = hold;
    return l;
}

// The noise layer has no attack, so it starts at full level and gives the click of the beater.
const Layer kKick[] = {
    layer(Wave::Sine, 160.0, 48.0, 0.11, {0.001, 0.32, 0.0, 0.04}, 0.321, 0.0, 0.0, 1.0),
    layer(Wave::Noise, 0.0, 0.0, 0.0, {0.0, 0.012, 0.0, 0.0}, 0.012, 3500.0, 0.0, 0.3),
};

const Layer kSnare[] = {
    layer(Wave::Triangle, 230.0, 170.0, 0.06, {0.001, 0.1, 0.0, 0.02}, 0.101, 0.0, 0.0, 0.5),
    layer(Wave::Noise, 0.0, 0.0, 0.0, {0.001, 0.17, 0.0, 0.03}, 0.171, 8000.0, 1400.0, 0.8),
};

const Layer kHat[] = {
    layer(Wave::Noise, 0.0, 0.0, 0.0, {0.0005, 0.045, 0.0, 0.01}, 0.0455, 0.0, 7000.0, 0.45),
};

const Layer kTom[] = {
    layer(Wave::Sine, 150.0, 95.0, 0.2, {0.001, 0.28, 0.0, 0.04}, 0.281, 0.0, 0.0, 0.9),
    layer(Wave::Noise, 0.0, 0.0, 0.0, {0.0, 0.02, 0.0, 0.0}, 0.02, 2500.0, 200.0, 0.2),
};

// Three quick bursts of band-limited noise, as of several hands.
const Layer kClap[] = {
    layer(Wave::Noise, 0.0, 0.0, 0.0, {0.0005, 0.009, 0.0, 0.0}, 0.0095, 6000.0, 900.0, 0.7),
    [] {
        // The bursts start 11 ms apart and the first two last 9.5 ms, which leaves 1.5 ms of
        // silence between them.
        Layer l = layer(Wave::Noise, 0.0, 0.0, 0.0, {0.0005, 0.009, 0.0, 0.0}, 0.0095, 6000.0, 900.0, 0.6);
        l.start = 0.011;
        return l;
    }(),
    [] {
        Layer l = layer(Wave::Noise, 0.0, 0.0, 0.0, {0.0005, 0.12, 0.0, 0.02}, 0.1205, 5000.0, 900.0, 0.8);
        l.start = 0.022;
        return l;
    }(),
};

const Layer kShaker[] = {
    layer(Wave::Noise, 0.0, 0.0, 0.0, {0.012, 0.05, 0.0, 0.01}, 0.062, 11000.0, 4500.0, 0.3),
};

}  // namespace

std::span<const Layer> drum_layers(Drum drum) {
    switch (drum) {
        case Drum::Kick:
            return kKick;
        case Drum::Snare:
            return kSnare;
        case Drum::Hat:
            return kHat;
        case Drum::Tom:
            return kTom;
        case Drum::Clap:
            return kClap;
        case Drum::Shaker:
            return kShaker;
    }
    // Reached only by a value that is none of the enumerators; the caller gets an empty span.
    return {};
}

}  // namespace lk::synth
