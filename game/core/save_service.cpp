/*
 * Moves progress between GlobalGameState in memory and the current profile's file. Both loads
 * start with read_current_progress, which finds user, state and path through Global and then reads
 * the file; both saves end in write_progress, which encodes the whole state. loaded_user_ links
 * the two directions: a successful write or a full load sets it, and it decides whether the memory
 * survives a damaged file. The autosave timer does no more than call save_now at each tick.
 */
#include "game/core/save_service.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/json_io.h"
#include "game/core/damaged_file.h"
#include "game/core/global.h"
#include "game/core/global_game_state.h"
#include "game/core/global_utils.h"
#include "game/core/progress_codec.h"
#include "game/core/user_manager.h"

namespace lk::game {

namespace fs = std::filesystem;

namespace {

using nlohmann::json;

// Missing and Damaged both come with an empty object, so only this state tells a new profile from
// a lost file.
enum class FileState { Missing, Damaged, Read };

struct ProgressFile {
    FileState state = FileState::Missing;
    json object = json::object();
};

// Reads the profile's file. A damaged one is reported and set aside here, so no later write replaces it.
ProgressFile read_progress(const fs::path& path) {
    ProgressFile file;
    std::error_code ec;
    // Looks at a link itself, not its target, so a link that leads nowhere goes on to the load and
    // does not pass for a new profile.
    if (!fs::exists(fs::symlink_status(path, ec)))
        return file;
    auto loaded = load_json_file(path);
    if (!loaded || !loaded->is_object()) {
        DamagedFile::set_aside(path, loaded ? "the progress is no JSON object" : loaded.error());
        file.state = FileState::Damaged;
        return file;
    }
    file.state = FileState::Read;
    file.object = std::move(*loaded);
    return file;
}

Result<fs::path> progress_path(const std::string& user) {
    const Global* global = Global::singleton();
    if (!global || !global->user_manager())
        return Error{"no profiles"};
    return global->user_manager()->user_file(user, SaveService::SaveGameFileName);
}

GlobalGameState* state() {
    Global* global = Global::singleton();
    return global ? &global->global_game_state() : nullptr;
}

// Folds a missing Global, a missing user manager and an empty user name into one empty string,
// which callers take as no profile.
std::string current_user() {
    const Global* global = Global::singleton();
    return global && global->user_manager() ? global->user_manager()->curr_user_name() : std::string();
}

// The current profile's progress in memory and its file as read, or none when there is no profile, no
// state or no path for its file.
struct CurrentProgress {
    std::string user;
    // The live state, not a copy: a load writes straight into it.
    GlobalGameState& progress;
    fs::path path;
    ProgressFile file;
};

std::optional<CurrentProgress> read_current_progress() {
    std::string user = current_user();
    GlobalGameState* progress = state();
    if (user.empty() || !progress)
        return std::nullopt;
    auto path = progress_path(user);
    if (!path)
        return std::nullopt;
    // Comes last because reading can set the file aside; the disk is left alone unless user, state
    // and path are all there.
    ProgressFile file = read_progress(*path);
    return CurrentProgress{std::move(user), *progress, std::move(*path), std::move(file)};
}

}  // namespace

bool SaveService::save_now() {
    return write_progress("全局存档跳过：未登录用户或用户名为空", "❌ 全局存档失败：GlobalGameState 未就绪",
                          true);
}

void SaveService::save_selected_cards() {
    write_progress("选卡存档跳过：未登录用户或用户名为空", "❌ 选卡存档失败：GlobalGameState 未就绪", false);
}

bool SaveService::write_progress(std::string_view skip_line, std::string_view missing_state_line,
                                 bool announce) {
    const std::string user = current_user();
    if (user.empty()) {
        print_line(skip_line);
        return false;
    }
    GlobalGameState* progress = state();
    if (!progress) {
        print_error(missing_state_line);
        return false;
    }
    auto path = progress_path(user);
    if (!path)
        return false;
    // Must stand before the write, which would replace the only remaining copy of the damaged
    // data.
    if (DamagedFile::is_held(*path)) {
        print_error("❌ 存档未写入：" + path->string() + " 已损坏且未能另存副本，本次运行不覆盖它");
        return false;
    }
    Status written = make_dirs(path->parent_path());
    // The first failure stays in written, so one message below serves both steps.
    if (written)
        written = save_json_file(*path, ProgressCodec::encode(*progress));
    if (!written) {
        print_error("❌ 存档写入失败：" + path->string() + "（" + written.error() + "）");
        return false;
    }
    // Set only after a successful write: memory is now known to be this user's, and a later load
    // that finds the file damaged will keep it.
    loaded_user_ = user;
    if (announce)
        print_line(GlobalUtils::get_curr_time() + " 存档全局数据成功, 存档路径:" + path->string());
    return true;
}

void SaveService::load_global_game_data() {
    std::optional<CurrentProgress> current = read_current_progress();
    if (!current)
        return;
    switch (current->file.state) {
        case FileState::Missing:
            current->progress.reset_to_defaults();
            break;
        case FileState::Damaged:
            // After a switch from user A to user B, loaded_user_ is still A here, so a damaged
            // file of B leads to the defaults and not to A's progress under B's name.
            if (loaded_user_ == current->user) {
                print_line("the progress in memory is kept and will be saved again");
            } else {
                current->progress.reset_to_defaults();
                print_line("the profile starts from a new profile's progress");
            }
            break;
        case FileState::Read:
            if (std::vector<std::string> problems = ProgressCodec::decode(
                    current->file.object, current->path.filename().string(), current->progress);
                !problems.empty()) {
                // The reason quotes the first problem and counts the others: three problems end in
                // "(and 2 more problems)".
                DamagedFile::copy_aside(current->path, problems.size() == 1
                                                           ? problems.front()
                                                           : problems.front() + " (and " +
                                                                 std::to_string(problems.size() - 1) +
                                                                 " more problems)");
            }
            break;
    }
    // Set in all three cases, defaults included, so that what this user gains from here on
    // outlasts a file found damaged later.
    loaded_user_ = current->user;
}

void SaveService::load_selected_cards() {
    // This reading too sets a damaged file aside; the hand in memory then stays as it is.
    // loaded_user_ is not touched, since only the hand is loaded.
    std::optional<CurrentProgress> current = read_current_progress();
    // A hand that cannot be read whole is reported here; the start-up's reading kept the file's copy.
    if (current && current->file.state != FileState::Damaged)
        ProgressCodec::decode_selected_cards(current->file.object, current->path.filename().string(),
                                             current->progress);
}

void SaveService::start_autosave(double interval) {
    // A second call changes nothing, not even the interval; a new interval needs stop_autosave
    // first.
    if (autosave_timer_)
        return;
    LK_FAIL_COND(!(interval > 0.0), "the autosave interval must be a positive number of seconds");
    autosave_timer_ = make_child<Timer>("AutosaveTimer");
    autosave_timer_->set_process_mode(ProcessMode::Always);
    autosave_timer_->set_wait_time(interval);
    autosave_timer_->timeout.connect(this, [this] {
        print_line(GlobalUtils::get_curr_time() + " 自动存档");
        save_now();
    });
    // Outside the tree the autostart flag takes the place of start(), so this may be called before
    // the service joins the tree.
    if (autosave_timer_->is_inside_tree())
        autosave_timer_->start();
    else
        autosave_timer_->set_autostart(true);
    print_line("开始自动保存存档");
}

void SaveService::stop_autosave() {
    if (!autosave_timer_)
        return;
    autosave_timer_->stop();
    autosave_timer_->free_now();
    // autosave_running and the guard in start_autosave read this pointer, so it must not outlive
    // the timer.
    autosave_timer_ = nullptr;
}

}  // namespace lk::game
