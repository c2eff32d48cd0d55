#pragma once
// EarlyProgressMarker: the file beside the profile folders, named the current profile's name followed
// by "MoveTo5-10", whose presence makes the first adventure pages count as won. Only whether it exists
// counts; it holds one empty key outside any section. The console writes it, the start menu and a level
// restart read it into ConfigService's `success`. Without a current profile there is no marker.
#include <filesystem>
#include <optional>

#include "engine/core/result.h"

namespace lk::game {

class EarlyProgressMarker {
  public:
    // The current profile's marker file, or none without a profile or a data folder.
    static std::optional<std::filesystem::path> path();
    static bool exists();
    // Writes the marker atomically; an error (reported) when it cannot.
    static Status write();
    // Sets ConfigService's `success` to whether the marker exists.
    static void read_into_config();
};

}  // namespace lk::game
