/*
 * Works out a WAV file's format and frame count from its first 64 KiB and its size on disk.
 * read_wav_info() gathers those two and adds the path to any error; parse_wav_info() walks the
 * chunks without touching the file system, so it can be run on bytes in memory.
 */
#include "engine/audio/wav_info.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "engine/io/file_ops.h"

namespace lk {

namespace {

// Callers check that four bytes exist at `at`. The casts through uint8_t keep bytes above 0x7F
// from being sign-extended.
uint32_t le32(std::string_view b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t le16(std::string_view b, size_t at) {
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

// Headers only: enough to reach the data chunk of any sensible file.
constexpr size_t kHeaderBytes = 64 * 1024;

}  // namespace

Result<WavInfo> parse_wav_info(std::string_view b, uint64_t file_size) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        return Error{"not a RIFF/WAVE file"};
    WavInfo info;
    int block_align = 0;
    bool have_format = false;
    size_t at = 12;
    // In a plain file the format chunk sits at 12 with 16 bytes of body, so the next header is at
    // 12 + 8 + 16 = 36 and the samples start at 44.
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const uint64_t size = le32(b, at + 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size())
                return Error{"format chunk too short"};
            const uint16_t tag = le16(b, body);
            if (tag != 1 && tag != 3 && tag != 0xFFFE)
                return Error{"unsupported sample format " + std::to_string(tag)};
            info.channels = le16(b, body + 2);
            info.sample_rate = int(le32(b, body + 4));
            block_align = le16(b, body + 12);
            info.bits_per_sample = le16(b, body + 14);
            // A rate beyond int's range comes out negative and is refused here too. The block size
            // must be positive because the frame count is divided by it.
            if (info.channels <= 0 || info.sample_rate <= 0 || block_align <= 0)
                return Error{"format chunk holds zero channels, rate or block size"};
            have_format = true;
        } else if (id == "data") {
            if (!have_format)
                return Error{"data chunk before the format chunk"};
            // Streamed writers leave the size at its maximum; the samples then run to the end of the file.
            const uint64_t available = file_size > body ? file_size - body : 0;
            // With a claimed size of 0xFFFFFFFF in a 444-byte file whose samples start at 44, 400
            // bytes remain, which is 100 frames of 4 bytes.
            info.frames = std::min(size, available) / uint64_t(block_align);
            return info;
        }
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return Error{have_format ? "no data chunk" : "no format chunk"};
}

Result<WavInfo> read_wav_info(const std::filesystem::path& path) {
    Result<int> opened = open_regular_file(path);
    if (!opened)
        return Error{opened.error()};
    const int fd = *opened;
    struct stat status;
    // If the size cannot be read it counts as 0, which leaves no samples available and gives a
    // length of zero frames.
    const uint64_t file_size = ::fstat(fd, &status) == 0 ? uint64_t(status.st_size) : 0;
    std::string bytes(kHeaderBytes, '\0');
    size_t got = 0;
    // A read may return less than asked for, so it repeats until the buffer is full or the file
    // ends; one interrupted by a signal is tried again.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += size_t(n);
    }
    ::close(fd);
    bytes.resize(got);
    auto info = parse_wav_info(bytes, file_size);
    if (!info)
        return Error{path.string() + ": " + info.error()};
    return info;
}

}  // namespace lk
