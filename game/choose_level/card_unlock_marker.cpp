/*
 * Writes the file that marks a card as unlocked for the current profile, passing failures back as
 * a Status.
 */
#include "game/choose_level/card_unlock_marker.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/paths.h"
#include "game/core/global.h"
#include "game/core/profile_name.h"

namespace lk::game {

Status CardUnlockMarker::write(int number) {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    // No profile is returned as an error without a log line, unlike the two failures below.
    if (!users || users->curr_user_name().empty())
        return Error{"no current profile"};
    Result<std::filesystem::path> folder = data_dir();
    if (!folder) {
        print_error("card unlock: " + folder.error());
        return Error{folder.error()};
    }
    // Profile "Tom" and number 4 give "settingsTom4.cfg", directly in the data folder.
    const std::filesystem::path file =
        *folder / (std::string(ProfileName::kMarkerPrefix) + users->curr_user_name() +
                   std::to_string(number) + std::string(ProfileName::kMarkerSuffix));
    Status written = write_file_atomic(file, "=\"\"\n");
    if (!written)
        print_error("card unlock: " + file.string() + ": " + written.error());
    return written;
}

}  // namespace lk::game
