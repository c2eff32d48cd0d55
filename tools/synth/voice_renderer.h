#pragma once
// Renders one voice (oscillator, envelope, tremolo, filters, gain) into a mix buffer.
#include <cstdint>
#include <vector>

#include "tools/synth/recipe.h"

namespace lk::synth {

struct Glide {
    double from = 440.0;  // Hz at the start
    double to = 0.0;      // Hz at the end of the glide; 0: no glide
    double seconds = 0.0;
    SweepCurve curve = SweepCurve::Exponential;

    double at(double t) const;
};

struct Placement {
    int64_t start_frame = 0;
    double hold = 0.0;  // seconds before the release
    double gain = 1.0;  // on top of the voice's own
    uint32_t seed = 1;
    // A looping piece: samples past the end come back in at the start, so the loop joins seamlessly.
    bool wrap = false;
};

// pitch glides the oscillator; band glides the band-pass centre (a from of 0: the voice's own bandpass).
void render_voice(const Voice& voice, const Glide& pitch, const Glide& band, const Placement& at,
                  std::vector<float>& mix);

// Seconds a voice held this long sounds, its release included.
double voice_seconds(const Voice& voice, double hold);

// Mixes the seeds of a recipe and of one of its voices into a noise seed.
uint32_t voice_seed(uint32_t recipe_seed, uint32_t index);

}  // namespace lk::synth
