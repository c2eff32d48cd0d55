// The shipped catalogues of the level-choice screens and the adventure's authored levels, and the
// catalogue reader's refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/character/character_kind_data.h"
#include "game/choose_level/level_catalogue.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

class ShippedCatalogueTest : public MenusTest {};

TEST_F(ShippedCatalogueTest, EveryScreenReadsAndItsLevelsLoad) {
    for (std::string_view name : {"adventure", "mini_game", "puzzle", "survival", "challenge"}) {
        SCOPED_TRACE(name);
        Result<LevelCatalogue> catalogue = LevelCatalogue::load("scenes/choose_level/" + std::string(name));
        ASSERT_TRUE(catalogue) << catalogue.error();
        EXPECT_FALSE(catalogue->pages.empty());
        for (const LevelCatalogue::Page& page : catalogue->pages) {
            for (const std::optional<std::string>& tile : page.tiles) {
                if (tile) {
                    EXPECT_TRUE(LevelDataCodec::load_resource(*tile)) << *tile;
                }
            }
        }
    }
}

// The first adventure page introduces what the game has: every kind a level sends, offers or plants
// is a kind with its data, and the page is the front lawn by day.
TEST_F(ShippedCatalogueTest, TheFirstAdventurePageUsesOnlyKindsThatExist) {
    Result<LevelCatalogue> adventure = LevelCatalogue::load("scenes/choose_level/adventure");
    ASSERT_TRUE(adventure);
    const LevelCatalogue::Page& first = adventure->pages.front();
    ASSERT_EQ(first.tiles.size(), 10u);
    const CharacterKindData& kinds = CharacterKindData::shipped();
    auto plant_exists = [&](PlantType kind) {
        return &kinds.plant(kind) != &CharacterKindData::default_plant();
    };
    auto zombie_exists = [&](ZombieType kind) {
        return &kinds.zombie(kind) != &CharacterKindData::default_zombie();
    };
    for (const std::optional<std::string>& tile : first.tiles) {
        SCOPED_TRACE(tile.value_or("empty"));
        ASSERT_TRUE(tile);
        Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_resource(*tile);
        ASSERT_TRUE(level);
        const ResourceLevelData& l = **level;
        EXPECT_EQ(l.game_sences, MainScenes::MainGameFront);
        EXPECT_EQ(l.game_BG, ConstLevelData::GameBg::FrontDay);
        EXPECT_EQ(l.game_round, 1);
        for (ZombieType kind : l.zombie_refresh_types)
            EXPECT_TRUE(zombie_exists(kind)) << int(kind);
        for (PlantType kind : l.pre_choosed_card_list_plant)
            EXPECT_TRUE(kind == PlantType::Null || plant_exists(kind)) << int(kind);
        for (const std::optional<PrePlantResource>& plant : l.all_pre_plant_data) {
            ASSERT_TRUE(plant);
            EXPECT_TRUE(plant_exists(plant->plant_type)) << int(plant->plant_type);
        }
        EXPECT_TRUE(l.get_card == PlantType::Null || plant_exists(l.get_card));
    }
}

TEST(LevelCatalogueTest, RefusesABrokenCatalogueNamingTheKey) {
    struct Case {
        std::string_view what;
        std::string text;
        std::string_view key;
    };
    const std::string good_page = R"({"name": "GridContainer", "title": "t", "tiles": [null]})";
    auto with = [&](std::string mode, std::string columns, std::string pages) {
        return R"({"format": 1, "root": "R", "title": "T", "mode": )" + mode + R"(, "columns": )" + columns +
               R"(, "pages": )" + pages + "}";
    };
    const Case cases[] = {
        {"not an object", "[]", "expected an object"},
        {"a battle as the mode", with("0", "5", "[" + good_page + "]"), "mode"},
        {"no columns", with("101", "0", "[" + good_page + "]"), "columns"},
        {"pages not a list", with("101", "5", "{}"), "pages"},
        {"a tile that is a number", with("101", "5", R"([{"name": "G", "title": "t", "tiles": [3]}])"),
         "tiles"},
        {"a page without a name", with("101", "5", R"([{"title": "t", "tiles": []}])"), "name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Result<LevelCatalogue> read = LevelCatalogue::from_json(nlohmann::json::parse(c.text), "cat.json");
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find("cat.json"), std::string::npos) << read.error();
        EXPECT_NE(read.error().find(c.key), std::string::npos) << read.error();
    }
    Result<LevelCatalogue> fine =
        LevelCatalogue::from_json(nlohmann::json::parse(with("104", "5", "[" + good_page + "]")), "cat.json");
    ASSERT_TRUE(fine) << fine.error();
    EXPECT_EQ(fine->mode, MainScenes::ChooseLevelSurvival);
    EXPECT_FALSE(fine->pages[0].tiles[0]);
}

TEST_F(ShippedCatalogueTest, TheStartMenu) {
    make_profiles({"小明"});
    open(MainScenes::StartMenu);
    EXPECT_GT(screenshot("start_menu"), 12u);
}

}  // namespace
}  // namespace lk::game::test
