#pragma once
// Oscillator: one wave at a frequency that may change every sample. Square and saw waves are
// band-limited at their edges (polyBLEP), so high notes do not alias into noise. Noise comes from a
// seeded xorshift generator, so a recipe always renders the same samples.
#include <cstdint>

#include "tools/synth/recipe.h"

namespace lk::synth {

class Oscillator {
  public:
    Oscillator(Wave wave, double duty, uint32_t seed);

    // The next sample, in -1..1, at this frequency (Hz). For noise, a frequency of 0 or less gives white
    // noise and a positive one holds each value for one period.
    double next(double freq);

  private:
    double random();

    Wave wave_;
    double duty_;
    double phase_ = 0.0;
    double held_ = 0.0;
    uint32_t state_;
};

}  // namespace lk::synth
