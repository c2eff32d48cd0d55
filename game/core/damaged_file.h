#pragma once
// DamagedFile: what the profile services do with one of the player's files that exists but cannot be
// read (a list, progress or settings file): report it on the error log and move it aside, beside itself,
// as "<name>.damaged-<local time>", before anything writes a new file there. Nothing is deleted, so the
// player, or a support request, can still get at what it held.
#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace lk::game {

class DamagedFile {
  public:
    // Reports "<file>: <problem>" and where the file went; returns that path. When the file cannot be
    // moved the error says so too.
    static Result<std::filesystem::path> set_aside(const std::filesystem::path& file,
                                                   std::string_view problem);
};

}  // namespace lk::game
