// The readers under every save, settings file and level, fed hostile bytes and sizes: numbers beyond a
// double, NUL bytes, files far bigger than any the game writes, inputs built to make loading slow, and
// settings keys that open with a byte-order mark. Each is refused with a clear error or read back whole,
// never a crash, and in time linear in the size.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/file_ops.h"
#include "engine/io/ini_file.h"
#include "engine/io/json_io.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"
#include "support/time_budget.h"
#include "support/undeletable_file.h"

namespace lk {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

class DataFilesTest : public test::TempFolderTest {};

TEST_F(DataFilesTest, JsonThatIsNoDataIsAnErrorNeverAnException) {
    struct Case {
        const char* name;
        std::string text;
        const char* part;  // of the error
    };
    const Case cases[] = {
        {"a number too big for a double", R"({"coin_value": 1e999})", "1e999"},
        {"a negative one", R"({"a": [1, -1e400]})", "-1e400"},
        {"a NUL byte before junk", std::string("{\"a\": 1}\0junk", 13), "NUL byte at line 1"},
        {"a NUL byte inside a text", std::string("{\"a\":\n \"x\0y\"}", 13), "NUL byte at line 2"},
        {"brackets in texts do not nest", "[\"" + std::string(300, '[') + "\"", "line 1"},
    };
    // Each error must open with the name given to parse_json, so a player's log tells which file
    // is bad, and must not let the JSON library's own "json.exception" wording through.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Result<json> parsed = parse_json(c.text, "save.json");
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().rfind("save.json: ", 0), 0u) << parsed.error();
        EXPECT_NE(parsed.error().find(c.part), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find("json.exception"), std::string::npos) << parsed.error();
    }
    // The text holds 300 brackets, an escaped quote and a closing bracket. A depth scan that took
    // the escaped quote for the end would count that bracket as closing the list and then lose its
    // place.
    EXPECT_TRUE(parse_json("[\"" + std::string(300, '[') + "\\\"]\"]", "t.json").ok())
        << "an escaped quote does not end the text";
    // The largest double and the smallest subnormal one are both still numbers, so the check that
    // refuses 1e999 must not refuse values at either end of the range.
    EXPECT_TRUE(parse_json(R"({"big": 1.7976931348623157e308, "small": 4.9e-324})", "t.json").ok());
}

TEST_F(DataFilesTest, JsonLoadsInLinearTime) {
    // Many small objects in one list: the parser's depth check used to scan the list once per object.
    std::string many = "[";
    for (int i = 0; i < 200000; ++i)
        many += i ? ",{}" : "{}";
    many += "]";
    // The clock starts once the text is built, so only the parse counts. Rescanning the list for
    // each of the 200000 objects would take about 20 billion steps, far more than a linear pass.
    const auto start = Clock::now();
    Result<json> parsed = parse_json(many, "many.json");
    EXPECT_LT(Clock::now() - start, test::kLinearTimeBudget);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(parsed->size(), 200000u);
}

TEST_F(DataFilesTest, FilesBiggerThanAnySaveAreRefusedUnread) {
    const fs::path big = path("GlobalSaveGame.json");
    std::ofstream(big) << "{}";
    // One byte over the limit is the smallest size that must be refused. The file still opens with
    // valid JSON and goes on in zeros, so an error about its size shows that the size was judged,
    // not the content.
    fs::resize_file(big, kMaxDataFileBytes + 1);  // sparse: nothing is written
    // The two readers return different Result types, so the JSON loader's error is wrapped again
    // as a string result and one loop can check both. The message must name the file as well as
    // the reason.
    for (const Result<std::string>& read :
         {read_file(big, kMaxDataFileBytes), Result<std::string>(Error{load_json_file(big).error()})}) {
        ASSERT_FALSE(read.ok());
        EXPECT_NE(read.error().find("bigger than"), std::string::npos) << read.error();
        EXPECT_NE(read.error().find(big.string()), std::string::npos) << read.error();
    }
    IniFile ini;
    const Status loaded = ini.load(big);
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().find("bigger than"), std::string::npos) << loaded.error();

    // Only read_file is tried at exactly the limit, because the zeros after the braces would make
    // the JSON reader refuse the file for its content.
    fs::resize_file(big, kMaxDataFileBytes);
    EXPECT_TRUE(read_file(big, kMaxDataFileBytes).ok()) << "the limit itself is allowed";
}

