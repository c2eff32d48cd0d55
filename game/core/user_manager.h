#pragma once
// UserManager: the player profiles, a child service of Global. It keeps the list of all profile names
// (in the order of creation), which one is current, and one folder per profile directly inside the data
// folder (engine/io/paths.h), holding the profile's progress, settings and round saves. The list lives
// in "current_user.ini" of the data folder: section [user], "current_user" (a text, empty for none) and
// "all_user" (a list of texts), always written together and atomically.
//
// Names follow ProfileName's rule, checked when a profile is added or renamed, for every name read from
// the list file (a name that breaks it is dropped with a warning) and again by set_current_user,
// delete_user and rename_user; every path built from a name is checked to stay inside the data folder.
// The marker files kept beside the folders under a profile's name (ProfileName) go with it: renaming a
// profile renames them, deleting it deletes them, so a new profile of an old name starts clean.
//
// delete_user deletes all of the profile that it can; when anything is left it reports which part, keeps
// the name listed and returns kDeleteIncomplete, so deleting can be tried again and a new profile of the
// name never finds the leftovers.
//
// add_user, delete_user and rename_user return "" on success and otherwise the message the profile
// screens show the player; each operation also prints its console line ("✅ ..." or "❌ ...").
// signal_users_update follows every successful add, delete and rename and every change of the current
// profile; loading the list at start-up does not emit it.
//
// The operations start-up calls are virtual, so that tests of the start-up can stand in for them.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/result.h"
#include "engine/core/signal.h"

namespace lk::game {

class UserManager : public Node {
  public:
    static constexpr std::string_view kListFileName = "current_user.ini";
    static constexpr std::string_view kListSection = "user";
    // delete_user's refusal when part of the profile could not be deleted: the profile stays listed.
    static constexpr std::string_view kDeleteIncomplete = "用户存档未能全部删除";

    UserManager() : Node("UserManager") {}

    // Reads the list file. False (and no profile, an empty list) when there is none or it cannot be read;
    // a damaged file is reported and set aside.
    virtual bool load_current_user();
    // Writes the list file from the current name and the list; a failure is reported, memory stands.
    void save_user_names();
    // Makes a listed profile current, writes the list file and emits signal_users_update. A name that
    // breaks the rule or is not listed is refused with an error and changes nothing.
    void set_current_user(std::string_view name);
    // Creates the profile's folder with its round-save folder inside, when missing.
    void ensure_save_directory_exists(std::string_view name);

    std::string add_user(std::string_view name);
    std::string delete_user(std::string_view name);
    std::string rename_user(std::string_view old_name, std::string_view new_name);
    // Deletes a folder with everything in it; links are removed, never followed.
    void delete_folder(const std::filesystem::path& path);

    // Empty when no profile is current.
    virtual const std::string& curr_user_name() const { return curr_user_name_; }
    const std::vector<std::string>& all_user_name() const { return all_user_name_; }
    bool has_user(std::string_view name) const;

    // The profile's folder; an error (reported) for a name that may not name one.
    Result<std::filesystem::path> user_folder(std::string_view name) const;
    // A file or folder inside the profile's folder, for reading and writing: also an error (reported)
    // when the profile's folder is a link that leads out of the data folder.
    Result<std::filesystem::path> user_file(std::string_view name, std::string_view file_name) const;

    Signal<> signal_users_update;

  private:
    // The other profiles' names, for ProfileName's checks.
    std::vector<std::string> others(std::string_view except) const;
    // Renames (to non-empty) or deletes (to empty) the profile's marker files beside the folders; false
    // when one of them could not be.
    bool move_markers(const std::filesystem::path& data_folder, std::string_view from, std::string_view to);

    std::string curr_user_name_;
    std::vector<std::string> all_user_name_;
};

}  // namespace lk::game
