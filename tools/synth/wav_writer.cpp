/*
 * Builds the whole WAV image in memory, then puts it on disk in one write. Encoding appends each
 * field to one string, so the order of the calls is the file layout.
 */
#include "tools/synth/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <system_error>

namespace lk::synth {

namespace {

// Low byte first, as RIFF requires, whatever the host's byte order: 0x1234 goes out as 34 12.
void put16(std::string& out, uint16_t v) {
    out += char(v & 0xFF);
    out += char(v >> 8);
}

void put32(std::string& out, uint32_t v) {
    put16(out, uint16_t(v & 0xFFFF));
    put16(out, uint16_t(v >> 16));
}

}  // namespace

std::string encode_wav(std::span<const float> samples, int sample_rate) {
    const uint32_t data_bytes = uint32_t(samples.size() * 2);
    std::string out;
    out.reserve(44 + data_bytes);
    out += "RIFF";
    // Counts the bytes after this field: the 44-byte header less its first 8, plus the data.
    put32(out, 36 + data_bytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, uint32_t(sample_rate));
    put32(out, uint32_t(sample_rate) * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, data_bytes);
    // Clamping before scaling keeps the int16_t cast from wrapping; -1 becomes -32767.
    for (float s : samples)
        put16(out, uint16_t(int16_t(std::lrint(std::clamp(s, -1.0f, 1.0f) * 32767.0f))));
    return out;
}

Status write_wav(const std::filesystem::path& path, std::span<const float> samples, int sample_rate) {
    const std::string bytes = encode_wav(samples, sample_rate);
    std::filesystem::path temp = path;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        // Flushing brings out buffered write errors before the rename; a failed open also ends
        // here.
        if (!out.flush())
            return Error{temp.string() + ": cannot write"};
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return Error{path.string() + ": cannot replace: " + ec.message()};
    }
    return {};
}

}  // namespace lk::synth
