/*
 * Checks the lawn layouts of the battle scenes: the shipped files and the scenes built from them,
 * the roof's heights, the refusal of malformed JSON, and the lawn used when a file cannot be read.
 * The first test parses each file itself, then has the SceneLibrary build the same scene and
 * compares the two. The refusal test breaks one value at a time in kGood. The fallback test points
 * the resource lookup at a temporary folder, a setting that outlives the test object unless its
 * fixture resets it.
 */
#include <gtest/gtest.h>

#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/battle_zombies.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/file_ops.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/resource_file.h"
#include "game/main_game_item/scenery/main_game_slope.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/main_game_scenes.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game::test {
namespace {

using Row = ZombieRowType;

// Every shipped layout file is read without complaint, and the scene built from it has the lanes of its
// layout, each with its spawn marker no further right than zombies may spawn.
TEST(BattleLayout, EachSceneIsBuiltFromItsLayoutFile) {
    // Rows run from the top lane down: index r is matched with child r of the zombie rows and with
    // the band that starts r cell heights below the lawn's origin.
    struct Case {
        MainScenes scene;
        std::vector<Row> rows;
        bool has_pool;
        bool has_slope;
    };
    const Row L = Row::Land, P = Row::Pool;
    const Case cases[] = {
        {MainScenes::MainGameFront, {L, L, L, L, L}, false, false},
        {MainScenes::MainGameBack, {L, L, P, P, L, L}, true, false},
        {MainScenes::MainGameRoof, {L, L, L, L, L}, false, true},
        {MainScenes::MainGameCellar, {L, L, L, L, L}, false, false},
        {MainScenes::MainGameStair, {L, L}, false, false},
        {MainScenes::MainGameGarage, {L, L, L, L}, false, false},
    };
    // The instance() call in the loop takes its scene from this library, so the registration has
    // to come first.
    register_scenes(SceneLibrary::singleton());
    const MainSceneRegistry paths;
    for (const Case& c : cases) {
        SCOPED_TRACE(MainGameLayout::file_of(c.scene));
        // Opened before the file is read and checked last, so an error logged while parsing,
        // building or looking up pieces counts against this scene alone.
        lk::test::LogCapture log;
        // Read directly and not through MainGameLayout::load, which answers a bad file with a
        // fallback lawn; here a refused file stops the test with its error text.
        Result<nlohmann::json> json = read_resource_json(MainGameLayout::file_of(c.scene));
        ASSERT_TRUE(json.ok()) << json.error();
        Result<MainGameLayout> layout = MainGameLayout::from_json(*json, MainGameLayout::file_of(c.scene));
        ASSERT_TRUE(layout.ok()) << layout.error();
        EXPECT_EQ(int(layout->lanes.size()), MainGameManager::lane_count(c.scene));
        EXPECT_EQ(layout->pool.has_value(), c.has_pool);

        // The scene is owned here and never enters a tree; battle, rows and the context's pointers
        // borrow from it and end with the iteration.
        std::unique_ptr<Node> scene = SceneLibrary::singleton().instance(*paths.get_main_scene(c.scene));
        auto* battle = dynamic_cast<MainGameManager*>(scene.get());
        ASSERT_NE(battle, nullptr);
        const Node* rows = battle->get_node(battle_nodes::kZombieRows);
        ASSERT_NE(rows, nullptr);
        // Has to stop the test on a mismatch, because the loop below indexes the children by the
        // expected rows.
        ASSERT_EQ(rows->child_count(), int(c.rows.size()));
        for (size_t r = 0; r < c.rows.size(); ++r) {
            SCOPED_TRACE(r);
            auto* row = dynamic_cast<const ZombieRow*>(rows->child(int(r)));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->zombie_row_type, c.rows[r]);
            const Vector2 spawn = row->zombie_create_position().global_position();
            EXPECT_LE(spawn.x, MainGameLayout::kMaxSpawnX);
            EXPECT_GT(spawn.x, layout->cell_position(int(r), layout->columns - 1).x) << "right of the lawn";
            // A lane's band includes its top edge but not its bottom one. With kGood's numbers,
            // origin y 80 and cell height 250, lane 1 runs from 330 up to 580, and its spawn at
            // 550 lies inside.
            const double lane_top = layout->lawn_origin.y + double(r) * layout->cell_size.y;
            EXPECT_GE(spawn.y, lane_top);
            EXPECT_LT(spawn.y, lane_top + layout->cell_size.y) << "within its lane";
        }
        EXPECT_EQ(battle->get_node(battle_nodes::kMainGameSlope) != nullptr, c.has_slope);
        const BattleContext context = BattleContext::of(*battle);
        EXPECT_EQ(context.slope != nullptr, c.has_slope) << "the roof as the battle's pieces find it";
        EXPECT_EQ(context.main_game, battle);
        EXPECT_NE(context.cards, nullptr);
        // Each seam the battle's pieces reach by its node name is found on the built scene.
        EXPECT_NE(context.lawn, nullptr);
        ASSERT_NE(context.zombies, nullptr);
        // The cast brings the manager to the interface type of the context's pointer, so both
        // sides compare as the same base.
        EXPECT_EQ(context.zombies, static_cast<BattleZombies*>(battle->zombie_manager()));
        EXPECT_NE(context.mowers, nullptr);
        EXPECT_NE(context.background, nullptr) << "the picture ice trails lie on";
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines());
    }
}

