// The garden in the profile's progress file: its plants, stages, facings and the wheelbarrow's load come
// back after a restart, and a damaged garden entry is left out and the file kept aside, while the rest
// of the garden and the profile are read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/io/paths.h"
#include "game/core/save_service.h"
#include "tests/garden/garden_fixture.h"

namespace lk::game::test {
namespace {

namespace fs = std::filesystem;
using Stage = E_GrowthStage;

class GardenSaveTest : public GardenTest {
  protected:
    fs::path file() const { return path("anna/GlobalSaveGame.json"); }
    // Collects the paths before returning, so a caller can delete the files without disturbing the
    // directory walk.
    std::vector<fs::path> damaged() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path("anna")))
            if (entry.path().filename().string().starts_with("GlobalSaveGame.json.damaged-"))
                found.push_back(entry.path());
        return found;
    }
    // Goes through a full shutdown and boot, so what is read afterwards comes from the file.
    // Scenes and the plant list are set up again after the boot. Do not keep references from
    // garden() or profile() across this call.
    void restart() {
        shut_down();
        boot();
        register_scenes(SceneLibrary::singleton());
        profile().curr_plant = {PlantType::P001PeaShooterSingle};
    }
};

TEST_F(GardenSaveTest, TheGardenComesBackAfterARestartAsItWasLeft) {
    profile().curr_num_new_garden_plant = 1;
    // Cell 0 is left free for the waiting plant. The others cover a plant facing left whose need
    // lies ahead, one with a need due, and one to be carried off.
    put_page(
        E_GardenBgType::GreenHouse, 0,
        {{GardenSaveData::cell_key(1), Variant(record(PlantType::P001PeaShooterSingle, Stage::Perfect, -1.0,
                                                      GardenTime::format(GardenTime::now() + 900)))},
         {GardenSaveData::cell_key(2), Variant(record(PlantType::P002SunFlower, Stage::Medium))},
         {GardenSaveData::cell_key(3), Variant(record(PlantType::P001PeaShooterSingle, Stage::Small))}});
    open_garden();
    EXPECT_TRUE(cell(0).has_plant()) << "the waiting plant is placed in the first free cell";
    EXPECT_EQ(need(2), E_NeedItem::WateringCan);
    // Lifts the plant out of cell 3 into the wheelbarrow, so after the restart it must be found
    // there and nowhere else.
    use_tool(kWheelBarrow, screen_point(cell(3)));
    ASSERT_TRUE(garden().wheel_barrow().is_have_plant);
    click(garden().return_button());
    settle();
    // The garden has to be left completely before the restart, so that the test covers what
    // closing it saves.
    ASSERT_EQ(current_path(), *global().main_scene_registry().get_main_scene(MainScenes::StartMenu));

    restart();
    // If the number were still 1, reopening would put a second sprout into the empty cell 3.
    EXPECT_EQ(profile().curr_num_new_garden_plant, 0);
    open_garden();
    ASSERT_TRUE(cell(0).has_plant());
    EXPECT_EQ(cell(0).plant_in_cell()->plant_type(), PlantType::P1000Sprout);
    ASSERT_TRUE(cell(1).has_plant());
    EXPECT_EQ(growth(1)->curr_growth_stage, Stage::Perfect);
    EXPECT_EQ(growth(1)->direction_x, -1.0);
    EXPECT_NEAR(cell(1).plant_in_cell()->body()->scale().x, -1.0, 1e-9);
    EXPECT_EQ(need(1), E_NeedItem::Null) << "its need time lies ahead";
    EXPECT_EQ(cell(2).plant_in_cell()->plant_type(), PlantType::P002SunFlower);
    EXPECT_EQ(need(2), E_NeedItem::WateringCan) << "a need on show shows again at once";
    EXPECT_FALSE(cell(3).has_plant());
    ASSERT_TRUE(garden().wheel_barrow().is_have_plant)
        << "the wheelbarrow keeps its plant while the garden is closed";
    ASSERT_NE(garden().wheel_barrow().button_cell(), nullptr);
    ASSERT_TRUE(garden().wheel_barrow().button_cell()->has_plant());
    EXPECT_EQ(garden().wheel_barrow().button_cell()->plant_in_cell()->plant_type(),
              PlantType::P001PeaShooterSingle);
}

// Each row: a damaged entry in an otherwise good garden, and the log text that names it.
TEST_F(GardenSaveTest, ADamagedGardenEntryIsSetAsideAndTheRestOfTheProfileIsKept) {
    struct Row {
        const char* what;
        nlohmann::json entry;
        const char* named;
    };
    // The stage is written as 3.0 and still reads as Large, and keys that are left out do not make
    // a record damaged.
    const nlohmann::json good = {{"curr_plant_type", 1}, {"curr_growth_stage", 3.0}, {"direction_x", -1.0}};
    const Row rows[] = {
        {"a kind that is no kind", {{"curr_plant_type", 12345}}, "is no plant kind"},
        {"a stage out of range", {{"curr_plant_type", 1}, {"curr_growth_stage", 9}}, "curr_growth_stage"},
        {"a need time that is no date",
         {{"curr_plant_type", 1}, {"next_update_time", "soon"}},
         "next_update_time"},
        {"a facing of another size", {{"curr_plant_type", 1}, {"direction_x", 2.5}}, "direction_x"},
        {"a record that is no object", "peas", "expected an object"},
        {"a key no record has", {{"curr_plant_type", 1}, {"hp", 3}}, "no key of a plant record"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Both records sit on the same page, so dropping the damaged one must not take its
        // neighbour along.
        const nlohmann::json progress = {
            {"coin_value", 777},
            {"curr_num_new_garden_plant", 0},
            {"garden_data",
             {{"num_bg_page_0", 2},
              {"第0类背景", {{"第0页", {{"第0个植物格子", good}, {"第1个植物格子", row.entry}}}}},
              {"WheelBarrow", nlohmann::json::object()}}}};
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the restart reads it.
        std::ofstream(file()) << progress.dump();
        // Cleared so that a match below comes from this row's load and not from an earlier one.
        log.clear();
        restart();
        EXPECT_EQ(profile().coin_value(), 777);
        EXPECT_TRUE(log.contains(row.named));
        ASSERT_FALSE(damaged().empty()) << "a copy of the file is kept before the next save";
        const VariantMap* page = GardenSaveData::page(profile().garden_data, E_GardenBgType::GreenHouse, 0);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->contains("第0个植物格子")) << "the good plant is kept";
        EXPECT_FALSE(page->contains("第1个植物格子"));
        // The count comes from num_bg_page_0: two pages are owned although only one has an entry.
        EXPECT_EQ(GardenSaveData::page_count(profile().garden_data, E_GardenBgType::GreenHouse), 2);

        open_garden();
        ASSERT_TRUE(cell(0).has_plant());
        EXPECT_EQ(growth(0)->curr_growth_stage, Stage::Large);
        EXPECT_EQ(growth(0)->direction_x, -1.0);
        // With no plants waiting, the cell of the dropped record stays empty instead of getting a
        // sprout.
        EXPECT_FALSE(cell(1).has_plant());
        // Removes the copies, so that the next row's check can be met only by a copy made for that
        // row.
        for (const fs::path& copy : damaged())
            fs::remove(copy);
    }
}

}  // namespace
}  // namespace lk::game::test
