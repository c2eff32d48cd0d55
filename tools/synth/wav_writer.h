#pragma once
// Writes mono 16-bit PCM WAV files. The file appears whole or not at all: the bytes go to a temporary
// file beside it, which is renamed over the target.
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/result.h"

namespace lk::synth {

// The bytes of a WAV file holding the samples (-1..1, clipped) at the rate.
std::string encode_wav(std::span<const float> samples, int sample_rate);
Status write_wav(const std::filesystem::path& path, std::span<const float> samples, int sample_rate);

}  // namespace lk::synth
