/*
 * Checks turning text into json and back, converting between json and Variant, and reading typed
 * values out of json objects by key. The first two tests use a temporary folder, because they also
 * save and load real files; the other tests work in memory. Parsing and loading hand back a
 * Result, so each test asserts ok() before it dereferences one. The typed readers return a Status
 * and write through an out parameter instead, and the last test relies on that parameter staying
 * untouched on failure.
 */
#include "engine/io/json_io.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/io/file_ops.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

using nlohmann::json;

namespace lk {
namespace {

class JsonTest : public test::TempFolderTest {};

TEST_F(JsonTest, DumpsWithTabsSortedKeysAndANewline) {
    Result<json> parsed =
        parse_json(R"({"zeta": [1, 2.0], "alpha": {"d": true, "c": null}, "名": "植物"})", "t.json");
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    // Keys come out in byte order, not input order: "alpha" before "zeta", and "名" last because
    // its UTF-8 bytes are above ASCII. The real 2.0 keeps its ".0", without which it would read
    // back as an integer.
    const std::string expected =
        "{\n"
        "\t\"alpha\": {\n"
        "\t\t\"c\": null,\n"
        "\t\t\"d\": true\n"
        "\t},\n"
        "\t\"zeta\": [\n"
        "\t\t1,\n"
        "\t\t2.0\n"
        "\t],\n"
        "\t\"名\": \"植物\"\n"
        "}\n";
    EXPECT_EQ(dump_json(*parsed), expected);

    ASSERT_TRUE(save_json_file(path("out.json"), *parsed).ok());
    EXPECT_EQ(*read_file(path("out.json")), expected);
    Result<json> loaded = load_json_file(path("out.json"));
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    EXPECT_EQ(*loaded, *parsed);

    // The byte 0xFF is never valid in UTF-8. Dumping replaces it with U+FFFD (EF BF BD) instead of
    // throwing, which is what nlohmann's dump does by default.
    EXPECT_EQ(dump_json(json("bad \xff utf-8")), "\"bad \xEF\xBF\xBD utf-8\"\n");
}

TEST_F(JsonTest, ParseErrorsNameTheSourceAndPlace) {
    struct Case {
        std::string text;
        const char* part;
    };
    // The 257 brackets are balanced, so depth is the only reason to refuse them. The 100000
    // brackets are never closed, yet the error must still be the depth one, which shows that
    // parsing stops at the limit.
    const Case cases[] = {
        {"", "line 1, column 1"},
        {"{\n\t\"a\": tru,\n}", "line 2, column"},
        {"[1, 2,]", "line 1"},
        {"{\"a\": }", "line 1"},
        {"\"\xff\"", "invalid"},
        {"{} trailing", "line 1"},
        {std::string(257, '[') + std::string(257, ']'), "nested deeper than 256 levels"},
        {std::string(100000, '['), "nested deeper"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        Result<json> parsed = parse_json(c.text, "levels/1.json");
        ASSERT_FALSE(parsed.ok());
        // rfind with position 0 can match only at the start, so this is a prefix test: the source
        // name has to come first.
        EXPECT_EQ(parsed.error().rfind("levels/1.json: ", 0), 0u) << parsed.error();
        EXPECT_NE(parsed.error().find(c.part), std::string::npos) << parsed.error();
        EXPECT_EQ(parsed.error().find("json.exception"), std::string::npos) << parsed.error();
    }
    // 256 levels is the deepest nesting accepted; one more fails in the table above.
    EXPECT_TRUE(parse_json(std::string(256, '[') + std::string(256, ']'), "deep.json").ok());

    Result<json> missing = load_json_file(path("missing.json"));
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find(path("missing.json").string()), std::string::npos);
    ASSERT_TRUE(write_file_atomic(path("bad.json"), "{\"a\": 1,}").ok());
    Result<json> bad = load_json_file(path("bad.json"));
    ASSERT_FALSE(bad.ok());
    // A loaded file has no separate source name, so its path takes that place in front of a parse
    // error.
    EXPECT_EQ(bad.error().rfind(path("bad.json").string() + ": ", 0), 0u) << bad.error();
}

TEST(JsonVariant, PlainValuesRoundTripThroughText) {
    // The values sit at the edges of the conversion: both ends of int64, a decimal with no exact
    // binary form (0.1), text that needs escaping, and empty as well as nested containers.
    const Variant values[] = {
        Variant(),
        true,
        0,
        -5,
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<int64_t>::max(),
        2.0,
        0.1,
        -1e300,
        "",
        "文本 \"quoted\"\n",
        VariantList{1, 2.5, "x", VariantList{}},
        VariantMap{{"b", 1}, {"a", VariantMap{{"nested", VariantList{true}}}}},
    };
    for (const Variant& value : values) {
        SCOPED_TRACE(value.to_string());
        Result<json> back = parse_json(dump_json(variant_to_json(value)), "round trip");
        ASSERT_TRUE(back.ok()) << back.error();
        Variant result = json_to_variant(*back);
        EXPECT_EQ(result, value);
        // The type is compared apart from the value, so 2.0 coming back as the integer 2 is caught
        // even if the two compare equal.
        EXPECT_EQ(result.type(), value.type()) << "ints stay ints and reals stay reals";
    }
    // 1 << 63 is 9223372036854775808, one more than int64 can hold, so it becomes a real instead
    // of wrapping to a negative integer.
    EXPECT_EQ(json_to_variant(json(uint64_t(1) << 63)).type(), Variant::Type::Real);  // beyond int64
}

TEST(JsonVariant, VectorsAndColoursUseTheDocumentedForm) {
    EXPECT_EQ(variant_to_json(Vector2(1.5, -2.0)), json::parse(R"({"x": 1.5, "y": -2.0})"));
    // Colour components are written as their shortest decimals and read back exactly.
    const Color colour(0.1f, 0.2f, 0.3f, 0.4f);
    // Widened straight to double, 0.1f would be about 0.100000001490116 and differ from the parsed
    // 0.1 below.
    json written = variant_to_json(colour);
    EXPECT_EQ(written, json::parse(R"({"r": 0.1, "g": 0.2, "b": 0.3, "a": 0.4})"));
    Color back;
    // The readers look a value up by key, so the colour is wrapped in an object under "c" first.
    ASSERT_TRUE(read_color(json{{"c", written}}, "c", back, "ctx").ok());
    EXPECT_EQ(back, colour);
    // Reading back never guesses, so the vector comes back as a map.
    EXPECT_EQ(json_to_variant(variant_to_json(Vector2(1.0, 2.0))).type(), Variant::Type::Map);

    // JSON has no spelling for infinity or NaN, so both turn into null.
    EXPECT_TRUE(variant_to_json(std::numeric_limits<double>::infinity()).is_null());
    EXPECT_TRUE(variant_to_json(std::numeric_limits<double>::quiet_NaN()).is_null());
}

TEST(JsonReaders, ReadTypedValuesAndNameTheKeyOnErrors) {
    // Each key serves one or more reads below. "big" fits int64 but not a 32-bit int, and "whole"
    // is a real with no fraction.
    const json data = json::parse(R"({
        "int": 3, "whole": 3.0, "real": 2.5, "big": 30000000000, "text": "x", "flag": true,
        "list_vec": [1, 2], "obj_vec": {"x": 1, "y": 2.5}, "short_vec": [1], "typo_vec": {"x": 1, "yy": 2},
        "rgb": [1, 0, 0], "obj_rgb": {"r": 1, "g": 0.5, "b": 0}, "no_blue": {"r": 1, "g": 1, "a": 1}
    })");
    int64_t wide = 0;
    int narrow = 0;
    double real = 0.0;
    std::string text;
    bool flag = false;
    Vector2 vec;
    Color colour;

