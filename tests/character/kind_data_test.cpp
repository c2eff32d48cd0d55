/*
 * Feeds small JSON texts to the readers of character tables, zombie family numbers and animation
 * clips, then compares the resulting values and the complaints. A table goes through
 * CharacterKindData first; the zombie family's object inside it is then handed to
 * ZombieFamily::read, which does its own checking. Clips take another path: their reader returns a
 * Result with one error text, so those tests look at that text and not at the log. The last test
 * reads the shipped data and expects an empty log. Where a log is watched, the capture is opened
 * before the reading starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>
#include "character_fixture.h"

#include "game/character/character_clip.h"
#include "game/character/character_rig.h"
#include "game/core/character_registry.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

using Entry = CharacterKindEntry;

// The error text is matched as a fragment, so a row may leave out the front of a message: "kinds:
// 1: max_hp: ..." passes without the file name that other rows spell out. An empty error is
// stricter, as it demands a log without a single line.
struct Case {
    std::string name;
    // Chooses the reader, and with it the entry that is looked at afterwards: kind 1 of the
    // zombies or kind 1 of the plants.
    bool zombie;
    std::string table;  // the file's text
    std::string error;  // a line on the error log, or "" for none
    // Runs even when an error is expected, because a refusal must also leave the right values
    // behind.
    std::function<bool(const Entry&)> check;
};

// Wraps the kinds in the outer object, so the argument brings the braces of its own entries only.
// The text "1": {"max_hp": 0} becomes {"format": 1, "kinds": {"1": {"max_hp": 0}}}. Rows that test
// the format or broken JSON write the whole text themselves.
std::string table(const std::string& kinds) {
    return R"({"format": 1, "kinds": {)" + kinds + "}}";
}

// Every problem of a table is reported with the file, the kind and the key; the key keeps its default
// and the rest of the entry stands.
TEST(CharacterKindTables, RefusedKeysKeepTheirDefaults) {
    // The numbers in the checks, such as 270 for max_hp, 0.9 for the low speed and 40 for the hurt
    // box width, are the defaults of kind 1 and must change with them. Where a row adds a second,
    // valid key, as the rig beside the wrong max_hp, it proves that one refusal does not discard
    // the entry. The body change row gives no thresholds, yet the limit is 2, so its three nulls
    // are one too many.
    const Case cases[] = {
        {"a good entry", true,
         table(
             R"("1": {"name": "ZombieNorm", "max_hp": 300, "families": {"zombie": {"max_hp_armor1": 370}}})"),
         "",
         [](const Entry& e) {
             // The family's numbers are kept apart from the entry's own fields, so max_hp_armor1
             // is looked up by its key inside the family and converted there.
             return e.max_hp == 300 && e.family("zombie").at("max_hp_armor1").to_int() == 370;
         }},
        {"an unknown kind", true, table(R"("999": {"max_hp": 5})"),
         "zombies.json: kinds: 999: unknown zombie kind", [](const Entry& e) { return e.max_hp == 270; }},
        {"a name that is not the kind's", true, table(R"("1": {"name": "ZombieFlag", "max_hp": 5})"),
         "zombies.json: kinds: 1: name: kind 1 is \"ZombieNorm\"",
         [](const Entry& e) { return e.max_hp == 270; }},
        {"a wrong type", true, table(R"("1": {"max_hp": "lots", "rig": "assets/anim/x"})"),
         "zombies.json: kinds: 1: max_hp: expected an integer",
         [](const Entry& e) { return e.max_hp == 270 && e.rig == "assets/anim/x"; }},
        {"out of range", true, table(R"("1": {"max_hp": 0})"),
         "kinds: 1: max_hp: expected a whole number from 1", [](const Entry& e) { return e.max_hp == 270; }},
        {"an unknown key", true, table(R"("1": {"speeed": 2, "max_hp": 100})"),
         "kinds: 1: speeed: unknown key", [](const Entry& e) { return e.max_hp == 100; }},
        {"a zombie family's key outside its family", true, table(R"("1": {"max_hp_armor1": 10})"),
         "zombies.json: kinds: 1: max_hp_armor1: unknown key",
         [](const Entry& e) { return e.families.empty(); }},
        {"rising thresholds", true, table(R"("1": {"boundary_value_hp": [89, 179]})"),
         "boundary_value_hp: expected falling thresholds",
         [](const Entry& e) { return e.boundary_value_hp.empty(); }},
        {"more body changes than stages", true, table(R"("1": {"body_change": [null, null, null]})"),
         "body_change: expected at most one body change per threshold (2)",
         [](const Entry& e) { return e.body_change.empty(); }},
        {"a body change with an unknown key", true,
         table(R"("1": {"body_change": [{"sprite_hide": ["A"]}]})"),
         "kinds: 1: body_change[0]: sprite_hide: unknown key",
         [](const Entry& e) { return e.body_change.empty(); }},
        {"a hit sound that does not exist", true, table(R"("1": {"hp_sfx": "Glass"})"),
         "hp_sfx: expected \"Null\", \"Plastic\" or \"Shield\"",
         [](const Entry& e) { return e.hp_sfx == Entry::TypeBeAttackSFX::Null; }},
        {"two status bits", false, table(R"("1": {"init_be_attack_status": 3})"),
         "init_be_attack_status: expected one status bit from 1 to 8",
         [](const Entry& e) { return e.init_be_attack_status == 1; }},
        {"a speed range upside down", true, table(R"("1": {"random_speed_range": [1.2, 1.0]})"),
         "random_speed_range: expected [low, high]",
         [](const Entry& e) { return e.random_speed_range.x == 0.9; }},
        {"an autoplay that is no clip", true,
         table(R"("1": {"anim": {"clips": {"idle": "idle"}, "autoplay": "walk"}})"),
         "kinds: 1: anim: autoplay: \"walk\" is none of the clips",
         [](const Entry& e) { return e.clips.size() == 1 && e.autoplay.empty(); }},
        {"a box without a size", true,
         table(R"("1": {"hurt_box_real": {"position": [0, 0], "size": [0, 10]}})"),
         "hurt_box_real: expected a size above 0",
         [](const Entry& e) { return e.hurt_box_real.size.x == 40.0; }},
        {"a family's numbers", false,
         table(R"("1": {"families": {"shooter": {"attack_interval": 1.4, "bullet": 1}}, "max_hp": 200})"), "",
         [](const Entry& e) {
             // Asking for a family that the entry never gave must yield an empty one, which is
             // what the producer lookup checks. The key after the families object, max_hp, must
             // still be read.
             return e.max_hp == 200 && e.family("shooter").at("attack_interval").to_real() == 1.4 &&
                    e.family("shooter").at("bullet").to_int() == 1 && e.family("producer").empty();
         }},
        {"a family that is no object", false, table(R"("1": {"families": {"shooter": 3}})"),
         "kinds: 1: families: family \"shooter\": expected an object of its numbers",
         [](const Entry& e) { return e.families.empty(); }},
        {"not JSON", true, "{\"format\": 1, ", "zombies.json: parse error",
         [](const Entry& e) { return e.max_hp == 270; }},
        {"another format", true, R"({"format": 2, "kinds": {}})", "zombies.json: format: expected 1",
         [](const Entry& e) { return e.max_hp == 270; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture and new data for each row keep an earlier row's complaint or value from
        // satisfying a later one.
        lk::test::LogCapture log;
        CharacterKindData data;
        if (c.zombie)
            data.read_zombies(c.table, "zombies.json");
        else
            data.read_plants(c.table, "plants.json");
        // The streamed message is evaluated only when the expectation fails. That is why front()
        // can stand here: it is reached only when the log holds a line.
        if (c.error.empty())
            EXPECT_TRUE(log.empty()) << log.lines().front();
        else
            EXPECT_TRUE(log.has(LogLevel::Error, c.error)) << (log.empty() ? "nothing" : log.lines().front());
        // Kind 1 is looked at in every row, also in the one that writes kind 999, where it shows
        // that the unknown kind changed nothing. The reference points into data, so data has to
        // outlive it.
        const Entry& entry =
            c.zombie ? data.zombie(ZombieType::Z001Norm) : data.plant(PlantType::P001PeaShooterSingle);
        EXPECT_TRUE(c.check(entry));
    }
}

// Differs from Case in that the check sees the typed ZombieFamily, after its reader has turned
// names such as "Speed" or "Z028Armored" into flags and enum values.
struct FamilyCase {
    std::string name;
    // Inserted as a JSON value, so it needs its own braces; a family without numbers is "{}" and
    // not an empty string.
    std::string numbers;  // the "zombie" family's object
    std::string error;    // a line on the error log, or "" for none
    std::function<bool(const ZombieFamily&)> check;
};

// The zombie family's numbers are checked by its reader with the kind and the key in every message.
TEST(CharacterKindTables, ZombieFamilyKeysAreChecked) {
    using Family = ZombieFamily;
    // The full prefix here is "zombie kind 1: families: zombie:", without a file name, since the
    // reader is given only the numbers and the kind. Refused keys must fall back to the family's
    // defaults, such as 30 for the ray's width and -20 for the shift on attack.
    const FamilyCase cases[] = {
        {"armour and walk",
         R"({"max_hp_armor1": 370, "armor1_sfx": "Plastic", "move_mode": "Speed", "move_speed": 9})", "",
         [](const Family& f) {
             return f.max_hp_armor1 == 370 && f.armor1_sfx == TypeBeAttackSFX::Plastic && f.move_by_speed &&
                    f.move_speed == 9.0;
         }},
        {"the armoured class", R"({"hp_class": "Z028Armored", "bite_per_second": 50})", "",
         [](const Family& f) { return f.hp_class == Family::HpClass::Armored && f.bite_per_second == 50; }},
        {"nothing", "{}", "", [](const Family& f) { return f.max_hp_armor2 == 0 && !f.move_by_speed; }},
        {"an unknown key", R"({"max_hp": 10, "max_hp_armor2": 1100})",
         "zombie kind 1: families: zombie: max_hp: unknown key",
         [](const Family& f) { return f.max_hp_armor2 == 1100; }},
        {"a class that does not exist", R"({"hp_class": "Plant"})",
         "families: zombie: hp_class: expected \"HpComponentZombie\" or \"Z028Armored\"",
         [](const Family& f) { return f.hp_class == Family::HpClass::Zombie; }},
        {"negative armour", R"({"max_hp_armor1": -1})", "max_hp_armor1: expected a whole number from 0",
         [](const Family& f) { return f.max_hp_armor1 == 0; }},
        {"more armour changes than stages",
         R"({"boundary_value_hp_armor1": [10], "body_change_armor1": [null, null]})",
         "body_change_armor1: expected at most one body change per threshold (1)",
         [](const Family& f) {
             // The braces make a list holding the single threshold 10, not ten zeros. One
             // threshold allows one body change, so the two nulls are refused while the threshold
             // itself stays.
             return f.boundary_value_hp_armor1 == std::vector<int>{10} && f.body_change_armor1.empty();
         }},
        {"a walk that does not exist", R"({"move_mode": "Fly"})",
         "move_mode: expected \"Ground\" or \"Speed\"", [](const Family& f) { return !f.move_by_speed; }},
        {"a ray without a size", R"({"attack_ray": {"position": [0, 0]}})", "attack_ray: expected {",
         [](const Family& f) { return f.attack_ray.size.x == 30.0; }},
        {"an on-attack shift too far", R"({"x_correct_on_attack": 500})",
         "x_correct_on_attack: expected a number",
         [](const Family& f) { return f.x_correct_on_attack == -20.0; }},
    };
    for (const FamilyCase& c : cases) {
        SCOPED_TRACE(c.name);
        lk::test::LogCapture log;
        CharacterKindData data;
        // The added braces close families and kind 1, and table() closes the remaining two. For
        // "{}" the result is {"format": 1, "kinds": {"1": {"families": {"zombie": {}}}}}.
        data.read_zombies(table(R"("1": {"families": {"zombie": )" + c.numbers + "}}"), "zombies.json");
        // Checking happens in two stages: the table reader has to let the family's object through,
        // and this call then judges its keys. The log was opened before both, so a complaint from
        // either stage counts.
        const Family family =
            Family::read(data.zombie(ZombieType::Z001Norm).family(Family::kName), ZombieType::Z001Norm);
        if (c.error.empty())
            EXPECT_TRUE(log.empty()) << log.lines().front();
        else
            EXPECT_TRUE(log.has(LogLevel::Error, c.error)) << (log.empty() ? "nothing" : log.lines().front());
        EXPECT_TRUE(c.check(family));
    }
}

// There is no check function because a refused clip yields no object to look at; the error text is
// the whole outcome.
struct ClipCase {
    std::string name;
    // Must be well-formed JSON even in a refused clip: json::parse throws on bad syntax, and the
    // clip reader would never be reached.
    std::string clip;
    std::string error;
};

// A clip that cannot be played as written is refused with the file and the key.
TEST(CharacterKindTables, ClipsAreCheckedAgainstTheirProperties) {
    // Each clip breaks one rule, so the single error text can be tied to it. A key at 1.5 in a
    // clip of length 1, for instance, is refused for its time, while its method name is an
    // ordinary one.
    const ClipCase cases[] = {
        {"no format", R"({"length": 1})", "walk.json: format: expected 1"},
        {"no length", R"({"format": 1, "length": 0})",
         "walk.json: length: expected a number of seconds above 0"},
        {"a position that is no pair",
         R"({"format": 1, "length": 1, "tracks": [{"path": "Body", "property": "position", "keys": [{"time": 0, "value": 3}]}]})",
         "walk.json: tracks[0].keys[0].value: expected [x, y]"},
        {"keys out of order",
         R"({"format": 1, "length": 1, "tracks": [{"path": "Body", "property": "rotation", "keys": [{"time": 0.5, "value": 0}, {"time": 0.2, "value": 1}]}]})",
         "walk.json: tracks[0].keys[1].time: keys must come in rising time order"},
        {"a key past the end",
         R"({"format": 1, "length": 1, "methods": [{"time": 1.5, "method": "attack_once"}]})",
         "walk.json: methods[0].time: outside the clip's 1.0 s"},
        {"an ease that does not exist",
         R"({"format": 1, "length": 1, "tracks": [{"path": "Body", "property": "rotation", "keys": [{"time": 0, "value": 0, "ease": "wobbly"}]}]})",
         "walk.json: tracks[0].keys[0].ease: expected linear"},
        {"a colour that is no colour",
         R"({"format": 1, "length": 1, "tracks": [{"path": "Body", "property": "modulate", "keys": [{"time": 0, "value": "#12"}]}]})",
         "walk.json: tracks[0].keys[0].value: expected [r, g, b]"},
        {"an unknown key", R"({"format": 1, "length": 1, "speed": 2})", "walk.json: speed: unknown key"},
    };
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.name);
        Result<Ref<AnimationClip>> read =
            CharacterClip::from_json(nlohmann::json::parse(c.clip), "walk", "walk.json");
        // An accepted clip has no error to read, so the test has to stop here before error() is
        // called. The return leaves the whole test, and later rows are not run.
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find(c.error), std::string::npos) << read.error();
    }
}

// An eased segment plays its curve; a discrete track jumps; the root motion also moves its marker.
TEST(CharacterKindTables, EasedKeysAndRootMotion) {
    // Both ends of the eased segment lie at 0 and 1 in time and value, so a sample's expected
    // value is simply the curve at that time.
    const auto json = nlohmann::json::parse(R"({"format": 1, "length": 1.0, "loop": true,
        "tracks": [{"path": "A", "property": "rotation", "keys": [{"time": 0, "value": 0, "ease": "quad_in"}, {"time": 1, "value": 1}]},
                   {"path": "A", "property": "visible", "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}],
        "root_motion": {"path": "Body/_ground", "keys": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [-20, 0]}]}})");
    Result<Ref<AnimationClip>> read = CharacterClip::from_json(json, "walk", "walk.json");
    ASSERT_TRUE(read) << read.error();
    const AnimationClip& clip = **read;
    // Two tracks are written, and the root motion adds the third behind them. This is an assertion
    // because the indices 0 to 2 are used below.
    ASSERT_EQ(clip.value_tracks().size(), 3u);
    const auto& eased = clip.value_tracks()[0].keys;
    // The eased segment is stored as a row of sampled keys, and the extra one is the end key.
    ASSERT_EQ(eased.size(), size_t(CharacterClip::kEaseSamples) + 1);
    // Index 4 falls on half time only while the second is cut into eight even pieces; another
    // kEaseSamples needs another index here.
    EXPECT_DOUBLE_EQ(eased[4].time, 0.5);
    EXPECT_DOUBLE_EQ(eased[4].value.to_real(), 0.25);  // quad_in at half way
    EXPECT_EQ(clip.value_tracks()[1].interpolation, AnimationClip::Interpolation::Nearest);
    EXPECT_EQ(clip.value_tracks()[2].path, "Body/_ground");
    // Half way between the keys [0, 0] and [-20, 0], which gives -10.
    EXPECT_EQ(clip.root_motion_at(0.5), (Vector2{-10, 0}));
}

// The shipped tables, the rigs they name and the clips of those rigs read without a single complaint.
TEST(CharacterKindTables, ShippedDataReadsClean) {
    // Opened before the reload, so that complaints made while the tables are read again are
    // captured too.
    lk::test::LogCapture log;
    CharacterKindData::reload_shipped();
    const CharacterKindData& data = CharacterKindData::shipped();
    // Holds pointers into the shipped data, so nothing may reload it until the loops below are
    // done.
    std::vector<const Entry*> entries;
    for (const auto& row : CharacterRegistry::PlantInfo)
        entries.push_back(&data.plant(row.kind));
    for (const auto& row : CharacterRegistry::ZombieInfo) {
        entries.push_back(&data.zombie(row.kind));
        // The result is dropped on purpose of the log: reading the family is what brings out
        // complaints about its keys.
        ZombieFamily::read(data.zombie(row.kind).family(ZombieFamily::kName), row.kind);
    }
    for (const Entry* entry : entries) {
        if (entry->rig.empty())
            continue;
        EXPECT_FALSE(CharacterRig::rig_of(entry->rig).parts().empty()) << entry->rig;
        // A clip's file name is relative to its rig: a file "walk" under "assets/anim/zombie_norm"
        // is looked for at "assets/anim/zombie_norm/walk.json".
        for (const auto& [name, file] : entry->clips)
            EXPECT_TRUE(CharacterClip::clip_of(entry->rig + "/" + file + ".json")) << file;
    }
    // The loop above skips entries without a rig, so tables that named none would pass it
    // unnoticed. These two known rigs rule that out.
    EXPECT_EQ(data.zombie(ZombieType::Z001Norm).rig, "assets/anim/zombie_norm");
    EXPECT_EQ(data.plant(PlantType::P001PeaShooterSingle).rig, "assets/anim/pea_shooter_single");
    EXPECT_TRUE(log.empty()) << log.lines().front();
}

}  // namespace
}  // namespace lk::game::test
