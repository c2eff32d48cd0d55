/*
 * Checks an INI reader and writer mainly by round trips: a value is set, written with to_text,
 * parsed by a fresh IniFile and compared. The writer is strict, so that everything it puts out
 * reads back with the same value and type, and it refuses names or values for which that cannot
 * hold. The reader is lenient with hand-written text, but answers malformed text with an error
 * that names the line and leaves the earlier content alone. Fixed tables cover known cases, and a
 * seeded random test looks for the rest.
 */
#include "engine/io/ini_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "engine/io/file_ops.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk {
namespace {

using namespace std::string_literals;

// Gives a temporary folder to the tests that save or load; those declared with plain TEST work in
// memory only.
class IniFileTest : public test::TempFolderTest {};

// Returns the value as seen by a second IniFile that knows nothing but the text. A failed parse is
// recorded with the text and the test goes on, so the caller's own comparison still runs.
Variant reparse(const IniFile& ini, std::string_view section, std::string_view key) {
    IniFile back;
    Status parsed = back.parse(ini.to_text());
    EXPECT_TRUE(parsed.ok()) << parsed.error() << "\n" << ini.to_text();
    return back.get_value(section, key);
}

TEST(IniFile, EveryValueReadsBackExactly) {
    // Many of the strings look like something else: "42", "null", "[1, 2]" or "; not a comment".
    // They must come back as strings, so the writer has to mark them as such. The numbers include
    // both ends of int64_t, negative zero and the smallest positive double.
    const Variant values[] = {
        "plain",
        "with  spaces ",
        "  leading blanks",
        "",
        "a = b",
        "\"quoted\"",
        "'single'",
        "]",
        "[section]",
        "; not a comment",
        "# nor this",
        "back\\slash\\",
        "line 1\nline 2\n",
        "tab\there",
        "cr\r",
        "\\n literally",
        "中文名字 植物",
        "nul\0byte"s,
        "\x01\x1f\x7f controls",
        "true",
        "42",
        "2.5",
        "null",
        "[1, 2]",
        "Vector2(1, 2)",
        true,
        false,
        0,
        -42,
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<int64_t>::max(),
        2.5,
        100.0,
        0.1,
        -0.0,
        1e300,
        5e-324,
        1.0 / 3.0,
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        Vector2(1.5, -2.0),
        Vector2(0.1, 1e20),
        Color(0.1f, 0.2f, 0.3f, 0.4f),
        Color(1.0f, 1.0f, 1.0f, 1.0f),
        Variant(),
        VariantList{},
        VariantList{1, "a b", 2.5, VariantList{true, Variant()}, "x, y]"},
        VariantMap{},
        VariantMap{{"k", "v"}, {"n", 1}, {"with \"quote\": and, comma", VariantList{1.0}}},
    };
    for (const Variant& value : values) {
        SCOPED_TRACE(value.to_string());
        IniFile ini;
        ini.set_value("section", "key", value);
        Variant back = reparse(ini, "section", "key");
        EXPECT_EQ(back, value) << ini.to_text();
        // The type is compared separately so that 100.0 coming back as the integer 100 is caught,
        // however equality treats the two.
        EXPECT_EQ(back.type(), value.type());
    }
    // NaN is not equal even to itself, so it cannot go through the comparison in the loop above.
    IniFile ini;
    ini.set_value("s", "nan", std::numeric_limits<double>::quiet_NaN());
    Variant nan = reparse(ini, "s", "nan");
    ASSERT_EQ(nan.type(), Variant::Type::Real);
    EXPECT_TRUE(std::isnan(*nan.get_real()));
}

TEST_F(IniFileTest, SaveAndLoadKeepOrderAndFormat) {
    IniFile ini;
    ini.set_value("user", "current_user", "小明");
    ini.set_value("user", "all_user", VariantList{"小明", "guest"});
    ini.set_value("audio", "master", 1.0);
    ini.set_value("audio", "bgm", 0.5);
    ini.set_value("", "version", 2);                 // headerless keys go first
    ini.set_value("user", "current_user", "guest");  // keeps its place
    // Sections stand in the order they were first used, and so do the keys in each. The real 1.0
    // keeps its decimal point, as "1" would read back as an integer.
    const std::string expected =
        "version = 2\n"
        "\n"
        "[user]\n"
        "current_user = \"guest\"\n"
        "all_user = [\"小明\", \"guest\"]\n"
        "\n"
        "[audio]\n"
        "master = 1.0\n"
        "bgm = 0.5\n";
    EXPECT_EQ(ini.to_text(), expected);

    ASSERT_TRUE(ini.save(path("config.ini")).ok());
    EXPECT_EQ(*read_file(path("config.ini")), expected);
    IniFile loaded;
    ASSERT_TRUE(loaded.load(path("config.ini")).ok());
    EXPECT_EQ(loaded.sections(), (std::vector<std::string>{"", "user", "audio"}));
    EXPECT_EQ(loaded.section_keys("audio"), (std::vector<std::string>{"master", "bgm"}));
    EXPECT_EQ(loaded.to_text(), expected);
}

TEST(IniFile, ReadsHandWrittenValuesLeniently) {
    struct Case {
        std::string line;
        Variant expected;
    };
    // A bare value is a number or a keyword only if the whole text is one; otherwise all of it
    // becomes a string, as with "+5" or "5 ; not a comment...". After a quoted string or a closing
    // bracket the value is known to have ended, so a comment may follow there. A list may end with
    // a comma, and a Color of three numbers gets an alpha of 1.
    const Case cases[] = {
        {"k = 5", 5},
        {"k = -7", -7},
        {"k = 2.5", 2.5},
        {"k = 1e3", 1000.0},
        {"k = 99999999999999999999", 1e20},  // too big for an int
        {"k = true", true},
        {"k = null", Variant()},
        {"k = +5", "+5"},
        {"k = hello world", "hello world"},
        {"k = 5 ; not a comment after a bare value", "5 ; not a comment after a bare value"},
        {"k =", ""},
        {"  k\t=\t v \t", "v"},
        {"k = a = b", "a = b"},
        {"k = \"x\"  ; comment", "x"},
        {"k = \"\\x41\\t\"", "A\t"},
        {"k = [a, b c, 3, 2.5, ]", VariantList{"a", "b c", 3, 2.5}},
        {"k = [ ]", VariantList{}},
        {"k = {a: 1, \"b c\": [x]} # comment", VariantMap{{"a", 1}, {"b c", VariantList{"x"}}}},
        {"k = Vector2( 1 , -2.5 )", Vector2(1.0, -2.5)},
        {"k = Color(1, 0, 0)", Color(1.0f, 0.0f, 0.0f, 1.0f)},
        {"k = Color(1, 0.5, 0, 0.25)", Color(1.0f, 0.5f, 0.0f, 0.25f)},
        {"k = 1\r", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        IniFile ini;
        // The added line feed turns the case ending in a carriage return into a Windows line end,
        // which must not become part of the value.
        Status parsed = ini.parse("[s]\n" + c.line + "\n");
        ASSERT_TRUE(parsed.ok()) << parsed.error();
        EXPECT_EQ(ini.get_value("s", "k"), c.expected);
    }
}

TEST(IniFile, ReadsStructureLeniently) {
    IniFile ini;
    // The text starts with a UTF-8 byte order mark, mixes both kinds of line end and stops without
    // a final one. None of this may end up in a name or value.
    Status parsed = ini.parse(
        "\xEF\xBB\xBF"
        "top = 1\r\n"
        "; comment\r\n"
        "  # another\n"
        "\n"
        "[ a ]  ; section comment\n"
        "x = 1\n"
        "y = 2\n"
        "[b]\n"
        "[a]\n"
        "x = 3\n"
        "z = 4");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    EXPECT_EQ(ini.sections(), (std::vector<std::string>{"", "a", "b"}));
    EXPECT_EQ(ini.get_value("", "top"), Variant(1));
    // A repeated key keeps its first place and its last value; a repeated section merges.
    EXPECT_EQ(ini.section_keys("a"), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(ini.get_value("a", "x"), Variant(3));
    EXPECT_TRUE(ini.has_section("b"));
    // A header with no keys under it still makes a section.
    EXPECT_TRUE(ini.section_keys("b").empty());
}

TEST_F(IniFileTest, MalformedLinesNameTheLineAndKeepTheContent) {
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"[section", "line 1: expected ']'"},
        {"[]", "line 1: empty section name"},
        {"[a] b", "line 1: unexpected text after the section header"},
        {"[a]\n\n; c\nno equals sign", "line 4: expected \"key = value\""},
        {"= value", "line 1: empty key"},
        {"k = \"open", "line 1: unterminated"},
        {"k = \"ends with backslash\\", "line 1: unterminated"},
        {"k = \"a\\q\"", "line 1: unknown escape \\q"},
        {"k = \"\\x4\"", "line 1: expected two hex digits"},
        {"k = \"\\xZZ\"", "line 1: expected two hex digits"},
        {"k = \"a\" b", "line 1: unexpected text after the value"},
        {"k = [1, 2", "line 1: expected ',' or ']'"},
        {"k = [\"a\" b]", "line 1: expected ',' or ']'"},
        {"k = [1, 2] x", "line 1: unexpected text after the value"},
        {"k = [1,, 2]", "line 1: missing value"},
        {"k = {\"a\" 1}", "line 1: expected ':'"},
        {"k = {: 1}", "line 1: missing key"},
        {"k = Vector2(1)", "line 1: expected ','"},
        {"k = Vector2(a, b)", "line 1: expected a number"},
        {"k = Color(1, 0)", "line 1: expected ','"},
        {"k = Color(1, 0, 0, 1, 1)", "line 1: expected ')'"},
        {"k = " + std::string(100, '['), "line 1: values nested too deeply"},
        {"a = 1\nb = 2\r\nc = [", "line 3:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        IniFile ini;
        // Content set before the parse shows whether a failure touches it. A parser that cleared
        // or filled the object as it went would lose this key.
        ini.set_value("kept", "key", 1);
        Status parsed = ini.parse(c.text);
        ASSERT_FALSE(parsed.ok());
        EXPECT_NE(parsed.error().find(c.error), std::string::npos) << parsed.error();
        EXPECT_EQ(ini.get_value("kept", "key"), Variant(1)) << "a failed parse must not lose the content";
    }

    ASSERT_TRUE(write_file_atomic(path("bad.ini"), "[a]\nx = 1\ny = \"open\n").ok());
    IniFile ini;
    Status loaded = ini.load(path("bad.ini"));
    ASSERT_FALSE(loaded.ok());
    // Finding the text at position 0 means the message starts with it: load puts the path in front
    // of the line number that parse reports.
    EXPECT_EQ(loaded.error().find(path("bad.ini").string() + ": line 3: unterminated"), 0u) << loaded.error();
    Status missing = ini.load(path("missing.ini"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find(path("missing.ini").string()), std::string::npos);
}

// Garbage never crashes the reader, and whatever it accepts is written in a form that reads back the same.
TEST(IniFile, SurvivesGarbage) {
    const std::string alphabet = "[]{}\"\\=,:;# \t\n\r()xnVector2Color0123456789.-e\x01\xff中";
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(1234);
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        size_t length = random() % 120;
        for (size_t i = 0; i < length; ++i) {
            // About one character in eight is a random byte and the others come from the format's
            // own signs, so that some texts get past the first checks. The alphabet is picked from
            // byte by byte, so the Chinese character is often split into broken UTF-8.
            text += random() % 8 == 0 ? char(random() % 256) : alphabet[random() % alphabet.size()];
        }
        IniFile ini;
        Status parsed = ini.parse(text);
        if (!parsed.ok()) {
            EXPECT_EQ(parsed.error().rfind("line ", 0), 0u) << parsed.error();
            continue;
        }
        IniFile again;
        ASSERT_TRUE(again.parse(ini.to_text()).ok()) << ini.to_text();
        // Writing must settle after one round: text accepted once, written and read again has to
        // be written the same way.
        EXPECT_EQ(again.to_text(), ini.to_text());
    }
}

TEST(IniFile, RefusesNamesAndValuesThatWouldNotReadBack) {
    // Each name would change meaning in the file. Blanks at the ends would be trimmed, a line
    // break would cut the line, a leading bracket, semicolon or hash would start a header or
    // comment, and "a=b" set to 1 would read back as key "a" with the value "b = 1".
    const std::pair<std::string, std::string> refused[] = {
        {"s", ""},   {"s", " k"}, {"s", "k "}, {"s", "a=b"}, {"s", "a\nb"}, {"s", "a\rb"},
        {"s", "[k"}, {"s", ";k"}, {"s", "#k"}, {"a]b", "k"}, {" s", "k"},   {"s\n", "k"},
    };
    for (const auto& [section, key] : refused) {
        SCOPED_TRACE(section + "/" + key);
        // A new capture for each name, so that an error logged for an earlier one cannot satisfy
        // the check.
        test::LogCapture log;
        IniFile ini;
        ini.set_value(section, key, 1);
        EXPECT_FALSE(ini.has_key(section, key));
        EXPECT_TRUE(log.has(LogLevel::Error, "cannot be written"));
    }
    test::LogCapture log;
    IniFile ini;
    Object object;
    // The object sits inside a list, so the check has to look into nested values. The whole value
    // is refused, not just the one item.
    ini.set_value("s", "k", VariantList{1, Variant(&object)});
    EXPECT_FALSE(ini.has_key("s", "k"));
    EXPECT_TRUE(log.has(LogLevel::Error, "object"));
}

TEST(IniFile, EraseAndQueries) {
    IniFile ini;
    ini.set_value("a", "x", 1);
    ini.set_value("a", "y", 2);
    ini.set_value("b", "z", 3);
    ini.erase_key("a", "x");
    // Erasing from a section that does not exist changes nothing.
    ini.erase_key("missing", "x");
    EXPECT_FALSE(ini.has_key("a", "x"));
    EXPECT_TRUE(ini.has_key("a", "y"));
    EXPECT_EQ(ini.get_value("a", "x", "fallback"), Variant("fallback"));
    ini.erase_section("a");
    EXPECT_FALSE(ini.has_section("a"));
    EXPECT_EQ(ini.sections(), std::vector<std::string>{"b"});
    // Asking for the keys of an erased section gives an empty list, just as for a section without
    // keys; has_section tells the two apart.
    EXPECT_TRUE(ini.section_keys("a").empty());
    ini.clear();
    EXPECT_TRUE(ini.sections().empty());
    EXPECT_EQ(ini.to_text(), "");
}

}  // namespace
}  // namespace lk