// On the roof the cells stand at the roof's height: the slope's pieces and the lawn agree.
TEST(BattleLayout, RoofCellsFollowTheSlope) {
    const MainGameLayout& layout = MainGameScenes::layout(MainScenes::MainGameRoof);
    // Guards front(), which is undefined on an empty list.
    ASSERT_FALSE(layout.slopes.empty());
    const MainGameLayout::SlopePiece& piece = layout.slopes.front();
    // With equal heights the checks below could not tell a roof that follows the slope from a flat
    // one.
    EXPECT_NE(piece.start_height, piece.end_height) << "the shipped roof slopes";
    for (int c = 0; c < layout.columns; ++c) {
        SCOPED_TRACE(c);
        // The height is sampled at the cell's middle: with an origin x of -70 and cells 80 wide,
        // column 0 is sampled at -30 and column 1 at 50.
        const double middle = layout.lawn_origin.x + (c + 0.5) * layout.cell_size.x;
        EXPECT_DOUBLE_EQ(layout.cell_position(0, c).y - layout.lawn_origin.y, layout.roof_height(middle));
    }
    // Past either end of the piece the roof stays level at that end's height.
    EXPECT_DOUBLE_EQ(layout.roof_height(piece.start_x - 100.0), piece.start_height);
    EXPECT_DOUBLE_EQ(layout.roof_height(piece.end_x + 100.0), piece.end_height);
}

// Lane 1 spawns at exactly 990, the largest x accepted. The optional "pool" and "slopes" keys are
// absent, so the cases below add them.
const char* const kGood = R"({
  "format": 1,
  "lawn": {"origin": [-70, 80], "cell_size": [80, 250], "columns": 9},
  "lanes": [{"row_type": "Land", "cell_type": "Grass", "spawn": [730, 300]},
            {"row_type": "Pool", "cell_type": "Pool", "spawn": [990, 550]}],
  "house": [-130, 80, 40, 500],
  "rain": [-150, 0, 800, 600]
})";