TEST_F(DataFilesTest, IniLoadsInLinearTime) {
    std::string text = "[user]\n";
    // Two shapes are loaded: 100000 keys in one section, then 20000 sections of one key each. A
    // linear search per key or per section would turn quadratic in one of them. The section count
    // below is 20001 because "user" comes first.
    for (int i = 0; i < 100000; ++i)
        text += "key" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    for (int i = 0; i < 20000; ++i)
        text += "[s" + std::to_string(i) + "]\nk = 1\n";
    const auto start = Clock::now();
    IniFile ini;
    const Status parsed = ini.parse(text);
    EXPECT_LT(Clock::now() - start, test::kLinearTimeBudget);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(ini.section_keys("user").size(), 100000u);
    EXPECT_EQ(ini.get_value("user", "key99999").to_int(), 99999);
    EXPECT_EQ(ini.sections().size(), 20001u);
}

TEST_F(DataFilesTest, IniKeysAndValuesWithByteOrderMarksRoundTrip) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        std::string section;
        std::string key;
        Variant value;
    };
    // An empty section name means keys without a header, so such a key can stand at the very start
    // of the file, where a reader that drops a leading mark would shorten it.
    const Case cases[] = {
        {"the first key opens with a mark", "", bom + "key", 1},
        {"a key of marks only", "", bom + bom, "x"},
        {"a mark in a named section", "s", bom + "k", true},
        {"a value that is a mark", "", "k", bom},
        {"a value opening with marks", "s", "k", bom + bom + "text"},
        {"a mark in a list", "", "k", VariantList{bom, 2}},
    };
    // Every case saves to the same path, and the exact key list after loading shows that nothing
    // from the previous case is left and that the key came back byte for byte.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IniFile ini;
        ini.set_value(c.section, c.key, c.value);
        ASSERT_TRUE(ini.has_key(c.section, c.key)) << "taken by the writer";
        ASSERT_TRUE(ini.save(path("config.ini")).ok());
        IniFile read;
        ASSERT_TRUE(read.load(path("config.ini")).ok());
        EXPECT_EQ(read.section_keys(c.section), (std::vector<std::string>{c.key}));
        EXPECT_EQ(read.get_value(c.section, c.key), c.value);
    }
    IniFile edited;  // an editor's mark before an ordinary file is still skipped
    ASSERT_TRUE(edited.parse(bom + "k = 1\n").ok());
    EXPECT_EQ(edited.section_keys(""), (std::vector<std::string>{"k"}));
}

TEST_F(DataFilesTest, RemovingATreeGoesOnPastWhatCannotGo) {
    fs::create_directories(path("anna/locked"));
    fs::create_directories(path("anna/saves"));
    std::ofstream(path("anna/locked/kept.json")) << "{}";
    std::ofstream(path("anna/saves/z.json")) << "{}";
    // Enough neighbours that some come after the locked folder in the folder's own order.
    for (int i = 0; i < 16; ++i)
        std::ofstream(path("anna/" + std::to_string(i) + ".json")) << "{}";
    // The status is declared outside the block so that it can be checked after the guard is gone.
    // The guard itself has to live through the call, since it is what keeps the file from being
    // deleted.
    Status removed;
    {
        test::UndeletableFile kept(path("anna/locked/kept.json"));
        if (!kept.ok())
            GTEST_SKIP() << "no way to make an undeletable file here";
        removed = remove_tree(path("anna"));
    }
    ASSERT_FALSE(removed.ok());
    EXPECT_NE(removed.error().find("kept.json"), std::string::npos) << removed.error();
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(fs::exists(path("anna/" + std::to_string(i) + ".json"))) << i;
    // A folder that could be emptied goes too; only the locked file and the folders above it may
    // remain.
    EXPECT_FALSE(fs::exists(path("anna/saves")));
    EXPECT_TRUE(fs::exists(path("anna/locked/kept.json")));
    // With the guard destroyed the same call succeeds, so the locked file was the sole obstacle
    // and a failed removal can simply be repeated.
    EXPECT_TRUE(remove_tree(path("anna")).ok());
    EXPECT_FALSE(fs::exists(path("anna")));
}

}  // namespace
}  // namespace lk
