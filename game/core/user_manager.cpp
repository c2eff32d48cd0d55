/*
 * Keeps the profile list in memory and mirrors it to the list file, the profile folders and the
 * marker files. Adding, deleting and renaming first check the names, then change disk or list,
 * save the whole list from memory and emit the update signal last, so listeners find the new
 * state. Paths come from user_folder, which vets the name, and user_file, which also vets where
 * the folder leads. load_current_user has to run before the first save, because a save writes just
 * what memory holds.
 */
#include "game/core/user_manager.h"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "engine/io/paths.h"
#include "game/core/damaged_file.h"
#include "game/core/profile_name.h"
#include "game/core/save_service.h"

namespace lk::game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCurrentUserKey = "current_user";
constexpr std::string_view kAllUserKey = "all_user";

// Gives "[Ann, Bob]" for two names and "[]" for none; used for the console line only.
std::string list_text(const std::vector<std::string>& names) {
    std::string text = "[";
    for (size_t i = 0; i < names.size(); ++i)
        text += (i ? ", " : "") + names[i];
    return text + "]";
}

// A name read from the list file, or "" (with a warning) when it is no text or breaks the rule.
std::string read_name(const Variant& value, std::string_view what) {
    const std::string* name = value.get_string();
    if (!name) {
        print_warning(std::string(UserManager::kListFileName) + ": " + std::string(what) + " " +
                      value.to_string() + " is no text; it is left out");
        return {};
    }
    // Empty text passes without a warning, since an empty current_user is how the file records
    // that no profile is current.
    if (name->empty())
        return {};
    // Checked with no other names and no folder, so this judges the name by itself. A name such as
    // " Ann" is dropped rather than trimmed, because the trimmed name would no longer match the
    // folder it was read for.
    if (std::string why = ProfileName::refusal(*name, {}, {});
        !why.empty() || ProfileName::trim(*name) != *name) {
        print_warning(std::string(UserManager::kListFileName) + ": " + std::string(what) + " \"" + *name +
                      "\" is no valid profile name (" + (why.empty() ? "blanks at an end" : why) +
                      "); it is left out");
        return {};
    }
    return *name;
}

// Looks at the link itself, so a link whose target is gone still counts as present and is still
// deleted or moved.
bool exists_no_follow(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

}  // namespace

bool UserManager::load_current_user() {
    // Cleared before the first early return, so each false result leaves no current profile and an
    // empty list.
    curr_user_name_.clear();
    all_user_name_.clear();
    auto dir = data_dir();
    if (!dir) {
        print_error(dir.error());
        print_line("⚠️ 用户配置文件不存在");
        return false;
    }
    const fs::path path = *dir / kListFileName;
    IniFile ini;
    if (!path_exists(path)) {
        print_line("⚠️ 用户配置文件不存在");
        return false;
    }
    if (Status loaded = ini.load(path); !loaded) {
        DamagedFile::set_aside(path, loaded.error());
        print_line("⚠️ 用户配置文件不存在");
        return false;
    }

    // Names that are left out would be gone from the list at its next save: the file is copied aside.
    std::string lost;
    // Wraps read_name and notes in lost the first entry that had to be dropped. An empty text is
    // not a loss and causes no copy.
    const auto keep = [&](const Variant& item, std::string_view what) {
        std::string name = read_name(item, what);
        if (name.empty() && !(item.get_string() && item.get_string()->empty()) && lost.empty())
            lost = std::string(what) + " " + item.to_string() + " cannot be kept";
        return name;
    };
    // A missing key yields the empty list given as default; the "no list" branch is for a key that
    // holds another type.
    const Variant all = ini.get_value(kListSection, kAllUserKey, VariantList{});
    if (const VariantList* list = all.get_list()) {
        std::unordered_set<std::string> listed;  // keeps a long list's loading linear
        for (const Variant& item : *list) {
            std::string name = keep(item, "the profile");
            if (name.empty())
                continue;
            // The first of two equal names keeps its place. The second loses no information, so it
            // does not set lost.
            if (!listed.insert(name).second) {
                print_warning(std::string(kListFileName) + ": the profile \"" + name + "\" is listed twice");
                continue;
            }
            all_user_name_.push_back(std::move(name));
        }
    } else {
        print_warning(std::string(kListFileName) + ": \"all_user\" is no list; no profile is listed");
        lost = "\"all_user\" is no list";
    }
    curr_user_name_ = keep(ini.get_value(kListSection, kCurrentUserKey, ""), "the current profile");
    if (!lost.empty())
        DamagedFile::copy_aside(path, lost);
    print_line("✅ 成功加载当前用户: " + curr_user_name_);
    print_line("✅ 已加载用户列表: " + list_text(all_user_name_));
    return true;
}