    EXPECT_TRUE(read_int(data, "int", narrow, "f.json").ok());
    EXPECT_EQ(narrow, 3);
    // A real counts as an integer when it is whole: 3.0 is taken here, while 2.5 is refused in the
    // failure table.
    EXPECT_TRUE(read_int(data, "whole", wide, "f.json").ok());
    EXPECT_EQ(wide, 3);
    EXPECT_TRUE(read_int(data, "big", wide, "f.json").ok());
    EXPECT_EQ(wide, 30000000000);
    EXPECT_TRUE(read_real(data, "int", real, "f.json").ok());
    EXPECT_EQ(real, 3.0);
    EXPECT_TRUE(read_string(data, "text", text, "f.json").ok());
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(read_bool(data, "flag", flag, "f.json").ok());
    EXPECT_TRUE(flag);
    EXPECT_TRUE(read_vector2(data, "list_vec", vec, "f.json").ok());
    EXPECT_EQ(vec, Vector2(1.0, 2.0));
    EXPECT_TRUE(read_vector2(data, "obj_vec", vec, "f.json").ok());
    EXPECT_EQ(vec, Vector2(1.0, 2.5));
    EXPECT_TRUE(read_color(data, "rgb", colour, "f.json").ok());
    EXPECT_EQ(colour, Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_TRUE(read_color(data, "obj_rgb", colour, "f.json").ok());
    // Neither colour above gives an alpha, and both read as fully opaque.
    EXPECT_EQ(colour, Color(1.0f, 0.5f, 0.0f, 1.0f));

    // A value other than 0 shows that the missing key leaves the variable alone instead of
    // resetting it.
    narrow = 7;
    EXPECT_TRUE(read_int(data, "absent", narrow, "f.json", JsonKey::Optional).ok());
    EXPECT_EQ(narrow, 7) << "a missing optional key keeps the default";

    struct Failure {
        Status status;
        const char* expected;
    };
    // All the reads run while this array is built, before the loop looks at a result. Optional
    // forgives only a missing key: "int" is present with the wrong type, so that read still fails.
    // The last row reads from a list, where no key can be looked up, so its message names the
    // context alone.
    const Failure failures[] = {
        {read_int(data, "real", wide, "f.json"), "f.json: real: expected an integer"},
        {read_int(data, "big", narrow, "f.json"), "f.json: big: expected an integer"},
        {read_int(data, "text", wide, "f.json"), "f.json: text: expected an integer"},
        {read_int(data, "absent", wide, "f.json"), "f.json: absent: missing"},
        {read_real(data, "text", real, "f.json"), "f.json: text: expected a number"},
        {read_bool(data, "int", flag, "f.json"), "f.json: int: expected true or false"},
        {read_string(data, "int", text, "f.json", JsonKey::Optional), "f.json: int: expected a text"},
        {read_vector2(data, "short_vec", vec, "f.json"), "f.json: short_vec: expected a vector"},
        {read_vector2(data, "typo_vec", vec, "f.json"), "f.json: typo_vec: expected a vector"},
        {read_color(data, "list_vec", colour, "f.json"), "f.json: list_vec: expected a colour"},
        {read_color(data, "no_blue", colour, "f.json"), "f.json: no_blue: expected a colour"},
        {read_int(data["list_vec"], "x", wide, "f.json: plants[2]"), "f.json: plants[2]: expected an object"},
    };
    for (const Failure& f : failures) {
        ASSERT_FALSE(f.status.ok()) << f.expected;
        EXPECT_EQ(f.status.error().rfind(f.expected, 0), 0u) << f.status.error();
    }
    // The failed read of "big" was given this variable; 30000000000 must not be cut down to fit
    // it.
    EXPECT_EQ(narrow, 7) << "a failed read leaves the value alone";
    EXPECT_EQ(colour, Color(1.0f, 0.5f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace lk
