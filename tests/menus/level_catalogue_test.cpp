// The shipped catalogues of the level-choice screens and the adventure's authored levels, and the
// catalogue reader's refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/character/character_kind_data.h"
#include "game/choose_level/level_catalogue.h"
#include "game/choose_level/level_tile_picture.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "tests/menus/menus_fixture.h"

namespace lk::game::test {
namespace {

// Checks the level catalogues from two sides. The tests on this fixture load the shipped ones by
// screen name, follow each tile's path to its level through LevelDataCodec, and compare the level
// with the tile and its picture. The plain LevelCatalogueTest cases need no services: they hand
// small JSON texts to LevelCatalogue::from_json and look at the error or the parsed pages. A tile
// or picture is optional, so the tests check that it is set before reading it.
class ShippedCatalogueTest : public MenusTest {};

TEST_F(ShippedCatalogueTest, EveryScreenReadsAndItsLevelsLoad) {
    for (std::string_view name : {"adventure", "mini_game", "puzzle", "survival", "challenge"}) {
        // Adds the screen's name to any failure below, which would otherwise not tell which of the
        // five catalogues broke.
        SCOPED_TRACE(name);
        Result<LevelCatalogue> catalogue = LevelCatalogue::load("scenes/choose_level/" + std::string(name));
        ASSERT_TRUE(catalogue) << catalogue.error();
        EXPECT_FALSE(catalogue->pages.empty());
        for (const LevelCatalogue::Page& page : catalogue->pages) {
            for (const std::optional<std::string>& tile : page.tiles) {
                // An empty tile is allowed here and simply skipped.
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
        // The lookup returns a shared default entry for a kind without data, so comparing
        // addresses tells a real entry from the fallback, even if their contents were equal.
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
        // The first star opens the Result, the second the Ref; l refers into the object that level
        // keeps alive for this pass of the loop.
        const ResourceLevelData& l = **level;
        EXPECT_EQ(l.game_sences, MainScenes::MainGameFront);
        EXPECT_EQ(l.game_BG, ConstLevelData::GameBg::FrontDay);
        EXPECT_EQ(l.game_round, 1);
        for (ZombieType kind : l.zombie_refresh_types)
            EXPECT_TRUE(zombie_exists(kind)) << int(kind);
        // Null is accepted as a card slot with no plant in it, whereas a pre-planted entry below
        // must name a real plant.
        for (PlantType kind : l.pre_choosed_card_list_plant)
            EXPECT_TRUE(kind == PlantType::Null || plant_exists(kind)) << int(kind);
        for (const std::optional<PrePlantResource>& plant : l.all_pre_plant_data) {
            ASSERT_TRUE(plant);
            EXPECT_TRUE(plant_exists(plant->plant_type)) << int(plant->plant_type);
        }
        // Null here means that the level awards no plant.
        EXPECT_TRUE(l.get_card == PlantType::Null || plant_exists(l.get_card));
    }
}

// Each case spoils one thing in an otherwise valid catalogue, so the key found in the error shows
// that the intended check refused it. The error must also carry the source name passed to
// from_json.
TEST(LevelCatalogueTest, RefusesABrokenCatalogueNamingTheKey) {
    struct Case {
        std::string_view what;
        std::string text;
        std::string_view key;
    };
    const std::string good_page = R"({"name": "GridContainer", "title": "t", "tiles": [null]})";
    // The arguments are pasted in as raw JSON, not as quoted strings: "0" becomes the number 0 and
    // "{}" an object. That lets a case put a wrong type in any of the three places.
    auto with = [&](std::string mode, std::string columns, std::string pages) {
        return R"({"format": 1, "root": "R", "title": "T", "mode": )" + mode + R"(, "columns": )" + columns +
               R"(, "pages": )" + pages + "}";
    };
    // Every text is well-formed JSON, so parsing succeeds and the refusal comes from from_json.
    // The image case starts with the expected folder but climbs out of it:
    // assets/image/../../x.svg resolves to x.svg. The two-sorts case expects "pictures[0]", since
    // neither key alone is at fault.
    const Case cases[] = {
        {"not an object", "[]", "expected an object"},
        {"a battle as the mode", with("0", "5", "[" + good_page + "]"), "mode"},
        {"no columns", with("101", "0", "[" + good_page + "]"), "columns"},
        {"pages not a list", with("101", "5", "{}"), "pages"},
        {"a tile that is a number", with("101", "5", R"([{"name": "G", "title": "t", "tiles": [3]}])"),
         "tiles"},
        {"a page without a name", with("101", "5", R"([{"title": "t", "tiles": []}])"), "name"},
        {"fewer pictures than tiles",
         with("101", "5", R"([{"name": "G", "title": "t", "tiles": [null, null], "pictures": [null]}])"),
         "pictures"},
        {"a picture of no known sort",
         with("101", "5", R"([{"name": "G", "title": "t", "tiles": [null], "pictures": [{"tree": 1}]}])"),
         "tree"},
        {"an image outside the game's images",
         with(
             "101", "5",
             R"([{"name": "G", "title": "t", "tiles": [null], "pictures": [{"image": "assets/image/../../x.svg"}]}])"),
         "image"},
        {"a kind that is no number",
         with("101", "5",
              R"([{"name": "G", "title": "t", "tiles": [null], "pictures": [{"plant": "pea"}]}])"),
         "plant"},
        {"a picture with two sorts",
         with("101", "5",
              R"([{"name": "G", "title": "t", "tiles": [null], "pictures": [{"plant": 1, "zombie": 1}]}])"),
         "pictures[0]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Result<LevelCatalogue> read = LevelCatalogue::from_json(nlohmann::json::parse(c.text), "cat.json");
        // Stops the test if the text was accepted, because error() is read next.
        ASSERT_FALSE(read);
        EXPECT_NE(read.error().find("cat.json"), std::string::npos) << read.error();
        EXPECT_NE(read.error().find(c.key), std::string::npos) << read.error();
    }
    // The counterpart to the cases: the same helper and page with a valid mode must be read, which
    // shows that the refusals don't come from the helper's own text.
    Result<LevelCatalogue> fine =
        LevelCatalogue::from_json(nlohmann::json::parse(with("104", "5", "[" + good_page + "]")), "cat.json");
    ASSERT_TRUE(fine) << fine.error();
    EXPECT_EQ(fine->mode, MainScenes::ChooseLevelSurvival);
    // A JSON null becomes an empty optional and still takes up its place in the list.
    EXPECT_FALSE(fine->pages[0].tiles[0]);
    // Leaving out "pictures" is allowed and gives an empty list, not one empty entry per tile.
    EXPECT_TRUE(fine->pages[0].pictures.empty());
}

// One page carries a plant, a zombie, an image and a null, so each sort is read beside the others
// and must keep its index.
TEST(LevelCatalogueTest, ReadsEachSortOfTilePicture) {
    const std::string text =
        R"({"format": 1, "root": "R", "title": "T", "mode": 103, "columns": 5, "pages": [{"name": "G",
            "title": "t", "tiles": ["a", "b", "c", null],
            "pictures": [{"plant": 2}, {"zombie": 5}, {"image": "assets/image/item/hammer.svg"}, null]}]})";
    Result<LevelCatalogue> read = LevelCatalogue::from_json(nlohmann::json::parse(text), "cat.json");
    ASSERT_TRUE(read) << read.error();
    using Kind = LevelCatalogue::Picture::Kind;
    const std::vector<std::optional<LevelCatalogue::Picture>>& pictures = read->pages[0].pictures;
    ASSERT_EQ(pictures.size(), 4u);
    // The entries are dereferenced below, so all three must be set first.
    ASSERT_TRUE(pictures[0] && pictures[1] && pictures[2]);
    EXPECT_EQ(pictures[0]->kind, Kind::Plant);
    EXPECT_EQ(pictures[0]->number, 2);
    EXPECT_EQ(pictures[1]->kind, Kind::Zombie);
    EXPECT_EQ(pictures[1]->number, 5);
    EXPECT_EQ(pictures[2]->kind, Kind::Image);
    EXPECT_EQ(pictures[2]->image, "assets/image/item/hammer.svg");
    EXPECT_FALSE(pictures[3]);
}

// Every level tile of every screen says what its level is: the plant it awards, or what it plays with,
// and each such picture can be drawn.
TEST_F(ShippedCatalogueTest, EveryLevelTileShowsADrawablePictureOfItsLevel) {
    for (std::string_view name : {"adventure", "mini_game", "puzzle", "survival", "challenge"}) {
        SCOPED_TRACE(name);
        Result<LevelCatalogue> catalogue = LevelCatalogue::load("scenes/choose_level/" + std::string(name));
        ASSERT_TRUE(catalogue) << catalogue.error();
        for (const LevelCatalogue::Page& page : catalogue->pages) {
            // from_json also accepts a page with no pictures at all, so the shipped pages need
            // this check. It also keeps the index t valid for both lists.
            ASSERT_EQ(page.pictures.size(), page.tiles.size()) << page.name;
            for (size_t t = 0; t < page.tiles.size(); ++t) {
                SCOPED_TRACE(page.tiles[t].value_or("empty"));
                // A picture without a level fails just as a level without a picture does.
                ASSERT_EQ(bool(page.pictures[t]), bool(page.tiles[t]));
                if (!page.tiles[t])
                    continue;
                EXPECT_TRUE(LevelTilePicture::make(*page.pictures[t]));
                Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_resource(*page.tiles[t]);
                ASSERT_TRUE(level);
                // An awarded plant decides the picture: its kind must be Plant and its number the
                // plant's enum value. Levels that award nothing may show any drawable picture.
                if ((*level)->get_card != PlantType::Null) {
                    EXPECT_EQ(page.pictures[t]->kind, LevelCatalogue::Picture::Kind::Plant);
                    EXPECT_EQ(page.pictures[t]->number, int((*level)->get_card));
                }
            }
        }
    }
}

// The number 9999 is read from no file here; it goes straight to make(), which must return nothing
// and not draw a default figure.
TEST_F(ShippedCatalogueTest, AKindTheGameLacksDrawsNoTilePicture) {
    using Kind = LevelCatalogue::Picture::Kind;
    EXPECT_FALSE(LevelTilePicture::make({Kind::Plant, 9999, ""}));
    EXPECT_FALSE(LevelTilePicture::make({Kind::Zombie, 9999, ""}));
}

// The puzzle screen's zombie-side page: ten levels where the player places zombie cards against planted
// lanes, the lawn of plants growing from level to level.
TEST_F(ShippedCatalogueTest, TheZombieSidePageHasTenLevelsOfRisingLawns) {
    Result<LevelCatalogue> puzzle = LevelCatalogue::load("scenes/choose_level/puzzle");
    ASSERT_TRUE(puzzle);
    ASSERT_EQ(puzzle->pages.size(), 2u);
    const LevelCatalogue::Page& page = puzzle->pages[1];
    ASSERT_EQ(page.tiles.size(), 10u);
    // Holds the previous level's plant columns; starting from 0 lets the first level pass with any
    // non-negative count.
    int columns = 0;
    for (const std::optional<std::string>& tile : page.tiles) {
        SCOPED_TRACE(tile.value_or("empty"));
        ASSERT_TRUE(tile);
        Result<Ref<ResourceLevelData>> level = LevelDataCodec::load_resource(*tile);
        ASSERT_TRUE(level) << level.error();
        const ResourceLevelData& l = **level;
        EXPECT_TRUE(l.is_zombie_mode);
        EXPECT_EQ(l.monster_mode, ConstLevelData::E_MonsterMode::Null);
        EXPECT_FALSE(l.pre_choosed_card_list_zombie.empty());
        EXPECT_TRUE(l.pre_choosed_card_list_plant.empty());
        EXPECT_FALSE(l.all_plants_weight_on_zombie_mode.empty());
        // Zombies go down only right of the plants' columns.
        EXPECT_TRUE(l.is_bowling_stripe);
        // The stripe is a column index counted from 0, while the other value is a count: with 4
        // plant columns, they are 0 to 3 and the stripe belongs to column 3.
        EXPECT_EQ(l.plant_cell_col_j, l.plant_col_on_zombie_mode - 1);
        // Equal counts pass, so neighbouring levels may share a width, but no level may have fewer
        // plant columns than the one before.
        EXPECT_GE(l.plant_col_on_zombie_mode, columns);
        columns = l.plant_col_on_zombie_mode;
    }
}

// A coarse check that the menu really draws: the screenshot samples a point every 25 pixels, 32 by
// 24 on the 800 by 600 picture, and more than 12 different colours must turn up. A blank screen
// would give one. The picture is also saved as a PNG to look at.
TEST_F(ShippedCatalogueTest, TheStartMenu) {
    make_profiles({"小明"});
    open(MainScenes::StartMenu);
    EXPECT_GT(screenshot("start_menu"), 12u);
}

}  // namespace
}  // namespace lk::game::test
