#pragma once
// The drum kit of music recipes, built from the same layers as sound effects: a kick (a sine falling
// from 160 to 48 Hz, with a short noise click), a snare (a falling triangle tone under band-limited
// noise), a closed hi-hat (high-passed noise), a tom (a sine falling from 150 to 95 Hz), a hand clap
// (three bursts of noise) and a shaker (a soft swell of high noise).
#include <span>

#include "tools/synth/recipe.h"

namespace lk::synth {

std::span<const Layer> drum_layers(Drum drum);

}  // namespace lk::synth
