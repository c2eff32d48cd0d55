/*
 * Derives each wave from a phase in 0..1 that advances by frequency over sample rate after the
 * sample is taken. A change of frequency thus bends the pitch without a jump in the wave.
 */
#include "tools/synth/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lk::synth {

namespace {

// Smooths a unit step at phase 0 of a wave advancing dt per sample.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

// Xorshift never leaves the state 0, so a seed of 0 is swapped for a fixed non-zero one. held_
// gets its first value here, for the first period of held noise.
Oscillator::Oscillator(Wave wave, double duty, uint32_t seed)
    : wave_(wave), duty_(duty), state_(seed ? seed : 0x9E3779B9u) {
    held_ = random();
}

double Oscillator::random() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / 2147483647.5 - 1.0;
}

double Oscillator::next(double freq) {
    // The cap of half a period per sample is the Nyquist limit, and it also means that subtracting
    // 1 once is enough to wrap the phase below.
    const double dt = std::min(std::abs(freq) / kSampleRate, 0.5);
    const double t = phase_;
    double out = 0.0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(2.0 * std::numbers::pi * t);
            break;
        case Wave::Square:
            // Less the wave's mean, so narrow pulses carry no DC offset.
            out = (t < duty_ ? 1.0 : -1.0) + poly_blep(t, dt) -
                  poly_blep(std::fmod(t - duty_ + 1.0, 1.0), dt) - (2.0 * duty_ - 1.0);
            break;
        case Wave::Saw:
            out = 2.0 * t - 1.0 - poly_blep(t, dt);
            break;
        case Wave::Triangle:
            // Runs from 1 at phase 0 down to -1 at 0.5 and back; it has corners but no step, so it
            // needs no poly_blep().
            out = 4.0 * std::abs(t - 0.5) - 1.0;
            break;
        case Wave::Noise:
            if (freq <= 0.0)
                return random();
            out = held_;
            break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) {
        phase_ -= 1.0;
        if (wave_ == Wave::Noise)
            held_ = random();
    }
    return out;
}

}  // namespace lk::synth
