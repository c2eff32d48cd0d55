/*
 * Works out the marker's path afresh on each call from the current profile, so checking, writing
 * and reading follow a profile switch without any state of their own.
 */
#include "game/core/early_progress_marker.h"

#include <string>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/paths.h"
#include "game/core/global.h"
#include "game/core/profile_name.h"

namespace lk::game {

std::optional<std::filesystem::path> EarlyProgressMarker::path() {
    const Global* global = Global::singleton();
    const UserManager* users = global ? global->user_manager() : nullptr;
    // An empty user name means no profile; without this test the path would be the bare suffix,
    // shared by nobody in particular.
    if (!users || users->curr_user_name().empty())
        return std::nullopt;
    Result<std::filesystem::path> folder = data_dir();
    if (!folder)
        return std::nullopt;
    return *folder / (users->curr_user_name() + std::string(ProfileName::kEarlyLevelsMarker));
}

bool EarlyProgressMarker::exists() {
    const std::optional<std::filesystem::path> file = path();
    return file && path_exists(*file);
}

Status EarlyProgressMarker::write() {
    const std::optional<std::filesystem::path> file = path();
    if (!file) {
        print_error("early progress: no current profile, no marker written");
        return Error{"no current profile"};
    }
    Status written = write_file_atomic(*file, "=\"\"\n");
    if (!written)
        print_error("early progress: " + file->string() + ": " + written.error());
    return written;
}

void EarlyProgressMarker::read_into_config() {
    // Without a profile exists() is false, so the switch is cleared too. That matters because it
    // lives in memory and would otherwise keep the previous profile's value.
    if (Global* global = Global::singleton(); global && global->config_service())
        global->config_service()->set(ConfigService::Switch::success, exists());
}

}  // namespace lk::game