// A layout is refused, naming the key, whenever one rule is broken.
TEST(BattleLayout, MalformedLayoutsAreRefused) {
    struct Case {
        const char* what;
        const char* pointer;  // JSON pointer of the value to replace (or remove, for null)
        nlohmann::json value;
        const char* error;
    };
    // Limits are tried just past their edge: 991 where 990 passes, seven lanes where the pool
    // scene has six. The overlapping slopes fail because the second starts at 100, before the
    // first ends at 200.
    const Case cases[] = {
        {"wrong format", "/format", 2, "format"},
        {"unknown key", "/lawns", nlohmann::json::object(), "lawns: unknown key"},
        {"no lanes", "/lanes", nlohmann::json::array(), "lanes"},
        {"seven lanes", "/lanes", nlohmann::json::parse(R"([{},{},{},{},{},{},{}])"), "lanes"},
        {"spawn beyond 990", "/lanes/1/spawn/0", 991, "lanes[1]: spawn"},
        {"unknown row type", "/lanes/0/row_type", "Sky", "row_type"},
        {"unknown cell type", "/lanes/0/cell_type", "Lava", "cell_type"},
        {"spawn not a point", "/lanes/0/spawn", "here", "spawn"},
        {"no house", "/house", nullptr, "house"},
        {"house without area", "/house/2", 0, "house"},
        {"cell of no width", "/lawn/cell_size/0", 0, "cell_size"},
        {"no columns", "/lawn/columns", 0, "columns"},
        {"pool not a rectangle", "/pool", nlohmann::json::parse("[1, 2, 3]"), "pool"},
        {"slope ending before it starts", "/slopes",
         nlohmann::json::parse(R"([{"x": [300, 200], "heights": [0, 10]}])"), "slopes[0]: x"},
        {"slopes overlapping", "/slopes",
         nlohmann::json::parse(
             R"([{"x": [0, 200], "heights": [0, 10]}, {"x": [100, 300], "heights": [0, 0]}])"),
         "slopes[1]: x"},
        {"slope without heights", "/slopes", nlohmann::json::parse(R"([{"x": [0, 200]}])"), "heights"},
    };
    // If the unbroken text were refused too, the cases below would prove nothing about the value
    // they change.
    ASSERT_TRUE(MainGameLayout::from_json(nlohmann::json::parse(kGood), "good.json").ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Parsed afresh for each case, so that exactly one rule is broken at a time.
        nlohmann::json json = nlohmann::json::parse(kGood);
        const nlohmann::json::json_pointer at(c.pointer);
        // Null means removal: "/house" splits into the root object and the key "house", which is
        // erased. Otherwise the assignment replaces the value, or adds a key that kGood lacks.
        if (c.value.is_null())
            json[at.parent_pointer()].erase(at.back());
        else
            json[at] = c.value;
        Result<MainGameLayout> layout = MainGameLayout::from_json(json, "bad.json");
        ASSERT_FALSE(layout.ok());
        EXPECT_NE(layout.error().find("bad.json"), std::string::npos) << layout.error();
        EXPECT_NE(layout.error().find(c.error), std::string::npos) << layout.error();
    }
}

class BattleLayoutFile : public lk::test::TempFolderTest {
  protected:
    // The override is global, so it is cleared before the base class finishes with the temporary
    // folder.
    void TearDown() override {
        set_resource_roots_override({});
        TempFolderTest::TearDown();
    }
};

// A damaged or wrong file is reported and the scene gets a flat lawn of its own lane count, so the
// battle still starts.
TEST_F(BattleLayoutFile, ARefusedFileGivesTheFallback) {
    struct Case {
        const char* what;
        const char* text;  // null: no file
        const char* error;
    };
    // The last text is a valid layout by itself; only load() knows the scene and can compare its
    // lane count.
    const Case cases[] = {
        {"missing", nullptr, "not found"},
        {"not JSON", "{\"format\": 1,", "stair.json"},
        {"another scene's lane count", R"({"format": 1, "lawn": {"origin": [0, 0], "cell_size": [80, 100],
           "columns": 9}, "lanes": [{"row_type": "Land", "cell_type": "Grass", "spawn": [700, 50]}],
           "house": [0, 0, 10, 10], "rain": [0, 0, 10, 10]})",
         "the scene has 2 lanes, the file 1"},
    };
    set_resource_roots_override({root_});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's file. On the first pass there is nothing to delete, which
        // remove_all accepts.
        std::filesystem::remove_all(path("scenes"));
        if (c.text) {
            std::filesystem::create_directories(path("scenes/main_game"));
            ASSERT_TRUE(write_file_atomic(path("scenes/main_game/stair.json"), c.text).ok());
        }
        lk::test::LogCapture log;
        // load() hands back a plain layout, not a Result, so the single logged error is the one
        // sign that the file was refused.
        const MainGameLayout layout = MainGameLayout::load(MainScenes::MainGameStair);
        EXPECT_EQ(log.error_count(), 1);
        EXPECT_TRUE(log.has(LogLevel::Error, c.error)) << testing::PrintToString(log.lines());
        ASSERT_EQ(layout.lanes.size(), 2u);
        for (const MainGameLayout::Lane& lane : layout.lanes) {
            EXPECT_EQ(lane.row_type, Row::Land);
            EXPECT_EQ(lane.cell_type, PlantCell::PlantCellType::Grass);
            EXPECT_LE(lane.spawn.x, MainGameLayout::kMaxSpawnX);
        }
        // Two lanes share 500 units, so each cell is 250 high.
        EXPECT_DOUBLE_EQ(layout.cell_size.y * 2, 500.0) << "the lanes share the lawn's height";
        EXPECT_TRUE(layout.slopes.empty());
        EXPECT_FALSE(layout.pool.has_value());
    }
}

}  // namespace
}  // namespace lk::game::test
