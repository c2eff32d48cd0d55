#pragma once
// ProfileName: the rule for the name of a player profile. A name is the name of the profile's folder
// directly inside the data folder, and the start of the marker files that other parts of the game keep
// beside the folders:
//   "settings" + name + card number + ".cfg"    a card unlock (the number may be -1)
//   "settings" + name + "cardnumber.cfg"         the seed slots bought
//   name + "MoveTo5-10"                          the early adventure levels done
// So a name must make one folder name that every save path accepts (no "/" or "\", no leading ".",
// which also rules out "." and "..", no control characters, valid
// UTF-8, at most kMaxBytes), may not be or look like a file of the data folder, and may not be another
// profile's name followed by digits or minus signs (or the reverse), which would make "settingsa12.cfg"
// read as card 12 of "a" and card 2 of "a1" at once. Stateless; the data folder is asked only whether
// a file of the name is there.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace lk::game {

class ProfileName {
  public:
    static constexpr size_t kMaxBytes = 100;
    static constexpr std::string_view kMarkerPrefix = "settings";
    static constexpr std::string_view kMarkerSuffix = ".cfg";
    static constexpr std::string_view kSlotMarker = "cardnumber";
    static constexpr std::string_view kEarlyLevelsMarker = "MoveTo5-10";

    // Without blanks (space, tab, line breaks) at either end.
    static std::string trim(std::string_view name);

    // Why the name cannot name a folder of its own ("" when it can): the message shown to the player.
    // The empty name is left to the caller, which has its own message for it.
    static std::string folder_refusal(std::string_view name);
    // folder_refusal, then the data folder's own files and the other profiles' marker files. `others`
    // are the other profiles' names; `data_folder` may be empty (nothing is looked up then).
    static std::string refusal(std::string_view name, std::span<const std::string> others,
                               const std::filesystem::path& data_folder);

    // Whether a file of the data folder is one of the profile's marker files.
    static bool is_marker_of(std::string_view file_name, std::string_view profile);
    // A marker file of `from` (is_marker_of) as the same marker of `to`.
    static std::string renamed_marker(std::string_view file_name, std::string_view from, std::string_view to);
};

}  // namespace lk::game
