/*
 * Adds a plant kind that exists only in this program and takes it through registration, data
 * loading and planting. The row and the class are namespace-scope objects, while the data entry is
 * written by the fixture into a copy of the plant table in a temporary folder. That folder is
 * searched ahead of the usual roots, and the kind data is reloaded before the battle starts.
 * TearDown undoes both, because roots and kind data are shared by the whole program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/battle_fixture.h"
#include "battle/test_card.h"
#include "engine/io/paths.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_kind_data.h"
#include "game/character/components/hp_component.h"
#include "game/core/resource_file.h"
#include "support/test_plant.h"

namespace lk::game::test {
namespace {

// A plant kind of this test's own, made as every kind is made: its row in the kind table, its entry in
// the kind data and its class. Nothing else in the game names it.
constexpr PlantType kBloom = PlantType(5001);
const CharacterRegistry::ExtraPlantKind kBloomRow{
    {kBloom,
     "TestBloom",
     {7.5, "7.5"},
     75,
     PackedScene("scenes/character/plant/plant_5001_test_bloom"),
     "000_common_plant_land"}};
// The max_hp of 1234 is looked for again in the planted character's hp component, which shows that
// this entry was read.
constexpr std::string_view kBloomEntry = R"({"name": "TestBloom", "max_hp": 1234})";

class Plant5001TestBloom : public PlantCharacter {
  public:
    Plant5001TestBloom() : PlantCharacter(kBloom) {}
};
// Objects in one source file are initialised in the order of their definition, so the row above
// exists before the class is tied to the kind.
const PlantKindClass<Plant5001TestBloom> kBloomClass{kBloom};

// The shipped plant table with the kind's entry added, in a resource root searched first.
class NewKindTest : public BattleTest {
  public:
    void SetUp() override {
        // Calls the temporary folder's SetUp directly and BattleTest::start() last, since the
        // changed table has to be in place between the two.
        TempFolderTest::SetUp();
        // Read while the roots are still unchanged, so the copy starts from the shipped kinds and
        // only gains one.
        Result<nlohmann::json> plants = read_resource_json(CharacterKindData::kPlantFile);
        ASSERT_TRUE(plants.ok()) << plants.error();
        (*plants)["kinds"]["5001"] = nlohmann::json::parse(kBloomEntry);
        const std::filesystem::path file = path("res") / CharacterKindData::kPlantFile;
        // An ofstream creates no folders. The unnamed stream on the next line closes at the end of
        // its statement, so the table is fully written before the reload.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << plants->dump();
        std::vector<std::filesystem::path> roots = resource_roots();
        // The other roots stay behind the new one, so resources that the temporary folder lacks
        // are still found.
        roots.insert(roots.begin(), path("res"));
        set_resource_roots_override(roots);
        CharacterKindData::reload_shipped();
        BattleTest::start();
    }

    void TearDown() override {
        BattleTest::TearDown();
        // The override goes before the reload; the other way round, the test's table would be
        // loaded again and seen by later tests.
        set_resource_roots_override({});
        CharacterKindData::reload_shipped();
    }
};

TEST_F(NewKindTest, ATableRowADataEntryAndAClassMakeAPlantableRegisteredKind) {
    const PlantInfoRow* row = CharacterRegistry::find_plant_row(kBloom);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(SceneLibrary::singleton().has(row->plant_scenes.path())) << "registered";
    EXPECT_EQ(CharacterRegistry::plant_type_from_number(5001, "levels/a.json"), kBloom);

    Result<Ref<ResourceLevelData>> record =
        LevelDataCodec::load_resource("resources/level_date_resource/test/front_day");
    ASSERT_TRUE(record.ok()) << record.error();
    Global::singleton()->game_para = Ref<RefCounted>(record->get());
    lk::test::LogCapture log;
    auto* battle = dynamic_cast<MainGameManager*>(tree.root()->add_child(SceneLibrary::singleton().instance(
        *Global::singleton()->main_scene_registry().get_main_scene(MainScenes::MainGameFront))));
    ASSERT_NE(battle, nullptr);
    run_for(3.0);
    ASSERT_EQ(battle->main_game_progress(), MainGameManager::E_MainGameProgress::MAIN_GAME);
    // A TestCard with the click event pushed by hand replaces the real card and its button; it
    // counts the payments checked below.
    auto* card = tree.root()->make_child<TestCard>(kBloom);
    EventBus::singleton()->push_event(events::kMainGameClickCard,
                                      VariantList{Variant(static_cast<const Object*>(card))});
    PlantCell& target = *battle->plant_cell_manager()->cell_at(1, 2);
    target._on_mouse_entered();
    target._on_pressed();
    auto* bloom = dynamic_cast<Plant5001TestBloom*>(target.plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(bloom, nullptr) << "planted as its class";
    EXPECT_EQ(bloom->hp_component()->max_hp, 1234) << "built from its data entry";
    EXPECT_EQ(card->payments, 1);
    // No captured line may mention the kind's number, so a complaint about an unknown or
    // incomplete 5001 fails the test even if planting worked.
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("5001"), std::string::npos) << line;
}

}  // namespace
}  // namespace lk::game::test
