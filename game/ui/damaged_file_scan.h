#pragma once
// DamagedFileScan: the player's files that the profile services set aside during this run, found by
// their names in the data folder and the profile folders ("<name>.damaged-<YYYYmmdd-HHMMSS>[-n]",
// DamagedFile) with a time stamp no earlier than the run's start. What was wrong with a file is only on
// the log, so the scan names it in general terms.
#include <filesystem>
#include <string>
#include <vector>

namespace lk::game {

class DamagedFileScan {
  public:
    struct SetAside {
        std::filesystem::path file;  // where the damaged file was
        std::string problem;
        std::filesystem::path aside;  // where it was kept
    };

    // The local time now, in the form of the set-aside names.
    static std::string stamp_now();
    // The set-asides in the data folder with a stamp at or after `since`.
    static std::vector<SetAside> since(const std::string& since);
};

}  // namespace lk::game