void UserManager::save_user_names() {
    auto dir = data_dir();
    if (!dir) {
        print_error("❌ 保存当前用户失败: " + dir.error());
        return;
    }
    IniFile ini;
    ini.set_value(kListSection, kCurrentUserKey, curr_user_name_);
    VariantList names(all_user_name_.begin(), all_user_name_.end());
    ini.set_value(kListSection, kAllUserKey, std::move(names));
    // While the damaged original is held, nothing is written over it. The change then lives in
    // memory only for this run.
    if (DamagedFile::is_held(*dir / kListFileName)) {
        print_error("❌ 保存当前用户失败: " + (*dir / kListFileName).string() +
                    " 已损坏且未能另存副本，本次运行不覆盖它");
        return;
    }
    if (Status saved = ini.save(*dir / kListFileName); !saved) {
        print_error("❌ 保存当前用户失败: " + saved.error());
        return;
    }
    print_line("✅ 当前用户已保存: " + curr_user_name_);
}

void UserManager::set_current_user(std::string_view name) {
    // The reasons are tried in order and the first one is reported; has_user is asked only once
    // the name itself is acceptable.
    std::string why = name.empty() ? "用户名不能为空" : ProfileName::folder_refusal(name);
    if (why.empty() && !has_user(name))
        why = "用户不存在";
    if (!why.empty()) {
        print_error("❌ 不能切换到用户 \"" + std::string(name) + "\": " + why);
        return;
    }
    curr_user_name_ = name;
    save_user_names();
    signal_users_update.emit();
}

void UserManager::ensure_save_directory_exists(std::string_view name) {
    auto saves = user_file(name, SaveService::MAIN_GAME_SAVE_DIR_NAME);
    // user_file has already printed the reason.
    if (!saves)
        return;
    std::error_code ec;
    // An error while looking counts as "not there" and falls through to make_dirs, whose own error
    // is then the one reported.
    if (fs::is_directory(*saves, ec)) {
        print_line("存在存档文件");
        return;
    }
    if (Status made = make_dirs(*saves); !made) {
        print_error("❌ 创建存档文件夹失败，错误码：" + made.error());
        return;
    }
    print_line("✅ 创建存档文件夹成功：" + saves->string());
}

std::string UserManager::add_user(std::string_view raw_name) {
    // The trimmed name is the one checked, listed and used for the folder: " Ann " creates "Ann".
    const std::string name = ProfileName::trim(raw_name);
    if (name.empty()) {
        print_line("❌ 用户名不能为空");
        return "用户名不能为空";
    }
    auto dir = data_dir();
    if (std::string why = ProfileName::refusal(name, all_user_name_, dir ? *dir : fs::path()); !why.empty()) {
        print_line("❌ " + why + ": " + name);
        return why;
    }
    if (has_user(name)) {
        print_line("❌ 用户已存在: " + name);
        return "用户已存在";
    }
    // Listed before the save, because save_user_names writes the list as it stands in memory.
    all_user_name_.push_back(name);
    save_user_names();
    ensure_save_directory_exists(name);
    print_line("✅ 成功添加用户: " + name);
    signal_users_update.emit();
    return {};
}

