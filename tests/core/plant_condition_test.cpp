/*
 * Checks the planting-condition records from two sides: the shipped JSON files as the registry
 * serves them, and short hand-written texts given straight to the parser. The registry tests start
 * a LogCapture, create a CharacterRegistry, call load_plant_conditions() and then look records up
 * by plant kind. The parser test needs no registry: it calls from_json() and compares the start of
 * each error. The last test copies the shipped records into a temporary root, spoils two of them
 * and checks what the registry serves afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/paths.h"
#include "game/core/character_registry.h"
#include "game/resources/plant_condition/resource_plant_condition.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game {
namespace {

using Rule = ResourcePlantCondition::Rule;
using Slot = PlacePlantInCell;

TEST(PlantCondition, ShippedRecordsLoadAndMeetThePlantingRules) {
    test::LogCapture log;
    CharacterRegistry registry;
    registry.load_plant_conditions();
    // The streamed front() is evaluated only when the expectation fails, so an empty log is not
    // asked for its first line.
    EXPECT_TRUE(log.empty()) << log.lines().front();

    struct Want {
        PlantType kind;
        Rule rule;
        Slot slot;
    };
    const Want wants[] = {
        {PlantType::P012GraveBuster, Rule::GraveBuster, Slot::Norm},
        {PlantType::P017LilyPad, Rule::LilyPad, Slot::Down},
        {PlantType::P034FlowerPot, Rule::Plain, Slot::Down},
        {PlantType::P036CoffeeBean, Rule::CoffeeBean, Slot::Float},
        {PlantType::P048CobCannon, Rule::CobCannon, Slot::Norm},
        {PlantType::P050Sunbean, Rule::SunBean, Slot::Norm},
        {PlantType::P056mint, Rule::Mint, Slot::Float},
        {PlantType::P031Pumpkin, Rule::Plain, Slot::Shell},
        {PlantType::P999Imitater, Rule::Plain, Slot::Imitater},
        {PlantType::P001PeaShooterSingle, Rule::Plain, Slot::Norm},
    };
    for (const Want& want : wants) {
        SCOPED_TRACE(int(want.kind));
        const ResourcePlantCondition& record = registry.get_plant_condition(want.kind);
        EXPECT_EQ(record.rule, want.rule);
        EXPECT_EQ(record.place_plant_in_cell, want.slot);
        // The flag follows from the rule: GraveBuster and Mint give true, while Plain and
        // CobCannon give false, although CobCannon is a rule of its own.
        EXPECT_EQ(record.is_special_plants, want.rule != Rule::Plain && want.rule != Rule::CobCannon);
    }
    // The condition is a bit mask: 22 is 16 + 4 + 2, so three bits are set, and 8 is a single bit.
    EXPECT_EQ(registry.get_plant_condition(PlantType::P001PeaShooterSingle).plant_condition, 22);
    EXPECT_EQ(registry.get_plant_condition(PlantType::P020TangleKelp).plant_condition, 8);
    // Addresses are compared, not contents: two separate records with equal values would fail
    // here.
    EXPECT_EQ(&registry.get_plant_condition(PlantType::P025SeaShroom),
              &registry.get_plant_condition(PlantType::P020TangleKelp))
        << "kinds share their record";

    // The flag in the records and get_pre_plant_purple() state the same fact separately, so a
    // change to one without the other fails here.
    for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
        const bool upgrade = CharacterRegistry::get_pre_plant_purple(row.kind) != PlantType::Null;
        EXPECT_EQ(registry.get_plant_condition(row.kind).is_purple_card, upgrade) << row.plant_name;
    }
}

TEST(PlantCondition, BrokenRecordsAreRefusedNamingTheKey) {
    struct Case {
        std::string_view record;
        std::string_view text;
        std::string_view error;
    };
    // Most cases break one thing, from text that does not parse down to values that only a certain
    // record forbids. Slot 6 is outside the range, while slot 2 is a real slot that this common
    // record may not use, so the two give different errors.
    const Case cases[] = {
        {"000_common_plant_land", "{", "f.json: parse error"},
        {"000_common_plant_land", "[1]", "f.json: expected a JSON object"},
        {"000_common_plant_land", R"({"plant_conditon": 2})", "f.json: plant_conditon: unknown key"},
        {"000_common_plant_land", R"({"plant_condition": "22"})", "f.json: plant_condition: "},
        {"000_common_plant_land", R"({"plant_condition": 64})",
         "f.json: plant_condition: expected a terrain mask"},
        {"000_common_plant_land", R"({"place_plant_in_cell": 6})",
         "f.json: place_plant_in_cell: expected a slot"},
        {"000_common_plant_land", R"({"is_purple_card": 1})", "f.json: is_purple_card: "},
        {"000_common_plant_land", R"({"class": "Plant"})", "f.json: class: unknown class \"Plant\""},
        {"000_common_plant_land", R"({"place_plant_in_cell": 2})",
         "f.json: place_plant_in_cell: must not be 2"},
        {"000_common_plant_land", R"({"is_purple_card": true})", "f.json: is_purple_card: must be false"},
        {"000_common_purple", "{}", "f.json: is_purple_card: must be true"},
        {"017_lily_pad", R"({"class": "ResourcePlantConditionLilyPad", "is_special_plants": true})",
         "f.json: place_plant_in_cell: must be 2 (Down)"},
        {"017_lily_pad", R"({"class": "ResourcePlantConditionLilyPad", "place_plant_in_cell": 2})",
         "f.json: is_special_plants: must be true"},
        {"012_grave_buster", R"({"is_special_plants": true})",
         "f.json: class: must be ResourcePlantConditionGraveBuster"},
        {"036_coffee_bean",
         R"({"class": "ResourcePlantConditionCoffeeBean", "is_special_plants": true, "place_plant_in_cell": 0})",
         "f.json: place_plant_in_cell: must be neither 0 (Norm) nor 2 (Down)"},
        {"034_flower_pot", R"({"place_plant_in_cell": 0})", "f.json: place_plant_in_cell: must be 2 (Down)"},
        {"123_unknown", "{}", "f.json: \"123_unknown\" is not a planting-condition record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Result<ResourcePlantCondition> record = ResourcePlantCondition::from_json(c.text, c.record, "f.json");
        // Stops before error() is read from a result that succeeded; it also ends the test, so
        // later cases do not run.
        ASSERT_FALSE(record.ok());
        EXPECT_TRUE(record.error().starts_with(c.error)) << record.error();
    }
    EXPECT_TRUE(ResourcePlantCondition::from_json("{}", "000_common_plant_land", "f.json").ok())
        << "every key has a default";
}

class PlantConditionFilesTest : public test::TempFolderTest {
  protected:
    // The override is set through a free function and outlives the fixture, so it is cleared
    // before the base class tears down.
    void TearDown() override {
        set_resource_roots_override({});
        TempFolderTest::TearDown();
    }

    // An existing file is truncated, which lets a test copy a shipped record and then replace it.
    // The temporary stream closes at the end of the statement, so the text is on disk on return.
    void write(const std::string& record, const std::string& text) {
        const auto folder = root_ / ResourcePlantCondition::kFolder;
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (record + ".json")) << text;
    }
};

TEST_F(PlantConditionFilesTest, ARefusedRecordLeavesItsKindsUnplantable) {
    for (std::string_view name : ResourcePlantCondition::shipped_records()) {
        const std::filesystem::path shipped = std::filesystem::path(LAWNKEEPER_SOURCE_RES) /
                                              ResourcePlantCondition::kFolder / (std::string(name) + ".json");
        // A shipped file that cannot be opened gives an empty text, which is no JSON and would
        // raise the error count expected below.
        std::ifstream in(shipped);
        write(std::string(name), std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // Without place_plant_in_cell the slot falls back to its default, which this record does not
    // allow.
    write("017_lily_pad", R"({"class": "ResourcePlantConditionLilyPad", "is_special_plants": true})");
    std::filesystem::remove(root_ / ResourcePlantCondition::kFolder / "055_grass.json");
    set_resource_roots_override({root_});

    test::LogCapture log;
    CharacterRegistry registry;
    registry.load_plant_conditions();
    // One error for the spoiled record and one for the removed file; the other copies must load
    // without any.
    EXPECT_EQ(log.error_count(), 2);
    EXPECT_TRUE(log.has(LogLevel::Error,
                        "res/resources/character_resource/plant_condition/017_lily_pad.json: "
                        "place_plant_in_cell: must be 2 (Down)"));
    EXPECT_TRUE(log.has(LogLevel::Error, "resources/character_resource/plant_condition/055_grass.json"));

    // Looking up a refused kind still gives a record, with mask 0 and both flags clear.
    for (PlantType refused : {PlantType::P017LilyPad, PlantType::P055Grass}) {
        const ResourcePlantCondition& record = registry.get_plant_condition(refused);
        EXPECT_EQ(record.plant_condition, 0);
        EXPECT_FALSE(record.is_special_plants);
        EXPECT_FALSE(record.is_purple_card);
    }
    EXPECT_EQ(registry.get_plant_condition(PlantType::P034FlowerPot).place_plant_in_cell, Slot::Down);
}

}  // namespace
}  // namespace lk::game
