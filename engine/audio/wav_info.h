#pragma once
// The format and length of a RIFF/WAVE file, read from its headers without decoding the samples. The
// null backend uses it to know how long a sound plays.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace lk {

struct WavInfo {
    int sample_rate = 0;
    int channels = 0;
    int bits_per_sample = 0;
    uint64_t frames = 0;

    double seconds() const { return sample_rate > 0 ? double(frames) / sample_rate : 0.0; }
};

// The headers are the file's first bytes (at least up to the data chunk) of a file of file_size bytes; a
// data chunk claiming more than the file holds is cut to what is there. The error says what is wrong
// ("no data chunk", "not a RIFF/WAVE file", ...) without the file name.
Result<WavInfo> parse_wav_info(std::string_view headers, uint64_t file_size);
// As parse_wav_info, for a file; errors name the file.
Result<WavInfo> read_wav_info(const std::filesystem::path& path);

}  // namespace lk