std::string UserManager::delete_user(std::string_view name) {
    if (!has_user(name)) {
        print_line("❌ 用户不存在: " + std::string(name));
        return "用户不存在";
    }
    // Deleting it would leave curr_user_name_ pointing at a profile that is no longer listed.
    if (name == curr_user_name_) {
        print_line("❌ 不能删除当前登录用户");
        return "不能删除当前登录用户";
    }
    // Everything of the profile that can go goes; while anything is left the name stays listed, so that
    // a new profile of that name never takes over the leftovers and deleting can be tried again.
    bool all_gone = true;
    if (auto folder = user_folder(name)) {
        if (exists_no_follow(*folder)) {
            delete_folder(*folder);
            // delete_folder returns nothing, so looking again is how success is decided.
            if (exists_no_follow(*folder)) {
                all_gone = false;
                print_error("❌ 用户存档目录未能全部删除: " + folder->string());
            } else {
                print_line("✅ 已删除用户存档目录: " + folder->string());
            }
        }
        // move_markers stands left of && so that it runs even when the folder could not be
        // removed; the empty target name asks it to delete.
        all_gone = move_markers(folder->parent_path(), name, {}) && all_gone;
    }
    if (!all_gone) {
        print_error("❌ 删除用户失败，用户仍保留: " + std::string(name));
        return std::string(kDeleteIncomplete);
    }
    // The caller's view may point into all_user_name_ itself. The copy stays valid while erase
    // shifts the strings, and for the line printed afterwards.
    const std::string removed(name);
    std::erase(all_user_name_, removed);
    save_user_names();
    signal_users_update.emit();
    print_line("✅ 成功删除用户: " + removed);
    return {};
}

std::string UserManager::rename_user(std::string_view raw_old, std::string_view raw_new) {
    const std::string old_name = ProfileName::trim(raw_old);
    const std::string new_name = ProfileName::trim(raw_new);
    if (new_name.empty()) {
        print_line("❌ 新用户名不能为空");
        return "新用户名不能为空";
    }
    if (new_name == old_name) {
        print_line("❌ 新用户名不能与原用户名相同");
        return "新用户名不能与原用户名相同";
    }
    auto dir = data_dir();
    // The old name is left out of the comparison, since the rename gives it up.
    if (std::string why = ProfileName::refusal(new_name, others(old_name), dir ? *dir : fs::path());
        !why.empty()) {
        print_line("❌ " + why + ": " + new_name);
        return why;
    }
    if (!has_user(old_name)) {
        print_line("❌ 原用户不存在: " + old_name);
        return "原用户不存在";
    }
    if (has_user(new_name)) {
        print_line("❌ 新用户名已存在: " + new_name);
        return "新用户名已存在";
    }
    // Both paths are settled before anything moves, so a refused name leaves disk and list as they
    // were.
    auto old_folder = user_folder(old_name);
    auto new_folder = user_folder(new_name);
    if (!old_folder || !new_folder) {
        print_error("❌ 迁移存档目录失败，错误码: " + (old_folder ? new_folder.error() : old_folder.error()));
        return "迁移存档目录失败，错误码";
    }
    // A profile without a folder is still renamed. When there is one, its move comes first,
    // because a failure here returns with markers and list untouched.
    if (exists_no_follow(*old_folder)) {
        if (Status moved = rename_path(*old_folder, *new_folder); !moved) {
            print_error("❌ 迁移存档目录失败，错误码: " + moved.error());
            return "迁移存档目录失败，错误码";
        }
        print_line("✅ 存档目录已从 " + old_folder->string() + " 迁移到 " + new_folder->string());
    }
    // Has to run while the list still holds the old name. move_markers skips that name when it
    // looks for other owners, but the new name, once listed, would count as another profile and
    // could keep markers in place.
    move_markers(old_folder->parent_path(), old_name, new_name);
    // Replacing in place keeps the profile's position, and with it the order of creation.
    std::replace(all_user_name_.begin(), all_user_name_.end(), old_name, new_name);
    if (curr_user_name_ == old_name)
        curr_user_name_ = new_name;
    save_user_names();
    print_line("✅ 用户已从重命名: " + old_name + " -> " + new_name);
    signal_users_update.emit();
    return {};
}

void UserManager::delete_folder(const fs::path& path) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link is accepted as such here. A plain file or a
    // missing path is refused.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || !(fs::is_directory(status) || fs::is_symlink(status))) {
        print_error("无法打开目录: " + path.string());
        return;
    }
    if (Status removed = remove_tree(path); !removed)
        print_error("删除文件失败: " + removed.error());
}

