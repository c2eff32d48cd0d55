/*
 * Holds three sources to one another: the scene paths named by the game's registries, the
 * hand-kept set kBuilt, and the builders that register_scenes puts into a SceneLibrary.
 * registry_entries flattens the registries into one list, and faults compares that list with a
 * library and then runs the library's builders, returning its findings as text. The tests expect
 * no findings for the game's own library and one finding for a library with a builder left out. A
 * scene that gains or loses a builder therefore needs both register_scenes and kBuilt changed
 * together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/scene_library.h"
#include "game/core/bullet_registry.h"
#include "game/core/character_registry.h"
#include "game/core/main_scene_registry.h"
#include "game/core/scene_registry.h"
#include "game/register_scenes.h"
#include "support/log_capture.h"

namespace lk::game {
namespace {

// A scene the registries name, with the registry and the name it has there.
struct Entry {
    // Used only in messages. The name can be a number, as in "MainScenes 2" for MainGameRoof or
    // "bullet 1" for the pea.
    std::string where;
    // The key looked up in both kBuilt and the library, compared as exact text, so a different
    // spelling or letter case counts as another scene.
    std::string path;
};

// Reads the registries afresh on each call and copies all text, so the result does not depend on
// any registry object. Duplicates are kept: a path named by two entries appears twice and would be
// reported twice.
std::vector<Entry> registry_entries() {
    std::vector<Entry> entries;
    for (const SceneRegistry::Entry& e : SceneRegistry::entries())
        entries.push_back({"SceneRegistry " + std::string(e.name), std::string(e.scene.path())});
    // The map is named directly as a member of the temporary registry, which keeps that registry
    // alive until the loop ends. Reaching it through a function that returns a reference would not
    // do so in C++20 and would leave the loop reading a destroyed map.
    for (const auto& [screen, path] : MainSceneRegistry().MainScenesMap)
        entries.push_back({"MainScenes " + std::to_string(int(screen)), path});
    // The plant and zombie rows come as pointers and are read without a null check, so neither
    // list may hold a null.
    for (const PlantInfoRow* row : CharacterRegistry::plant_rows())
        entries.push_back({"plant " + std::string(row->plant_name), std::string(row->plant_scenes.path())});
    for (const ZombieInfoRow* row : CharacterRegistry::zombie_rows())
        entries.push_back(
            {"zombie " + std::string(row->zombie_name), std::string(row->zombie_scenes.path())});
    // The bowling kinds 1001 to 1003 have no row in this table, as registries_test.cpp asserts.
    // Their scenes are covered by the loop over library.paths() in faults and by the kBuilt loop
    // in the first test instead.
    for (const BulletTypeRow& row : BulletRegistry::BulletTypeMap)
        entries.push_back({"bullet " + std::to_string(int(row.kind)), std::string(row.scene.path())});
    return entries;
}

// The registry entries the game builds so far. An entry that gains a builder is listed here, so that
// losing it again fails this test rather than a player's battle.
const std::set<std::string, std::less<>> kBuilt = {
    "scenes/main/MainGame01Front",
    "scenes/main/MainGame02Back",
    "scenes/main/MainGame03Roof",
    "scenes/main/MainGame04Cellar",
    "scenes/main/MainGame05Stair",
    "scenes/main/MainGame06Garage",
    "scenes/fx/doom_shroom_crater",
    "scenes/fx/fire",
    "scenes/item/game_scenes_item/splash",
    "scenes/fx/butter_splat",
    "scenes/item/game_scenes_item/sun",
    "scenes/item/game_scenes_item/trophy",
    "scenes/ui/reminder_information",
    "scenes/main/10Garden",
    "scenes/garden/plant_cell_garden",
    "scenes/garden/garden_speech_bubble",
    "scenes/garden/garden_flower_pot",
    "scenes/character/zombie/zombie_001_norm",
    "scenes/character/zombie/zombie_002_flag",
    "scenes/character/zombie/zombie_003_cone",
    "scenes/character/zombie/zombie_004_pole_vaulter",
    "scenes/character/zombie/zombie_005_bucket",
    "scenes/character/zombie/zombie_006_paper",
    "scenes/character/zombie/zombie_007_screendoor",
    "scenes/character/zombie/zombie_008_football",
    "scenes/character/zombie/zombie_011_duckytube",
    "scenes/character/zombie/zombie_012_snorkle",
    "scenes/character/zombie/zombie_013_glissor",
    "scenes/character/zombie/zombie_014_bobsled",
    "scenes/character/zombie/zombie_1001_bobsled_signle",
    "scenes/character/zombie/zombie_015_dolphinrider",
    "scenes/character/zombie/zombie_016_jackbox",
    "scenes/character/zombie/zombie_017_balloon",
    "scenes/character/zombie/zombie_018_digger",
    "scenes/character/zombie/zombie_019_pogo",
    "scenes/character/zombie/zombie_020_yeti",
    "scenes/character/zombie/zombie_022_ladder",
    "scenes/character/zombie/zombie_026_boss",
    "scenes/character/zombie/zombie_026_conepainter",
    "scenes/character/zombie/zombie_027_bucketpainter",
    "scenes/character/zombie/zombie_029_armored",
    "scenes/character/zombie/zombie_030_gourmet_zombie",
    "scenes/character/zombie/zombie_036_trashcan",
    "scenes/character/zombie/zombie_037_black_football",
    "scenes/character/zombie/zombie_036_brick_zombie",
    "scenes/character/zombie/zombie_039_water_pot_zombie",
    // The droppers, the giants and the imps.
    "scenes/character/zombie/zombie_021_bungi",
    "scenes/character/zombie/zombie_1000_spider_imp_2",
    "scenes/character/zombie/zombie_034_spider_imp",
    "scenes/character/zombie/zombie_024_gargantuar",
    "scenes/character/zombie/zombie_028_angry_gargantuar2",
    "scenes/character/zombie/zombie_035_army_gargantuar",
    "scenes/character/zombie/zombie_025_imp",
    "scenes/character/zombie/zombie_028_giga_imp",
    // The catapult, the vacuum sweeper and the dance troupe.
    "scenes/character/zombie/zombie_009_tivvet",
    "scenes/character/zombie/zombie_010_dancer",
    "scenes/character/zombie/zombie_023_catapult",
    "scenes/character/zombie/zombie_032_vacuum_sweeper",
    "scenes/character/components/tivvet_manager",
    "scenes/character/plant/plant_056_passion_fruit",
    "scenes/bullet/bullet_020_passion_fruit_bullet",
    "scenes/main/01StartMenu",
    "scenes/main/11Almanac",
    "scenes/main/12Store",
    "scenes/crazy_ulbo/crazy_ulbo",
    "scenes/main/02AdventureChooesLevel",
    "scenes/main/03MiniGameChooesLevel",
    "scenes/main/04PuzzleChooesLevel",
    "scenes/main/05SurvivalChooesLevel",
    "scenes/main/06CustomChooesLevel",
    "scenes/main/13ChallengeChooesLevel",
    "scenes/character/plant/plant_001_pea_shooter_single",
    "scenes/character/plant/plant_002_sun_flower",
    "scenes/character/plant/plant_003_cherry_bomb",
    "scenes/character/plant/plant_004_wall_nut",
    "scenes/character/plant/plant_005_potato_mine",
    "scenes/character/plant/plant_010_sun_shroom",
    "scenes/character/plant/plant_015_ice_shroom",
    "scenes/character/plant/plant_016_doom_shroom",
    "scenes/character/plant/plant_021_jalapeno",
    "scenes/character/plant/plant_022_caltrop",
    // The plants that lob, track and change shots, and the shooters drawn with them.
    "scenes/character/plant/plant_023_torch_wood",
    "scenes/character/plant/plant_033_cabbage_pult",
    "scenes/character/plant/plant_035_corn_pult",
    "scenes/character/plant/plant_038_umbrella_leaf",
    "scenes/character/plant/plant_040_melon_pult",
    "scenes/character/plant/plant_044_cattail",
    "scenes/character/plant/plant_048_cob_cannon",
    "scenes/character/plant/plant_052_cranberry",
    "scenes/character/plant/plant_055_grass",
    "scenes/character/plant/plant_045_winter_melon",
    "scenes/character/plant/plant_049_pea_shooter_double_reverse",
    "scenes/character/plant/plant_063_snow_queen_pea",
    "scenes/character/plant/plant_064_snow_fume_shroom",
    "scenes/character/plant/plant_066_banana",
    "scenes/character/plant/plant_1001_wall_nut_bowling",
    "scenes/character/plant/plant_1002_wall_nut_bowling",
    "scenes/character/plant/plant_1003_wall_nut_bowling",
    "scenes/character/plant/plant_024_tall_nut",
    "scenes/character/plant/plant_031_pumpkin",
    "scenes/character/plant/plant_039_mari_gold",
    "scenes/character/plant/plant_042_twin_sun_flower",
    "scenes/character/plant/plant_046_gold_magnet",
    "scenes/character/plant/plant_047_spike_rock",
    "scenes/character/plant/plant_050_sunbean",
    "scenes/character/plant/plant_037_garlic",
    "scenes/character/plant/plant_051_mango",
    "scenes/character/plant/plant_053_lava",
    "scenes/character/plant/plant_054_coriander",
    "scenes/character/plant/plant_060_gold_gloom",
    "scenes/character/plant/plant_006_snow_pea",
    "scenes/character/plant/plant_008_pea_shooter_double",
    "scenes/character/plant/plant_009_puff",
    "scenes/character/plant/plant_011_fume_shroom",
    "scenes/character/plant/plant_014_scaredy_shroom",
    "scenes/character/plant/plant_019_three_peater",
    "scenes/character/plant/plant_025_sea_shroom",
    "scenes/character/plant/plant_027_cactus",
    "scenes/character/plant/plant_029_split_pea",
    "scenes/character/plant/plant_030_star_fruit",
    "scenes/character/plant/plant_041_gatling_pea",
    "scenes/character/plant/plant_043_gloom_shroom",
    "scenes/character/plant/plant_058_litch",
    "scenes/character/plant/plant_061_bonkchoy",
    "scenes/character/plant/plant_062_brave_mushroom",
    "scenes/character/plant/plant_012_grave_buster",
    "scenes/character/plant/plant_026_plantern",
    "scenes/character/plant/plant_028_blover",
    "scenes/item/game_scenes_item/tombstone",
    "scenes/fx/ice_effect",
    "scenes/character/item/dirt_rise_effect",
    "scenes/item/game_scenes_item/ladder",
    "scenes/character/plant/plant_007_chomper",
    "scenes/character/plant/plant_065_super_chomper",
    "scenes/character/plant/plant_013_hypno_shroom",
    "scenes/character/plant/plant_017_lily_pad",
    "scenes/character/plant/plant_018_squash",
    "scenes/character/plant/plant_020_tanglekelp",
    "scenes/character/plant/plant_032_magnet_shroom",
    "scenes/character/plant/plant_034_flower_pot",
    "scenes/character/plant/plant_036_coffee_bean",
    "scenes/character/plant/plant_053_mint",
    "scenes/character/plant/plant_999_imitater",
    "scenes/character/plant/plant_1000_sprout",
    "scenes/item/game_scenes_item/plant_effect/plant_start_effect",
    "scenes/item/game_scenes_item/plant_effect/plant_start_effect_water",
    "scenes/bullet/bullet_001_pea",
    "scenes/bullet/bullet_002_pea_snow",
    "scenes/bullet/bullet_003_puff",
    "scenes/bullet/bullet_004_fume",
    "scenes/bullet/bullet_005_puff_long_time",
    "scenes/bullet/bullet_006_pea_fire",
    "scenes/bullet/bullet_007_cactus",
    "scenes/bullet/bullet_008_star",
    "scenes/bullet/bullet_019_brave_puff",
    "scenes/bullet/bullet_021_pea_snow_queen",
    "scenes/bullet/bullet_022_snow_fume",
    "scenes/bullet/bullet_999_gloom_shroom",
    // Lobbed and homing flight.
    "scenes/bullet/bullet_009_cabbage",
    "scenes/bullet/bullet_010_corn",
    "scenes/bullet/bullet_011_butter",
    "scenes/bullet/bullet_012_melon",
    "scenes/bullet/bullet_013_basketball",
    "scenes/bullet/bullet_014_cattail_bullet",
    "scenes/bullet/bullet_015_winter_melon",
    "scenes/bullet/bullet_016_cob_cannon",
    "scenes/bullet/bullet_017_cranberry",
    "scenes/bullet/bullet_018_cranberry_bomb",
    "scenes/bullet/bullet_23_grass",
    "scenes/bullet/bullet_24_banana",
    "scenes/bullet/bullet_1001_bowling",
    "scenes/bullet/bullet_1002_bowling_bomb",
    "scenes/bullet/bullet_1003_bowling_big",
    "scenes/item/game_scenes_item/drop/coin_silver",
    "scenes/item/game_scenes_item/drop/coin_gold",
    "scenes/item/game_scenes_item/drop/coin_diamond",
    "scenes/item/game_scenes_item/drop/present",
};

// What is wrong with the library: every listed entry and every registered path must instance, and an
// entry that is not listed must not have a builder yet (then it belongs in kBuilt).
std::vector<std::string> faults(const SceneLibrary& library) {
    // Findings are gathered rather than asserted on the spot, so one run names every fault and
    // AMissingBuilderFails can inspect the list of a library that is meant to fail.
    std::vector<std::string> found;
    for (const Entry& entry : registry_entries()) {
        // Listed and built, or unlisted and unbuilt, both pass; the two mixed cases are reported.
        // An entry for "scenes/ui/all_cards/card_candidate_container", which kBuilt leaves out,
        // passes only as long as the library has no builder for it.
        const bool built = kBuilt.contains(entry.path);
        // Only asks whether a builder exists. Whether it works is left to the loop below, so a
        // builder that is present but broken is reported there and not here.
        if (built && !library.has(entry.path))
            found.push_back(entry.where + " (" + entry.path + "): no builder");
        else if (!built && library.has(entry.path))
            found.push_back(entry.where + " (" + entry.path + ") has a builder now: list it in kBuilt");
    }
    // Walks the library's own paths, not the registry entries, so a scene that no registry names
    // is built as well.
    for (const std::string& path : library.paths()) {
        // A new capture for each path ties the errors to that path's builder. One capture around
        // the whole loop would blame each later scene for the first error.
        test::LogCapture log;
        // The builder has to run before error_count is read, and the order of the two operands
        // ensures that. A scene that is built but logs an error counts as a fault, and a path gets
        // one message even if both things go wrong. The built scene is not kept.
        if (!library.instance(path) || log.error_count() > 0)
            found.push_back(path + ": its builder builds nothing or reports errors");
    }
    // Registry mismatches come first in registry order, then builder failures in library order.
    return found;
}

TEST(RegisteredScenes, EveryRegisteredSceneInstances) {
    SceneLibrary library;
    register_scenes(library);
    // Comparing with an empty vector, rather than asking whether the list is empty, makes a
    // failure print the messages themselves.
    EXPECT_EQ(faults(library), std::vector<std::string>{});
    // Covers what faults cannot see: a kBuilt path that no registry names and no builder serves,
    // such as a misspelt one, appears in neither of its loops.
    for (const std::string& path : kBuilt)
        EXPECT_TRUE(library.has(path)) << path << " is listed in kBuilt but not registered";
}

// Registration has to be repeatable: a second call may neither add or reorder paths nor write to
// the log. Only the paths are compared, not the builders behind them.
TEST(RegisteredScenes, RegisteringTwiceChangesNothing) {
    SceneLibrary library;
    register_scenes(library);
    // Held as a copy taken before the second call, so the later comparison is not of a list with
    // itself.
    const std::vector<std::string> first = library.paths();
    // Starts after the first registration, so only what the second one writes is judged. All
    // captured lines count, not just errors.
    test::LogCapture log;
    register_scenes(library);
    EXPECT_EQ(library.paths(), first);
    EXPECT_EQ(log.lines(), std::vector<std::string>{});
}

// A library with every builder of the game but one reports the one.
TEST(RegisteredScenes, AMissingBuilderFails) {
    // Must outlive the cut-down libraries below, because their builders hold a reference to it and
    // call it whenever they are run.
    SceneLibrary game;
    register_scenes(game);
    // One path from each of two registries. get_main_scene returns a pointer that is null for a
    // screen without a scene, so the screen used here must have one. The text is copied into the
    // list while the temporary registry still exists.
    for (const std::string& missing : {std::string(SceneRegistry::SUN.path()),
                                       *MainSceneRegistry().get_main_scene(MainScenes::MainGameRoof)}) {
        SCOPED_TRACE(missing);
        // Begins empty in each round, so the path left out in the first round is back in the
        // second and the two gaps never add up.
        SceneLibrary library;
        for (const std::string& path : game.paths()) {
            // The builders left in forward to the full library. Each captures its path by copy,
            // because it runs later inside faults, when the loop variable no longer exists.
            if (path != missing)
                library.register_scene(path, [&game, path] { return game.instance(path); });
        }
        const std::vector<std::string> found = faults(library);
        // Has to stop the test on failure, since the next line reads found[0]. The count is one
        // only if a single registry entry names the missing path, as a second entry would add its
        // own message.
        ASSERT_EQ(found.size(), 1u);
        // Compares the end only, so the registry's label in front is free to change. For the sun
        // the text must end in "scenes/item/game_scenes_item/sun): no builder".
        EXPECT_TRUE(found[0].ends_with(missing + "): no builder")) << found[0];
    }
}

}  // namespace
}  // namespace lk::game
