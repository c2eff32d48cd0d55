// Profiles: adding, renaming and deleting them with their folders and marker files, the profile list
// file, and the rule for names.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "game/core/damaged_file.h"
#include "game/core/global_game_state.h"
#include "game/core/profile_name.h"
#include "game/core/user_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"
#include "support/services_fixture.h"
#include "support/time_budget.h"
#include "support/undeletable_file.h"

namespace lk::game {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Boots the services on a data folder of the test's own and counts the user manager's update
// signals. Tests usually call add() to set up profiles, run one operation, and then compare
// memory, the folders on disk and the list file read back by a second manager.
class ProfilesTest : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        start();
    }

    // Each boot needs the manager fetched and the counter connected anew, so a pointer to the
    // manager taken before restart() must not be used after it.
    void start() {
        boot();
        users = Global::singleton()->user_manager();
        users->signal_users_update.connect([this] { ++updates; });
    }

    // Starts again on an empty data folder.
    void restart() {
        // The services stop before their folder is emptied, and the folder exists again before
        // they boot. The updates counter is not reset here; add() does that.
        shut_down();
        fs::remove_all(root_);
        fs::create_directories(root_);
        start();
    }

    // Sets up the starting state and then clears the counter and the log, so that a test sees just
    // the effects of its own operation. It is worth calling with no names too, for that reset. The
    // ASSERT leaves this helper, not the calling test.
    void add(const Names& names, const std::string& current = {}) {
        for (const std::string& name : names)
            ASSERT_EQ(users->add_user(name), "") << name;
        // Adding a profile does not make it current, so that takes a call of its own.
        if (!current.empty())
            users->set_current_user(current);
        updates = 0;
        log.clear();
    }

    // The profile folders in the data folder.
    Names folders() const {
        // Marker files and the list file are left out, since they are not directories. The order
        // of directory iteration is unspecified, hence the sort; it goes by bytes, so "Anna" comes
        // before "anna".
        Names names;
        for (const auto& entry : fs::directory_iterator(root_)) {
            if (entry.is_directory())
                names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // An existing file is overwritten. The name may contain a folder, which must exist already,
    // because the stream does not create it.
    void touch(const std::string& name) const { std::ofstream(path(name)) << "[Settings]\n"; }

    // The copies of the list file set aside as damaged.
    int list_copies() const {
        int found = 0;
        for (const auto& entry : fs::directory_iterator(root_))
            found += entry.path().filename().string().starts_with("current_user.ini.damaged-");
        return found;
    }

    // What a fresh manager reads back from the list file.
    std::pair<std::string, Names> reloaded() const {
        // Reading through a second manager shows what is on disk, whatever the first one holds in
        // memory. A list file must exist, or the load returns false and the expectation fails. It
        // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
        UserManager fresh;
        EXPECT_TRUE(fresh.load_current_user());
        return {fresh.curr_user_name(), fresh.all_user_name()};
    }

    // Set by start() and owned elsewhere; the fixture does not delete it.
    UserManager* users = nullptr;
    int updates = 0;
};

enum class Op { Add, Rename, Delete };

// One row of the AddRenameDelete table: the state before, the operation, and everything expected
// after it.
struct Case {
    const char* name;
    Names users;          // added first, in this order
    // Empty leaves no profile current.
    std::string current;  // then made current
    Op op;
    // Add and Delete use a alone; Rename goes from a to b.
    std::string a, b;    // the operation's name(s)
    // Empty means success, and the checks on signals, the list file and the save folder depend on
    // that.
    std::string result;  // the text returned
    Names list_after;
    std::string current_after;
    Names folders_after;
    // Any part of the log may match; an empty text skips the check.
    std::string line;               // printed
    std::string stale_folder = {};  // a folder, not a profile, holding a file, made before the operation
};

// The operation returns exactly this text, while the printed line can add the trimmed name: "
// .anna" is logged with ": .anna" at the end.
const std::string kNotAFolder = "用户名不能含有“/”或“\\”，也不能以“.”开头";

// The clash cases come from how marker files are named, as in settingsanna5.cfg. With both "anna"
// and "anna12" present, settingsanna125.cfg could mean anna with 125 or anna12 with 5. In the same
// way settingsanna-1.cfg could mean anna with -1 or "anna-" with 1. "annabel" is accepted, because
// letters after the name cannot be read as a number. The check works in both directions, so "anna"
// is also refused while "anna1" exists.
TEST_F(ProfilesTest, AddRenameDelete) {
    // Renaming "anna" to "anna7" is allowed although adding "anna7" beside "anna" would clash: the
    // old name disappears, so it does not count. Add and Rename trim their names, but Delete does
    // not, so " bob" is unknown to it.
    const Case cases[] = {
        // Adding
        {"add trims", {}, "", Op::Add, "  anna\t", "", "", {"anna"}, "", {"anna"}, "✅ 成功添加用户: anna"},
        {"add empty", {}, "", Op::Add, "", "", "用户名不能为空", {}, "", {}, "❌ 用户名不能为空"},
        {"add blanks", {}, "", Op::Add, "   ", "", "用户名不能为空", {}, "", {}, "❌ 用户名不能为空"},
        {"add ..", {}, "", Op::Add, "..", "", kNotAFolder, {}, "", {}, "❌ " + kNotAFolder + ": .."},
        {"add .", {}, "", Op::Add, ".", "", kNotAFolder, {}, "", {}, "❌ " + kNotAFolder},
        {"add .anna", {}, "", Op::Add, " .anna", "", kNotAFolder, {}, "", {}, "❌ " + kNotAFolder + ": .anna"},
        {"add a/b", {}, "", Op::Add, "a/b", "", kNotAFolder, {}, "", {}, "❌ " + kNotAFolder + ": a/b"},
        {"add a\\b", {}, "", Op::Add, "a\\b", "", kNotAFolder, {}, "", {}, "❌ " + kNotAFolder},
        {"add a control character",
         {},
         "",
         Op::Add,
         "bad\x01name",
         "",
         "用户名不能含有控制字符",
         {},
         "",
         {},
         "❌ 用户名不能含有控制字符"},
        {"add a line break inside",
         {},
         "",
         Op::Add,
         "two\nlines",
         "",
         "用户名不能含有控制字符",
         {},
         "",
         {},
         ""},
        {"add broken UTF-8", {}, "", Op::Add, "caf\xC3", "", "用户名含有无效的文字编码", {}, "", {}, ""},
        {"add too long",
         {},
         "",
         Op::Add,
         std::string(101, 'x'),
         "",
         "用户名过长，最多100个字节",
         {},
         "",
         {},
         ""},
        {"add the list file's name",
         {},
         "",
         Op::Add,
         "current_user.ini",
         "",
         "用户名与存档文件夹中的文件名冲突",
         {},
         "",
         {},
         ""},
        {"add a card marker's name",
         {},
         "",
         Op::Add,
         "settingsx5.cfg",
         "",
         "用户名与存档文件夹中的文件名冲突",
         {},
         "",
         {},
         ""},
        {"add an early-levels marker's name",
         {"joe"},
         "",
         Op::Add,
         "joeMoveTo5-10",
         "",
         "用户名与存档文件夹中的文件名冲突",
         {"joe"},
         "",
         {"joe"},
         ""},
        {"add a taken name",
         {"anna"},
         "",
         Op::Add,
         "anna",
         "",
         "用户已存在",
         {"anna"},
         "",
         {"anna"},
         "❌ 用户已存在: anna"},
        {"add differing in case",
         {"anna"},
         "",
         Op::Add,
         "Anna",
         "",
         "",
         {"anna", "Anna"},
         "",
         {"Anna", "anna"},
         ""},
        {"add a name and digits",
         {"anna"},
         "",
         Op::Add,
         "anna12",
         "",
         "用户名与已有用户“anna”的标记文件冲突",
         {"anna"},
         "",
         {"anna"},
         "❌ 用户名与已有用户“anna”的标记文件冲突: anna12"},
        {"add a name and a minus",
         {"anna"},
         "",
         Op::Add,
         "anna-",
         "",
         "用户名与已有用户“anna”的标记文件冲突",
         {"anna"},
         "",
         {"anna"},
         ""},
        {"add a name that another extends",
         {"anna1"},
         "",
         Op::Add,
         "anna",
         "",
         "用户名与已有用户“anna1”的标记文件冲突",
         {"anna1"},
         "",
         {"anna1"},
         ""},
        {"add a name and letters",
         {"anna"},
         "",
         Op::Add,
         "annabel",
         "",
         "",
         {"anna", "annabel"},
         "",
         {"anna", "annabel"},
         ""},
        {"add does not make current",
         {"anna"},
         "anna",
         Op::Add,
         "bob",
         "",
         "",
         {"anna", "bob"},
         "anna",
         {"anna", "bob"},
         ""},

        // Renaming
        {"rename the current one",
         {"anna", "bob"},
         "anna",
         Op::Rename,
         " anna ",
         "  cara ",
         "",
         {"cara", "bob"},
         "cara",
         {"bob", "cara"},
         "✅ 用户已从重命名: anna -> cara"},
        {"rename another",
         {"anna", "bob"},
         "anna",
         Op::Rename,
         "bob",
         "dan",
         "",
         {"anna", "dan"},
         "anna",
         {"anna", "dan"},
         "✅ 存档目录已从 "},
        {"rename to empty",
         {"anna"},
         "",
         Op::Rename,
         "anna",
         " ",
         "新用户名不能为空",
         {"anna"},
         "",
         {"anna"},
         "❌ 新用户名不能为空"},
        {"rename to itself",
         {"anna"},
         "",
         Op::Rename,
         "anna",
         "anna ",
         "新用户名不能与原用户名相同",
         {"anna"},
         "",
         {"anna"},
         "❌ 新用户名不能与原用户名相同"},
        {"rename to ..", {"anna"}, "", Op::Rename, "anna", "..", kNotAFolder, {"anna"}, "", {"anna"}, ""},
        {"rename to .anna",
         {"anna"},
         "",
         Op::Rename,
         "anna",
         ".anna",
         kNotAFolder,
         {"anna"},
         "",
         {"anna"},
         ""},
        {"rename to a/b", {"anna"}, "", Op::Rename, "anna", "a/b", kNotAFolder, {"anna"}, "", {"anna"}, ""},
        {"rename to a control character",
         {"anna"},
         "",
         Op::Rename,
         "anna",
         "x\x7Fy",
         "用户名不能含有控制字符",
         {"anna"},
         "",
         {"anna"},
         ""},
        {"rename an unknown one",
         {"anna"},
         "",
         Op::Rename,
         "zed",
         "yan",
         "原用户不存在",
         {"anna"},
         "",
         {"anna"},
         "❌ 原用户不存在: zed"},
        {"rename to a taken name",
         {"anna", "bob"},
         "",
         Op::Rename,
         "anna",
         "bob",
         "新用户名已存在",
         {"anna", "bob"},
         "",
         {"anna", "bob"},
         "❌ 新用户名已存在: bob"},
        {"rename into a marker clash",
         {"anna", "bob"},
         "",
         Op::Rename,
         "bob",
         "anna7",
         "用户名与已有用户“anna”的标记文件冲突",
         {"anna", "bob"},
         "",
         {"anna", "bob"},
         ""},
        {"rename to itself and digits",
         {"anna"},
         "",
         Op::Rename,
         "anna",
         "anna7",
         "",
         {"anna7"},
         "",
         {"anna7"},
         ""},
        {"rename onto a folder that cannot be replaced",
         {"anna"},
         "",
         Op::Rename,
         "anna",
         "stale",
         "迁移存档目录失败，错误码",
         {"anna"},
         "",
         {"anna", "stale"},
         "❌ 迁移存档目录失败，错误码: ",
         "stale"},

        // Deleting
        {"delete another",
         {"anna", "bob"},
         "anna",
         Op::Delete,
         "bob",
         "",
         "",
         {"anna"},
         "anna",
         {"anna"},
         "✅ 成功删除用户: bob"},
        {"delete the current one",
         {"anna"},
         "anna",
         Op::Delete,
         "anna",
         "",
         "不能删除当前登录用户",
         {"anna"},
         "anna",
         {"anna"},
         "❌ 不能删除当前登录用户"},
        {"delete an untrimmed name",
         {"anna", "bob"},
         "anna",
         Op::Delete,
         " bob",
         "",
         "用户不存在",
         {"anna", "bob"},
         "anna",
         {"anna", "bob"},
         "❌ 用户不存在:  bob"},
        {"delete an unknown one",
         {"anna"},
         "",
         Op::Delete,
         "zed",
         "",
         "用户不存在",
         {"anna"},
         "",
         {"anna"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty folder and a new manager, so rows cannot affect one
        // another and may be reordered.
        restart();
        add(c.users, c.current);
        // The folder is made after the profiles and gets a file inside, because a rename may
        // replace an empty directory on some platforms but not a filled one.
        if (!c.stale_folder.empty()) {
            fs::create_directories(path(c.stale_folder));
            touch(c.stale_folder + "/left_behind");
        }

        std::string result;
        switch (c.op) {
            case Op::Add:
                result = users->add_user(c.a);
                break;
            case Op::Rename:
                result = users->rename_user(c.a, c.b);
                break;
            case Op::Delete:
                result = users->delete_user(c.a);
                break;
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(users->all_user_name(), c.list_after);
        EXPECT_EQ(users->curr_user_name(), c.current_after);
        EXPECT_EQ(folders(), c.folders_after);
        // One signal for a success and none for a refusal; add() has set the counter back to 0.
        EXPECT_EQ(updates, c.result.empty() ? 1 : 0);
        if (!c.line.empty()) {
            EXPECT_TRUE(log.contains(c.line)) << c.line;
        }
        // A refused operation on an empty start has had nothing to save, so there is no list file
        // and reloaded() would fail. The other rows must match on disk as well as in memory.
        if (!c.users.empty() || c.result.empty()) {
            const auto [current, list] = reloaded();
            EXPECT_EQ(list, c.list_after) << "the list file holds the list";
            EXPECT_EQ(current, c.current_after);
        }
        // The folder takes the trimmed name: "  anna\t" gives anna and "  cara " gives cara. A
        // deleted profile has no folder to look for.
        if (c.result.empty() && c.op != Op::Delete) {
            const std::string kept = c.op == Op::Add ? ProfileName::trim(c.a) : ProfileName::trim(c.b);
            EXPECT_TRUE(fs::is_directory(path(kept + "/main_game_saves_data"))) << "round saves move along";
        }
    }
}

TEST_F(ProfilesTest, RenamingMovesTheMarkerFilesAndDeletingRemovesThem) {
    // bob is current, so that the other profile can be deleted later; deleting the current one is
    // refused.
    add({"anna", "bob"}, "bob");
    // One of each kind of marker: a number, a negative number, the card number, and the
    // early-levels marker, which does not start with "settings".
    const Names anna_markers = {"settingsanna5.cfg", "settingsanna-1.cfg", "settingsannacardnumber.cfg",
                                "annaMoveTo5-10"};
    for (const std::string& m : anna_markers)
        touch(m);
    touch("settingsbob5.cfg");
    touch("settingsannabel.cfg");  // no marker of anna's: the middle is no number
    // A file inside the profile folder has to move with the folder, while the markers lie beside
    // it and are renamed one by one.
    std::ofstream(path("anna/GlobalSaveGame.json")) << "{}";

    ASSERT_EQ(users->rename_user("anna", "cara"), "");
    for (const std::string& m : anna_markers)
        EXPECT_FALSE(path_exists(path(m))) << m;
    // The last names in this list check that bob's marker and the annabel file kept their names,
    // and that the save moved with its folder.
    for (const char* m :
         {"settingscara5.cfg", "settingscara-1.cfg", "settingscaracardnumber.cfg", "caraMoveTo5-10",
          "settingsbob5.cfg", "settingsannabel.cfg", "cara/GlobalSaveGame.json"})
        EXPECT_TRUE(path_exists(path(m))) << m;

    // Deleting must find the markers under the new name, including those that came from the
    // rename.
    ASSERT_EQ(users->delete_user("cara"), "");
    for (const char* m :
         {"settingscara5.cfg", "settingscara-1.cfg", "settingscaracardnumber.cfg", "caraMoveTo5-10", "cara"})
        EXPECT_FALSE(path_exists(path(m))) << m;
    EXPECT_TRUE(path_exists(path("settingsbob5.cfg")));

    // The name is free again, and the folder that add_user() makes must not hold the old save.
    ASSERT_EQ(users->add_user("cara"), "");
    EXPECT_FALSE(path_exists(path("settingscara5.cfg"))) << "a new profile of an old name starts clean";
    EXPECT_FALSE(path_exists(path("cara/GlobalSaveGame.json")));
}

TEST_F(ProfilesTest, RenamingAProfileWithoutAFolderCreatesNone) {
    add({"anna"});
    // The profile stays listed while its folder is gone, as when someone removes it by hand; the
    // rename must still succeed.
    fs::remove_all(path("anna"));
    EXPECT_EQ(users->rename_user("anna", "bob"), "");
    EXPECT_FALSE(path_exists(path("anna")));
    EXPECT_FALSE(path_exists(path("bob")));
}

TEST_F(ProfilesTest, DeletingNeverFollowsALinkOutOfTheFolder) {
    add({"anna", "bob"}, "anna");
    // A sibling of the data folder, so clearing the data folder does not reach it; the test
    // removes it itself at the end. The name is built from the data folder's own name.
    const fs::path outside = root_.parent_path() / (root_.filename().string() + "-outside");
    fs::create_directories(outside);
    std::ofstream(outside / "precious") << "keep";
    // If the deletion went through the link, it would remove the file in the outside folder. Only
    // the link itself may go.
    fs::create_directory_symlink(outside, path("bob/link"));
    EXPECT_EQ(users->delete_user("bob"), "");
    EXPECT_FALSE(path_exists(path("bob")));
    EXPECT_TRUE(path_exists(outside / "precious"));
    fs::remove_all(outside);
}

TEST_F(ProfilesTest, TheListFileKeepsAnyName) {
    // Quotes, equals signs, semicolons, hashes and brackets have a meaning in INI files or lists,
    // so these names come back whole only if saving and loading agree on the quoting.
    const Names names = {"the player", "a=b", "say \"hi\"", "玩家一", "x;y", "#tag", "[x]", "back\\slash"};
    Names accepted;
    for (const std::string& name : names) {
        if (users->add_user(name).empty())
            accepted.push_back(name);
    }
    EXPECT_EQ(accepted.size(), names.size() - 1) << "only the backslash is refused";
    // The current name is stored under its own key, so a name outside ASCII is checked there as
    // well as in the list.
    users->set_current_user("玩家一");
    const auto [current, list] = reloaded();
    EXPECT_EQ(current, "玩家一");
    EXPECT_EQ(list, accepted);
}

TEST_F(ProfilesTest, LoadingTheList) {
    // One list file and what loading it must leave in memory, in the log and on disk.
    struct Load {
        const char* name;
        const char* file;  // nullptr: no file
        bool read;
        std::string current;
        Names list;
        std::string line;
        bool copied_aside;  // names were left out, which the next save of the list would lose
    };
    // A repeated name is dropped without a copy, since nothing is lost by it. Names that break the
    // rule, and a list of the wrong type, do lead to a copy. " pad" is dropped, not trimmed. The
    // current name is checked against the rule but not against the list, so "b" stays current with
    // an empty list, while "../x" becomes empty.
    const Load cases[] = {
        {"no file", nullptr, false, "", {}, "⚠️ 用户配置文件不存在", false},
        {"both keys",
         "[user]\ncurrent_user = \"b\"\nall_user = [\"a\", \"b\"]\n",
         true,
         "b",
         {"a", "b"},
         "✅ 成功加载当前用户: b",
         false},
        {"no all_user", "[user]\ncurrent_user = \"b\"\n", true, "b", {}, "✅ 已加载用户列表: []", false},
        {"no current_user", "[user]\nall_user = [\"a\"]\n", true, "", {"a"}, "✅ 已加载用户列表: [a]", false},
        {"a name listed twice",
         "[user]\nall_user = [\"a\", \"a\"]\n",
         true,
         "",
         {"a"},
         "listed twice",
         false},
        {"names that break the rule are dropped",
         "[user]\ncurrent_user = \"../x\"\nall_user = [\"..\", \"a/b\", \"ok\", \"ok\", 5, \" pad\", "
         "\"c\\x01\", \".anna\"]\n",
         true,
         "",
         {"ok"},
         "is no valid profile name",
         true},
        {"a list that is no list",
         "[user]\ncurrent_user = \"a\"\nall_user = \"a\"\n",
         true,
         "a",
         {},
         "is no list",
         true},
    };
    for (const Load& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the copies set aside by earlier rows, so that list_copies() counts those of
        // this row alone.
        for (const auto& entry : fs::directory_iterator(root_))
            fs::remove_all(entry.path());
        // The record of files set aside is static and lasts from row to row, so it is cleared
        // along with the folder.
        DamagedFile::clear_set_asides_this_run();
        if (c.file)
            std::ofstream(path("current_user.ini")) << c.file;
        log.clear();
        // The same manager loads every row, so each load has to replace what the last one left:
        // after {"a", "b"} the next row expects an empty list.
        EXPECT_EQ(users->load_current_user(), c.read);
        EXPECT_EQ(users->curr_user_name(), c.current);
        EXPECT_EQ(users->all_user_name(), c.list);
        EXPECT_TRUE(log.contains(c.line)) << c.line;
        EXPECT_EQ(updates, 0) << "loading the list emits nothing";
        // The copy on disk and the entry in the run's record have to agree: both are there or
        // neither is.
        EXPECT_EQ(list_copies(), c.copied_aside ? 1 : 0);
        EXPECT_EQ(DamagedFile::set_asides_this_run().size(), c.copied_aside ? 1u : 0u);
        if (c.copied_aside) {
            EXPECT_TRUE(path_exists(path("current_user.ini"))) << "a copy: the list stays in use";
        }
    }
}

TEST_F(ProfilesTest, ALongListLoadsInLinearTime) {
    std::string list = "[user]\ncurrent_user = \"p7\"\nall_user = [";
    // Comparing each name with all earlier ones would take about 20 billion comparisons, far from
    // linear. Names such as p7 and p70 would clash in add_user(), but loading takes them both.
    constexpr int kProfiles = 200000;  // about 2.5 MB
    for (int i = 0; i < kProfiles; ++i)
        list += (i ? ", \"p" : "\"p") + std::to_string(i) + "\"";
    list += "]\n";
    std::ofstream(path("current_user.ini")) << list;
    // Started once the file is written, so building the text and writing it do not count.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(users->load_current_user());
    EXPECT_LT(std::chrono::steady_clock::now() - start, test::kLinearTimeBudget);
    EXPECT_EQ(users->all_user_name().size(), size_t(kProfiles));
    EXPECT_EQ(users->curr_user_name(), "p7");
}

TEST_F(ProfilesTest, EveryAcceptedNameKeepsLevelStatesAndRoundSaves) {
    // Dots inside or at the end, dashes, a space, a tilde and Chinese characters are all accepted;
    // only a leading dot is refused. The profiles pile up through the loop, so no two of the names
    // may clash.
    for (const std::string name : {"anna", "a.b", "ends.", "玩家一", "-x-", "x y", "~tilde"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(users->add_user(name), "");
        // The record is not told the profile's name; its save path follows the current user.
        users->set_current_user(name);
        ResourceLevelData record;
        record.set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0003");
        EXPECT_TRUE(
            record.update_level_state_data(Global::singleton()->global_game_state(), {{"IsSuccess", true}}));
        const std::optional<fs::path> save = record.get_save_game_path();
        // Has to hold before the optional is dereferenced below.
        ASSERT_TRUE(save.has_value());
        EXPECT_EQ(save->parent_path(), path(name + "/main_game_saves_data"));
        EXPECT_TRUE(record.write_save_game_data(ResourceSaveGameMainGame{}));
        EXPECT_TRUE(path_exists(*save));
    }
}

TEST_F(ProfilesTest, DeletingWhatCannotGoWholeKeepsTheProfileListed) {
    add({"anna", "bob"}, "bob");
    // Files at the top of the folder, one in a subfolder and a marker beside the folder, so that
    // the test shows how far the deletion gets past the one file that is stuck.
    std::ofstream(path("anna/GlobalSaveGame.json")) << "{}";
    std::ofstream(path("anna/config.ini")) << "[audio]\n";
    std::ofstream(path("anna/main_game_saves_data/101_0_0001.json")) << "{}";
    touch("settingsanna3.cfg");
    std::string result;
    {
        // The file is held for the length of this block. It is released before the second
        // delete_user(), which can then finish the job.
        test::UndeletableFile locked(path("anna/config.ini"));
        if (!locked.ok())
            GTEST_SKIP() << "no way to make an undeletable file here";
        result = users->delete_user("anna");
    }
    EXPECT_EQ(result, UserManager::kDeleteIncomplete);
    EXPECT_TRUE(log.has(LogLevel::Error, "config.ini")) << "the failure names what is left";
    EXPECT_FALSE(log.contains("✅ 成功删除用户")) << "no success is printed";
    EXPECT_FALSE(path_exists(path("anna/GlobalSaveGame.json"))) << "the rest goes on";
    EXPECT_FALSE(path_exists(path("anna/main_game_saves_data")));
    EXPECT_FALSE(path_exists(path("settingsanna3.cfg")));
    EXPECT_TRUE(path_exists(path("anna/config.ini")));
    // Because the profile stays in the list, its name counts as taken. Otherwise a new anna could
    // be added on top of the old config.ini.
    EXPECT_EQ(users->all_user_name(), (Names{"anna", "bob"})) << "listed while anything of it is left";
    EXPECT_EQ(reloaded().second, (Names{"anna", "bob"}));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(users->add_user("anna"), "用户已存在") << "a new profile never inherits the leftovers";

    // The second attempt starts from a half-emptied folder and must accept that the markers and
    // saves are gone already.
    EXPECT_EQ(users->delete_user("anna"), "") << "tried again once nothing holds it";
    EXPECT_FALSE(path_exists(path("anna")));
    EXPECT_EQ(users->all_user_name(), (Names{"bob"}));
}

TEST_F(ProfilesTest, ADamagedListFileIsSetAside) {
    // The closing quote is missing, so the file as a whole cannot be read. That differs from a
    // readable list with bad names in it, which is copied and stays in place.
    std::ofstream(path("current_user.ini")) << "[user]\ncurrent_user = \"unterminated\n";
    EXPECT_FALSE(users->load_current_user());
    EXPECT_TRUE(users->all_user_name().empty());
    EXPECT_TRUE(log.has(LogLevel::Error, "current_user.ini"));
    EXPECT_TRUE(log.contains("⚠️ 用户配置文件不存在"));
    // The file was moved, not copied, so the next save writes a new one without overwriting the
    // damaged text.
    EXPECT_FALSE(path_exists(path("current_user.ini")));
    EXPECT_EQ(list_copies(), 1);
}

TEST_F(ProfilesTest, SetCurrentUserChecksTheName) {
    add({"anna"});
    // The first three break the rule for names; "ghost" is a valid name but belongs to no profile.
    // Each must log one error and leave the current user as it was.
    for (const char* bad : {"", "..", "a/b", "ghost"}) {
        SCOPED_TRACE(bad);
        log.clear();
        users->set_current_user(bad);
        EXPECT_EQ(users->curr_user_name(), "");
        EXPECT_EQ(log.error_count(), 1);
    }
    EXPECT_EQ(updates, 0);
    users->set_current_user("anna");
    EXPECT_EQ(users->curr_user_name(), "anna");
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(log.contains("✅ 当前用户已保存: anna"));
    // Making a profile current writes the list file at once; no separate save is needed.
    EXPECT_EQ(reloaded().first, "anna");
}

TEST_F(ProfilesTest, AFailedListWriteIsReportedAndMemoryStands) {
    fs::create_directories(path("current_user.ini"));  // a folder where the file goes
    // The empty result means the profile was added, though the list could not be written; the
    // caller learns of that through the log alone.
    EXPECT_EQ(users->add_user("anna"), "");
    EXPECT_EQ(users->all_user_name(), Names{"anna"});
    EXPECT_TRUE(log.has(LogLevel::Error, "❌ 保存当前用户失败: "));
}

TEST_F(ProfilesTest, SaveFolderLines) {
    add({"anna"});
    // add_user() has made the folder already, so this call finds it and reports that it exists.
    users->ensure_save_directory_exists("anna");
    EXPECT_TRUE(log.contains("存在存档文件"));
    fs::remove_all(path("anna"));
    // With the profile folder gone, both it and the save folder inside it have to be created, and
    // the line printed gives the full path of the inner one.
    users->ensure_save_directory_exists("anna");
    EXPECT_TRUE(log.contains("✅ 创建存档文件夹成功：" + path("anna/main_game_saves_data").string()));
}

}  // namespace
}  // namespace lk::game
