/*
 * Synthesises one voice a sample at a time and adds it to a mix the caller owns and has already
 * sized. The oscillator follows the pitch glide, passes through the low-pass, high-pass and
 * band-pass filters in turn, and is then shaped by envelope, tremolo and gain.
 */
#include "tools/synth/voice_renderer.h"

#include <cmath>
#include <numbers>

#include "tools/synth/band_pass_filter.h"
#include "tools/synth/envelope_shape.h"
#include "tools/synth/one_pole_filter.h"
#include "tools/synth/oscillator.h"

namespace lk::synth {

// An end or duration of zero or less means a constant value. Halfway from 800 to 200, the linear
// curve gives 500 and the exponential one 400, which needs from above zero because it divides by
// it. Past the end the value holds at to.
double Glide::at(double t) const {
    if (to <= 0.0 || seconds <= 0.0)
        return from;
    const double x = std::min(t / seconds, 1.0);
    if (curve == SweepCurve::Linear)
        return from + (to - from) * x;
    return from * std::pow(to / from, x);
}

double voice_seconds(const Voice& voice, double hold) {
    return hold + voice.envelope.release;
}

// Seed and index fill separate halves of the 64-bit input, so no two pairs start out equal.
uint32_t voice_seed(uint32_t recipe_seed, uint32_t index) {
    // splitmix-style scrambling, so neighbouring layers get unrelated noise
    uint64_t z = (uint64_t(recipe_seed) << 32 | index) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return uint32_t(z ^ (z >> 31));
}

void render_voice(const Voice& voice, const Glide& pitch, const Glide& band, const Placement& at,
                  std::vector<float>& mix) {
    // An empty mix would make the wrap below a modulo by zero.
    if (mix.empty())
        return;
    const EnvelopeShape envelope(voice.envelope, at.hold);
    Oscillator osc(voice.wave, voice.duty, at.seed);
    OnePoleFilter low(OnePoleFilter::Kind::LowPass, voice.lowpass);
    OnePoleFilter high(OnePoleFilter::Kind::HighPass, voice.highpass);
    const Glide centre = band.from > 0.0 ? band : Glide{voice.bandpass, 0.0, 0.0, SweepCurve::Exponential};
    BandPassFilter formant(centre.from, voice.resonance);
    const double tremolo_rate = 2.0 * std::numbers::pi * voice.tremolo_rate;
    // Halved because 1 - cos runs from 0 to 2: a depth of 0.4 swings the level between 1 and 0.6,
    // starting at 1.
    const double tremolo_depth = voice.tremolo_rate > 0.0 ? 0.5 * voice.tremolo_depth : 0.0;
    const int64_t frames = int64_t(std::ceil(envelope.end() * kSampleRate));
    const int64_t size = int64_t(mix.size());
    const double gain = voice.gain * at.gain;
    // Cents to octaves, for exp2: 50 cents raise the frequency by a factor of up to about 1.029.
    const double vibrato = voice.vibrato_depth / 1200.0;
    for (int64_t i = 0; i < frames; ++i) {
        int64_t index = at.start_frame + i;
        if (index >= size) {
            if (!at.wrap)
                break;
            // Modulo rather than one subtraction, so a voice longer than the mix can wrap several
            // times.
            index %= size;
        }
        const double t = double(i) / kSampleRate;
        double freq = pitch.at(t);
        if (vibrato > 0.0)
            freq *= std::exp2(vibrato * std::sin(2.0 * std::numbers::pi * voice.vibrato_rate * t));
        const double s = formant.process(high.process(low.process(osc.next(freq))), centre.at(t));
        double level = envelope.level(t);
        if (tremolo_depth > 0.0)
            level *= 1.0 - tremolo_depth * (1.0 - std::cos(tremolo_rate * t));
        mix[size_t(index)] += float(s * level * gain);
    }
}

}  // namespace lk::synth
