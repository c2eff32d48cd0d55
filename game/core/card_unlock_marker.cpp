/*
 * Keeps one small file for each unlocked card number of the current profile. Writing and testing
 * both take the path from file_of, so they agree on the name and both fail without a current
 * profile. write_reward turns a plant kind into its card number and hands it to write.
 */
#include "game/core/card_unlock_marker.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "engine/io/paths.h"
#include "game/core/character_registry.h"
#include "game/core/global.h"
#include "game/core/profile_name.h"

namespace lk::game {

namespace {
constexpr std::string_view kContent = "=\"\"\n";
}  // namespace

Result<std::filesystem::path> CardUnlockMarker::file_of(int number) {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    if (!users || users->curr_user_name().empty())
        return Error{"no current profile"};
    Result<std::filesystem::path> folder = data_dir();
    if (!folder) {
        print_error("card unlock: " + folder.error());
        return Error{folder.error()};
    }
    return *folder / (std::string(ProfileName::kMarkerPrefix) + users->curr_user_name() +
                      std::to_string(number) + std::string(ProfileName::kMarkerSuffix));
}

// A missing profile simply means not unlocked. The error_code overload makes a failed file query
// answer false instead of throwing, and a folder of that name does not count.
bool CardUnlockMarker::present(int number) {
    Result<std::filesystem::path> file = file_of(number);
    if (!file)
        return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(*file, error))
        return false;
    // The empty key written below is no key to the configuration reader, so that form counts as well.
    Result<std::string> text = read_file(*file, kContent.size());
    if (text && *text == kContent)
        return true;
    // Content other than kContent still counts if it loads as a configuration file.
    IniFile marker;
    return bool(marker.load(*file));
}

Status CardUnlockMarker::write(int number) {
    Result<std::filesystem::path> found = file_of(number);
    if (!found) {
        print_error("card unlock: marker " + std::to_string(number) + " not written: " + found.error());
        return Error{found.error()};
    }
    const std::filesystem::path& file = *found;
    Status written = write_file_atomic(file, kContent);
    if (!written)
        print_error("card unlock: " + file.string() + ": " + written.error());
    return written;
}

Status CardUnlockMarker::write_reward(PlantType kind) {
    // No reward is a success, so callers need not test for it first.
    if (kind == PlantType::Null)
        return {};
    if (kind == PlantType::P049PeaShooterDoubleReverse || !CharacterRegistry::find_plant_row(kind)) {
        const std::string error = "card unlock: the plant kind " + std::to_string(int(kind)) +
                                  " unlocks no card; no marker is written";
        print_error(error);
        return Error{error};
    }
    // The number comes from the kind's value, not from the digits in its name: P060GoldGloom is 59
    // and writes marker 58.
    return write(int(kind) - 1);
}

}  // namespace lk::game
