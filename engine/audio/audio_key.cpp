/*
 * Turns a sound key into a file in two steps: the key's text is checked and cleaned without
 * touching the disk, then looked up under the roots in order. The lookup walks down one folder at
 * a time and ranks the candidates in the last one. It relies on the cleaned form and does not test
 * again for absolute paths or "..". File system errors count as nothing found, so an unreadable
 * root just passes the search on to the next.
 */
#include "engine/audio/audio_key.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace lk {

namespace {

namespace fs = std::filesystem;

// The index is the rank and the least wins: with tap.ogg and tap.wav in the folder, asking for
// tap.mp3 gives tap.wav.
constexpr std::array<std::string_view, 4> kSoundExtensions = {".wav", ".ogg", ".mp3", ".flac"};

std::string lower_ascii(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return out;
}

int extension_rank(const fs::path& file) {
    const std::string ext = lower_ascii(file.extension().string());
    for (size_t i = 0; i < kSoundExtensions.size(); ++i) {
        if (ext == kSoundExtensions[i])
            return int(i);
    }
    return -1;
}

bool is_file(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The entry of dir called name, exactly or else ignoring ASCII case; empty when there is none.
fs::path find_entry(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    if (fs::exists(dir / name, ec))
        return dir / name;
    const std::string wanted = lower_ascii(name);
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower_ascii(it->path().filename().string()) == wanted)
            return it->path();
    }
    return {};
}

// In dir: the file called name, else the best file of the same stem with a sound extension.
fs::path find_sound(const fs::path& dir, const fs::path& name) {
    if (is_file(dir / name))
        return dir / name;
    const std::string stem = name.stem().string();
    const std::string stem_lower = lower_ascii(stem);
    fs::path best;
    // For Tap.ogg, a file Tap.flac ranks (false, 3) and tap.wav (true, 0), so matching case beats
    // the better extension. The name comes last to make ties independent of the order in which the
    // folder is listed.
    std::tuple<bool, int, std::string> best_rank;  // (case differs, extension rank, name): least wins
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        const int rank = extension_rank(p);
        if (rank < 0 || lower_ascii(p.stem().string()) != stem_lower || !is_file(p))
            continue;
        std::tuple<bool, int, std::string> r{p.stem().string() != stem, rank, p.filename().string()};
        if (best.empty() || r < best_rank) {
            best = p;
            best_rank = std::move(r);
        }
    }
    return best;
}

}  // namespace

Result<std::string> normalize_audio_key(std::string_view key) {
    std::string_view rest = key;
    if (rest.starts_with("res://"))
        rest.remove_prefix(6);
    if (rest.empty())
        return Error{"empty sound key '" + std::string(key) + "'"};
    if (rest.front() == '/' || rest.find('\\') != std::string_view::npos ||
        rest.find(':') != std::string_view::npos)
        return Error{"sound key '" + std::string(key) + "' must be a relative path with '/' separators"};
    const fs::path p(rest);
    for (const fs::path& part : p) {
        // Refused wherever it stands, so a/../b.ogg is an error although it would stay inside.
        if (part == "..")
            return Error{"sound key '" + std::string(key) + "' leaves the resource folder"};
    }
    // A trailing slash, as in sfx/, leaves an empty file name.
    if (!p.has_filename() || p.filename() == ".")
        return Error{"sound key '" + std::string(key) + "' names no file"};
    // Spellings such as a//b.ogg and a/./b.ogg both become a/b.ogg, so they share one cache entry
    // in load_stream().
    return p.lexically_normal().generic_string();
}

Result<fs::path> resolve_audio_key(std::string_view normalized_key, const std::vector<fs::path>& roots) {
    const fs::path key(normalized_key);
    for (const fs::path& root : roots) {
        fs::path dir = root;
        // A key without folders skips this loop and is searched in the root itself.
        for (const fs::path& part : key.parent_path()) {
            dir = find_entry(dir, part.string());
            if (dir.empty())
                break;
        }
        if (dir.empty())
            continue;
        if (fs::path found = find_sound(dir, key.filename()); !found.empty())
            return found;
    }
    std::string searched;
    for (const fs::path& root : roots)
        searched += (searched.empty() ? "" : ", ") + root.string();
    return Error{"no sound file for '" + std::string(normalized_key) +
                 "' (any of .wav .ogg .mp3 .flac) under " +
                 (searched.empty() ? std::string("no resource folder") : searched)};
}

}  // namespace lk
