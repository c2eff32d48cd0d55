#pragma once
// DamagedFile: what the game does with one of the player's files that exists but cannot be read whole
// (the profile list, progress, settings, a round save): report it on the error log and keep what it held
// beside itself as "<name>.damaged-<local time>" before anything writes a new file there. A file that
// cannot be read at all is moved aside (set_aside); one that was read in part, whose next save would drop
// what could not be read, is copied aside (copy_aside) and stays in use. Nothing is deleted, so the player,
// or a support request, can still get at what it held.
//
// Every set-aside of this run is listed (set_asides_this_run), for the screen that tells the player at
// start which files were damaged and where they are kept; that screen clears the list once shown. A
// damaged file whose content could not be kept aside (a full disk) is held for the rest of the run:
// no save may write over it (is_held), so what it held is never lost. The lists belong to the main
// thread, as do the loaders that add to them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace lk::game {

class DamagedFile {
  public:
    struct SetAside {
        std::filesystem::path file;     // the damaged file
        std::string problem;            // what is wrong with it
        std::filesystem::path kept_as;  // where its content went; empty when it could not be kept
    };

    // Reports "<file>: <problem>" and where the file went; returns that path. When the file cannot be
    // moved the error says so too.
    static Result<std::filesystem::path> set_aside(const std::filesystem::path& file,
                                                   std::string_view problem);
    // As set_aside, but the file stays where it is and a copy goes aside.
    static Result<std::filesystem::path> copy_aside(const std::filesystem::path& file,
                                                    std::string_view problem);

    // Whether the file is a damaged one of this run that could not be kept aside: nothing replaces it.
    static bool is_held(const std::filesystem::path& file);

    // The damaged files of this run, oldest first.
    static const std::vector<SetAside>& set_asides_this_run();
    static void clear_set_asides_this_run();
};

}  // namespace lk::game