// An exact, byte-for-byte comparison: "ann" does not find "Ann".
bool UserManager::has_user(std::string_view name) const {
    return std::find(all_user_name_.begin(), all_user_name_.end(), name) != all_user_name_.end();
}

// Neither the listing nor the folder's existence is checked, so rename_user can ask for the path
// of a name not yet in use. The result lies directly in the data folder, which delete_user and
// rename_user rely on when they take its parent_path.
Result<fs::path> UserManager::user_folder(std::string_view name) const {
    auto dir = data_dir();
    if (!dir) {
        print_error(dir.error());
        return Error{dir.error()};
    }
    const std::string why = name.empty() ? "the name is empty" : ProfileName::folder_refusal(name);
    if (!why.empty()) {
        const std::string message = "no profile folder for the name \"" + std::string(name) + "\": " + why;
        print_error(message);
        return Error{message};
    }
    return *dir / name;
}

Result<fs::path> UserManager::user_file(std::string_view name, std::string_view file_name) const {
    auto folder = user_folder(name);
    if (!folder)
        return folder;
    // The folder may be a link; what it leads to must still lie inside the data folder.
    std::error_code ec;
    // weakly_canonical also accepts a path whose last parts do not exist yet, so a new profile
    // passes before its folder is made.
    const fs::path base = fs::weakly_canonical(folder->parent_path(), ec);
    // The second call is skipped after an error, because it would reset ec and hide the first
    // failure.
    const fs::path resolved = ec ? fs::path() : fs::weakly_canonical(*folder, ec);
    const fs::path relative = resolved.lexically_relative(base);
    // With the data folder at /data, a folder /data/Ann gives "Ann" and passes; a link to /other/x
    // gives "../other/x" and is refused.
    if (ec || relative.empty() || *relative.begin() == "..") {
        const std::string message =
            "the profile folder " + folder->string() + " leads out of the data folder";
        print_error(message);
        return Error{message};
    }
    return *folder / file_name;
}

std::vector<std::string> UserManager::others(std::string_view except) const {
    std::vector<std::string> names;
    for (const std::string& name : all_user_name_) {
        if (name != except)
            names.push_back(name);
    }
    return names;
}

bool UserManager::move_markers(const fs::path& data_folder, std::string_view from, std::string_view to) {
    auto entries = list_dir(data_folder);
    // Returning false makes delete_user keep the name listed, as markers may remain.
    if (!entries) {
        print_error(entries.error());
        return false;
    }
    bool all_moved = true;
    for (const DirEntry& entry : *entries) {
        if (entry.is_dir || !ProfileName::is_marker_of(entry.name, from))
            continue;
        // One file name can fit two profile names. Such a marker stays where it is and does not
        // count as a failure, so it does not block a deletion.
        const auto owner =
            std::find_if(all_user_name_.begin(), all_user_name_.end(), [&](const std::string& other) {
                return other != from && ProfileName::is_marker_of(entry.name, other);
            });
        if (owner != all_user_name_.end()) {
            print_warning(entry.name + " may belong to the profile \"" + *owner +
                          "\" as well; it is left in place");
            continue;
        }
        const fs::path path = data_folder / entry.name;
        if (to.empty()) {
            if (Status removed = remove_tree(path); !removed) {
                print_error("删除文件失败: " + removed.error());
                // The loop goes on after a failure, so one stubborn file does not keep the others
                // from being handled.
                all_moved = false;
            } else {
                print_line("✅ 已删除用户标记文件: " + path.string());
            }
            continue;
        }
        const fs::path target = data_folder / ProfileName::renamed_marker(entry.name, from, to);
        if (Status moved = rename_path(path, target); !moved) {
            print_error("❌ 迁移标记文件失败: " + moved.error());
            all_moved = false;
        } else {
            print_line("✅ 标记文件已从 " + path.string() + " 迁移到 " + target.string());
        }
    }
    return all_moved;
}

}  // namespace lk::game
