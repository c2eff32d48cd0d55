/*
 * Checks where the program keeps user data and where it finds its resources, including the refusal
 * of names that would lead out of those folders. The fixture tests work in a temporary folder and
 * steer the lookups through environment variables and two process-wide overrides. Since that state
 * outlives a test, SetUp saves the variables and TearDown restores them and clears the overrides.
 * The last test does without the fixture and compares resource roots with build paths fixed at
 * compile time.
 */
#include "engine/io/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace lk {
namespace {

// A further variable that a test changes has to be added here, or its value leaks into the tests
// after it.
constexpr const char* kDataVariables[] = {"LAWNKEEPER_DATA_DIR", "XDG_DATA_HOME", "HOME"};

// Saves the variables and overrides the tests change and puts them back.
class PathsTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        for (const char* name : kDataVariables) {
            // The text is copied at once, because a later setenv may invalidate the pointer getenv
            // returned. A null pointer is kept as nullopt, so an unset variable stays distinct
            // from an empty one.
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
        // An empty path means no override; the precedence test uses the same value for its cases
        // without a flag.
        set_data_dir_override({});
        set_resource_roots_override({});
        // The base goes last, so the temporary folder is deleted only after no override points
        // into it.
        TempFolderTest::TearDown();
    }

    // An empty string is still set, as an empty variable; only nullopt removes it.
    static void set_or_unset(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    // Creates the parent folders first, because an ofstream creates a file but not the folders
    // above it.
    void write(const fs::path& file, std::string_view text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(PathsTest, DataDirFollowsPrecedence) {
    using Value = std::optional<std::string>;
    auto at = [this](const char* name) { return Value(path(name).string()); };
    const Value unset;
    struct Case {
        Value flag, env, xdg, home;
        const char* expected;  // inside the temporary folder; null for an error
    };
    // The rows take away the strongest source one at a time: flag, LAWNKEEPER_DATA_DIR,
    // XDG_DATA_HOME, then HOME. The first two name the data folder itself, while the last two get
    // a subfolder appended. With none of them left there is no further fallback, only an error.
    const Case cases[] = {
        {at("flag"), at("env"), at("xdg"), at("home"), "flag"},
        {unset, at("env"), at("xdg"), at("home"), "env"},
        {unset, "", at("xdg"), at("home"), "xdg/lawnkeeper"},  // empty counts as unset
        {unset, unset, at("xdg"), at("home"), "xdg/lawnkeeper"},
        {unset, unset, "relative/xdg", at("home"), "home/.local/share/lawnkeeper"},  // XDG must be absolute
        {unset, unset, unset, at("home"), "home/.local/share/lawnkeeper"},
        {unset, unset, unset, unset, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected ? c.expected : "(error)");
        set_data_dir_override(c.flag ? fs::path(*c.flag) : fs::path());
        set_or_unset("LAWNKEEPER_DATA_DIR", c.env);
        set_or_unset("XDG_DATA_HOME", c.xdg);
        set_or_unset("HOME", c.home);
        Result<fs::path> dir = data_dir();
        if (!c.expected) {
            EXPECT_FALSE(dir.ok());
            // A failed Result has no path to compare, so the checks below are skipped.
            continue;
        }
        ASSERT_TRUE(dir.ok()) << dir.error();
        EXPECT_EQ(*dir, path(c.expected));
        // None of these folders exists beforehand, so data_dir() must have created it, along with
        // missing parents such as "home/.local/share".
        EXPECT_TRUE(fs::is_directory(*dir));
    }
}

TEST_F(PathsTest, DataDirThatCannotBeCreatedIsAnError) {
    // A regular file cannot hold a subfolder, so creating "file/sub" fails even for a user whom
    // permissions would not stop.
    write(path("file"), "x");
    set_data_dir_override(path("file/sub"));
    Result<fs::path> dir = data_dir();
    ASSERT_FALSE(dir.ok());
    EXPECT_NE(dir.error().find(path("file/sub").string()), std::string::npos) << dir.error();
}

// Names that must never leave their folder, whatever the prefix.
const char* const kEscapingNames[] = {
    "..", "../x", "a/../../x", "a/..", "a/b/../../../etc/passwd", "/etc/passwd", "//x",
};

TEST_F(PathsTest, UserPathResolvesInsideTheDataDir) {
    set_data_dir_override(path("data"));
    EXPECT_EQ(*user_path("user://p1/config.ini"), path("data/p1/config.ini"));
    EXPECT_EQ(*user_path("current_user.ini"), path("data/current_user.ini"));
    // Paths compare element by element, so the bare prefix must give the folder without a trailing
    // slash.
    EXPECT_EQ(*user_path("user://"), path("data"));
    EXPECT_EQ(*user_path("a..b/..c"), path("data/a..b/..c"));  // dots inside a name are harmless
}

TEST_F(PathsTest, UserPathRefusesEscapingNames) {
    set_data_dir_override(path("data"));
    // "a/.." is on the list although it only leads back to the folder itself. The absolute names
    // matter because joining one to a folder with "/" discards the folder.
    for (std::string name : kEscapingNames) {
        for (std::string full : {name, "user://" + name}) {
            SCOPED_TRACE(full);
            // A fresh capture for each name keeps an earlier refusal from satisfying the check for
            // a later one.
            test::LogCapture log;
            EXPECT_FALSE(user_path(full).ok());
            EXPECT_TRUE(log.has(LogLevel::Error, "refused"));
        }
    }
    test::LogCapture log;
    // The length of 7 is needed: without it the string would end at the NUL and be the harmless
    // name "a".
    EXPECT_FALSE(user_path(std::string("a\0/../x", 7)).ok());
}

TEST_F(PathsTest, ResourceLookupTakesTheFirstRootThatHasTheFile) {
    write(path("build/assets/both.txt"), "build");
    write(path("source/assets/both.txt"), "source");
    write(path("source/resources/only_source.json"), "{}");
    // The order decides: "both.txt" exists under both roots, and the one in "build" must win.
    set_resource_roots_override({path("build"), path("source")});

    EXPECT_EQ(*resolve_resource("assets/both.txt"), path("build/assets/both.txt"));
    EXPECT_EQ(*resolve_resource("resources/only_source.json"), path("source/resources/only_source.json"));
    EXPECT_EQ(*resolve_resource("res://assets/both.txt"), path("build/assets/both.txt"));

    test::LogCapture log;
    Result<fs::path> missing = resolve_resource("assets/none.ogg");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("assets/none.ogg"), std::string::npos);
    EXPECT_TRUE(log.empty()) << "a missing optional file is the caller's to report";
}

TEST_F(PathsTest, ResourceLookupRefusesEscapingNames) {
    // Followed, "../x", "../../outside.txt" and the absolute name would find these files.
    write(path("outside.txt"), "secret");
    // With "res/sub" as the root, "../x" points here, a file next to the root but not inside it.
    write(path("res/x"), "inside");
    set_resource_roots_override({path("res/sub")});
    std::vector<std::string> names(std::begin(kEscapingNames), std::end(kEscapingNames));
    names.insert(names.end(), {"../../outside.txt", path("outside.txt").string()});
    for (const std::string& name : names) {
        for (std::string full : {name, "res://" + name}) {
            SCOPED_TRACE(full);
            test::LogCapture log;
            EXPECT_FALSE(resolve_resource(full).ok());
            // The log tells a refusal from a plain miss: both fail, but the test above shows that
            // a miss logs nothing.
            EXPECT_TRUE(log.has(LogLevel::Error, "refused"));
        }
    }
    test::LogCapture log;
    // An empty name, with or without the prefix, would stand for the root folder and not for a
    // file, so it fails.
    EXPECT_FALSE(resolve_resource("").ok());
    EXPECT_FALSE(resolve_resource("res://").ok());
}

TEST(ResourceRoots, DependOnWhereTheProgramLives) {
    const fs::path build_res = LAWNKEEPER_BUILD_RES;
    const fs::path build_dir = build_res.parent_path();
    // The build folder comes before the source folder, and the comparison below holds the roots to
    // that order.
    const std::vector<fs::path> development = {build_res, fs::path(LAWNKEEPER_SOURCE_RES)};

    EXPECT_EQ(resource_roots_for(build_dir / "lawnkeeper"), development);
    EXPECT_EQ(resource_roots_for(build_dir / "tests/engine_tests"), development);
    // Outside the build tree the root is found relative to the program: "/opt/lk/bin/lawnkeeper"
    // gives "/opt/lk", then "share/lawnkeeper/res".
    EXPECT_EQ(resource_roots_for("/opt/lk/bin/lawnkeeper"),
              std::vector<fs::path>{"/opt/lk/share/lawnkeeper/res"});
    // A folder whose name merely starts like the build folder is elsewhere.
    fs::path sibling = build_dir.string() + "-copy/bin/lawnkeeper";
    // The build folder's text is a prefix of this path, so a plain string comparison would wrongly
    // take it for the build tree. Whole path components have to be compared.
    EXPECT_EQ(resource_roots_for(sibling),
              std::vector<fs::path>{build_dir.string() + "-copy/share/lawnkeeper/res"});

    // This test program runs from the build tree.
    EXPECT_EQ(resource_roots(), development);
}

}  // namespace
}  // namespace lk
