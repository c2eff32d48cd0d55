#pragma once
// Where the game's files live: the per-user data folder (profiles, saves, settings) and the read-only
// resource folder res/. Names that come from data files or players go through these helpers, which
// refuse absolute names and ".." components so that outside input never reaches a file elsewhere.
// Folder lookups are plain function calls; nothing here runs on a clock.
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace lk {

// The data folder, first match wins: the override (the program's --data-dir), the environment variable
// LAWNKEEPER_DATA_DIR, $XDG_DATA_HOME/lawnkeeper, $HOME/.local/share/lawnkeeper. Empty variables count as
// unset. The folder is created when missing; failing that is an error.
Result<std::filesystem::path> data_dir();
// An empty path removes the override.
void set_data_dir_override(std::filesystem::path path);

// A file or folder inside the data folder from "user://a/b" or "a/b". "user://" alone names the data
// folder itself. Absolute names and ".." components are refused with an error on the log.
Result<std::filesystem::path> user_path(std::string_view name);

// The resource roots searched in order. A program inside the build tree is a development build and reads
// the build's generated res/ (LAWNKEEPER_BUILD_RES) and then the source tree's (LAWNKEEPER_SOURCE_RES); any
// other program is installed and reads <exe dir>/../share/lawnkeeper/res.
const std::vector<std::filesystem::path>& resource_roots();
std::vector<std::filesystem::path> resource_roots_for(const std::filesystem::path& executable);
// Replaces the roots (tests); an empty list restores the defaults.
void set_resource_roots_override(std::vector<std::filesystem::path> roots);

// The first existing file or folder for a relative resource name ("assets/audio/x.ogg", a leading
// "res://" is allowed). Absolute names and ".." components are refused with an error on the log; a name
// found under no root is an error for the caller to report, since some files are optional.
Result<std::filesystem::path> resolve_resource(std::string_view name);

}  // namespace lk
