// lawnkeeper_synth: renders a sound or music recipe into WAV files.
//   lawnkeeper_synth RECIPE OUT_DIR
// A sound recipe "tap.sound" gives OUT_DIR/tap.wav; a music recipe gives its melody and drum stems under
// the names it sets. Errors go to standard error and the exit status is 1, which fails the build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "tools/synth/recipe_parser.h"
#include "tools/synth/synth.h"
#include "tools/synth/wav_writer.h"

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "error: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lawnkeeper_synth RECIPE OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path recipe_path = argv[1];
    const std::filesystem::path out_dir = argv[2];
    std::ifstream in(recipe_path, std::ios::binary);
    if (!in)
        return fail(recipe_path.string() + ": cannot open");
    std::ostringstream text;
    text << in.rdbuf();

    auto recipe = lk::synth::parse_recipe(text.str(), recipe_path.string());
    if (!recipe)
        return fail(recipe.error());
    auto files = lk::synth::render_recipe(*recipe, recipe_path.stem().string());
    if (!files)
        return fail(recipe_path.string() + ": " + files.error());

    std::error_code ec;
    std::filesystem::create_directories(out_dir, ec);
    if (ec)
        return fail(out_dir.string() + ": " + ec.message());
    for (const auto& file : *files) {
        if (auto s =
                lk::synth::write_wav(out_dir / (file.name + ".wav"), file.samples, lk::synth::kSampleRate);
            !s)
            return fail(s.error());
    }
    return 0;
}
