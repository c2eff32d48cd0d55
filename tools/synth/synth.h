#pragma once
// The synthesiser: renders a parsed recipe into the sample files it describes, mono at kSampleRate.
// A sound recipe gives one file per take, named by the caller (the recipe's own file name, then that
// name followed by 2, 3, ... for the further takes); a music recipe gives its melody stem and its drum
// stem, named in the recipe, of exactly the same length so that they loop together, or only the melody
// stem, with the drums mixed in, when it names no drum stem. Each file is normalised to its peak.
// Rendering is deterministic: the same recipe always gives the same samples.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "tools/synth/recipe.h"

namespace lk::synth {

struct RenderedFile {
    std::string name;  // without extension
    std::vector<float> samples;
};

// Fails when a file would be silent.
Result<std::vector<RenderedFile>> render_recipe(const Recipe& recipe, std::string_view sound_name);

}  // namespace lk::synth
