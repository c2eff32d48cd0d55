/*
 * Pins the enum numbers and the scene, image and music names that the game's registries and
 * ConstLevelData give for them, against tables written out by hand. The table tests ask the code
 * under test about each row and compare the answer with the literal beside it. Several also ask
 * for keys that have no entry, where the answer has to be an empty scene, a null pointer, no value
 * or the start menu, depending on the function. Where a table's size is compared with the
 * registry's, a new registry row fails the test until it is added here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/consts/const_level_data.h"
#include "game/core/bullet_registry.h"
#include "game/core/main_scene_registry.h"
#include "game/core/scene_registry.h"

namespace lk::game {
namespace {

TEST(BulletRegistry, ScenesOfEveryKind) {
    struct Row {
        BulletType kind;
        // Written as a literal beside the enumerator, so renumbering the enum is noticed.
        // Comparing the enum with itself would follow the change silently.
        int number;
        // Cannot be worked out from the number: 22 is padded to "bullet_022_snow_fume", while 23
        // is "bullet_23_grass".
        std::string_view scene;
    };
    // Kept in the same order as BulletTypeMap, because the loop below compares the two by position
    // as well as by kind.
    const Row rows[] = {
        {BulletType::Bullet001Pea, 1, "scenes/bullet/bullet_001_pea"},
        {BulletType::Bullet002PeaSnow, 2, "scenes/bullet/bullet_002_pea_snow"},
        {BulletType::Bullet003Puff, 3, "scenes/bullet/bullet_003_puff"},
        {BulletType::Bullet004Fume, 4, "scenes/bullet/bullet_004_fume"},
        {BulletType::Bullet005PuffLongTime, 5, "scenes/bullet/bullet_005_puff_long_time"},
        {BulletType::Bullet006PeaFire, 6, "scenes/bullet/bullet_006_pea_fire"},
        {BulletType::Bullet007Cactus, 7, "scenes/bullet/bullet_007_cactus"},
        {BulletType::Bullet008Star, 8, "scenes/bullet/bullet_008_star"},
        {BulletType::Bullet009Cabbage, 9, "scenes/bullet/bullet_009_cabbage"},
        {BulletType::Bullet010Corn, 10, "scenes/bullet/bullet_010_corn"},
        {BulletType::Bullet011Butter, 11, "scenes/bullet/bullet_011_butter"},
        {BulletType::Bullet012Melon, 12, "scenes/bullet/bullet_012_melon"},
        {BulletType::Bullet013Basketball, 13, "scenes/bullet/bullet_013_basketball"},
        {BulletType::Bullet014CattailBullet, 14, "scenes/bullet/bullet_014_cattail_bullet"},
        {BulletType::Bullet015WinterMelon, 15, "scenes/bullet/bullet_015_winter_melon"},
        {BulletType::Bullet016CobCannon, 16, "scenes/bullet/bullet_016_cob_cannon"},
        {BulletType::Bullet017Cranberry_bullet, 17, "scenes/bullet/bullet_017_cranberry"},
        {BulletType::Bullet018Cranberry_Bomb, 18, "scenes/bullet/bullet_018_cranberry_bomb"},
        {BulletType::Bullet019Brave_Puff, 19, "scenes/bullet/bullet_019_brave_puff"},
        {BulletType::Bullet020PassionFruitBullet, 20, "scenes/bullet/bullet_020_passion_fruit_bullet"},
        {BulletType::Bullet021SnowQueenBullet, 21, "scenes/bullet/bullet_021_pea_snow_queen"},
        {BulletType::Bullet022SnowFumeBullet, 22, "scenes/bullet/bullet_022_snow_fume"},
        {BulletType::Bullet023Grass, 23, "scenes/bullet/bullet_23_grass"},
        {BulletType::Bullet024Banana, 24, "scenes/bullet/bullet_24_banana"},
        {BulletType::Bullet999GloomFume, 999, "scenes/bullet/bullet_999_gloom_shroom"},
    };
    // Has to stop the test on failure: the loop indexes BulletTypeMap with the positions of this
    // table, 0 to 24, and a shorter map would be read past its end.
    ASSERT_EQ(std::size(rows), BulletRegistry::BulletTypeMap.size());
    BulletRegistry registry;
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].number);
        EXPECT_EQ(int(rows[i].kind), rows[i].number);
        // Position and number are separate things. Row 0 holds kind 1 and row 23 holds kind 24,
        // but row 24 holds kind 999, so a kind cannot serve as an index into the map.
        EXPECT_EQ(BulletRegistry::BulletTypeMap[i].kind, rows[i].kind);
        EXPECT_EQ(registry.get_bullet_scenes(rows[i].kind).path(), rows[i].scene);
    }
    // Three sorts of kind without a row: Null, the bowling enumerators, and 25, the first number
    // after the unbroken run of rows from 1 to 24.
    for (BulletType none :
         {BulletType::Null, BulletType::Bullet1001Bowling, BulletType::Bullet1002BowlingBomb,
          BulletType::Bullet1003BowlingBig, static_cast<BulletType>(25)}) {
        // An unknown kind gives an empty scene instead of a failure, so a caller can tell by
        // is_empty() that there is nothing to build.
        EXPECT_TRUE(registry.get_bullet_scenes(none).is_empty()) << int(none);
    }
    // The bowling kinds have no row in the table above, so their numbers have to be pinned
    // separately.
    EXPECT_EQ(int(BulletType::Bullet1001Bowling), 1001);
    EXPECT_EQ(int(BulletType::Bullet1003BowlingBig), 1003);
}

// Literal numbers show up an enumerator inserted in the middle. Without explicit values, a new one
// before Real would move Real from 2 to 3 and push all later modes up by one.
TEST(BulletRegistry, AttackModeNumbers) {
    EXPECT_EQ(int(AttackMode::Norm), 0);
    EXPECT_EQ(int(AttackMode::Penetration), 1);
    EXPECT_EQ(int(AttackMode::Real), 2);
    EXPECT_EQ(int(AttackMode::BowlingFront), 3);
    EXPECT_EQ(int(AttackMode::BowlingSide), 4);
    EXPECT_EQ(int(AttackMode::Hammer), 5);
    EXPECT_EQ(int(AttackMode::Ponsined), 6);
}

TEST(MainSceneRegistry, ScreensAndTheirScenes) {
    struct Row {
        MainScenes screen;
        int number;
        std::string_view scene;
    };
    // The number in a file name is not the screen's number: MainGameFront is 0 but names
    // MainGame01Front, and ChooseLevelChallenge is 106 but names 13ChallengeChooesLevel. The
    // spelling "Chooes" is part of the path and has to match the key in the scene library.
    const Row rows[] = {
        {MainScenes::MainGameFront, 0, "scenes/main/MainGame01Front"},
        {MainScenes::MainGameBack, 1, "scenes/main/MainGame02Back"},
        {MainScenes::MainGameRoof, 2, "scenes/main/MainGame03Roof"},
        {MainScenes::MainGameCellar, 3, "scenes/main/MainGame04Cellar"},
        {MainScenes::MainGameStair, 4, "scenes/main/MainGame05Stair"},
        {MainScenes::MainGameGarage, 5, "scenes/main/MainGame06Garage"},
        {MainScenes::StartMenu, 100, "scenes/main/01StartMenu"},
        {MainScenes::ChooseLevelAdventure, 101, "scenes/main/02AdventureChooesLevel"},
        {MainScenes::ChooseLevelMiniGame, 102, "scenes/main/03MiniGameChooesLevel"},
        {MainScenes::ChooseLevelPuzzle, 103, "scenes/main/04PuzzleChooesLevel"},
        {MainScenes::ChooseLevelSurvival, 104, "scenes/main/05SurvivalChooesLevel"},
        {MainScenes::ChooseLevelCustom, 105, "scenes/main/06CustomChooesLevel"},
        {MainScenes::ChooseLevelChallenge, 106, "scenes/main/13ChallengeChooesLevel"},
        {MainScenes::Garden, 200, "scenes/main/10Garden"},
        {MainScenes::Almanac, 201, "scenes/main/11Almanac"},
        {MainScenes::Store, 202, "scenes/main/12Store"},
    };
    MainSceneRegistry registry;
    // With sixteen different screens each found below, equal sizes also prove that the map holds
    // no further screen. The loop does not index the map, so a mismatch need not end the test.
    EXPECT_EQ(registry.MainScenesMap.size(), std::size(rows));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.number);
        EXPECT_EQ(int(row.screen), row.number);
        const std::string* scene = registry.get_main_scene(row.screen);
        // Ends the test before the next line dereferences the pointer.
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(*scene, row.scene);
    }
    EXPECT_EQ(int(MainScenes::Null), 999);
    // Null is an ordinary enumerator with the number 999, but it has no scene, and the lookup says
    // so with a null pointer rather than an empty string.
    EXPECT_EQ(registry.get_main_scene(MainScenes::Null), nullptr);
}

TEST(MainSceneRegistry, AWonBattleWithoutACollectionReturnsToTheStartMenu) {
    MainSceneRegistry registry;
    EXPECT_EQ(registry.get_main_scene_or_start_menu(MainScenes::Null), "scenes/main/01StartMenu");
    // A screen that has a scene is returned as it is; the fallback must not replace it.
    EXPECT_EQ(registry.get_main_scene_or_start_menu(MainScenes::ChooseLevelPuzzle),
              "scenes/main/04PuzzleChooesLevel");
    // With this entry gone, both the screen asked for and the start menu are missing from the map.
    // The answer still has to be the start menu's path, so the fallback may not rely on the map.
    registry.MainScenesMap.erase(MainScenes::StartMenu);
    EXPECT_EQ(registry.get_main_scene_or_start_menu(MainScenes::Null), "scenes/main/01StartMenu");
}

TEST(MainSceneRegistry, LaneKindOfEachBattleScene) {
    MainSceneRegistry registry;
    // Only the back scene has lanes of kind Both; the other five are Land.
    const std::pair<MainScenes, ZombieRowType> want[] = {
        {MainScenes::MainGameFront, ZombieRowType::Land}, {MainScenes::MainGameBack, ZombieRowType::Both},
        {MainScenes::MainGameRoof, ZombieRowType::Land},  {MainScenes::MainGameCellar, ZombieRowType::Land},
        {MainScenes::MainGameStair, ZombieRowType::Land}, {MainScenes::MainGameGarage, ZombieRowType::Land},
    };
    // Equal sizes mean that no screen besides these six has a lane kind.
    EXPECT_EQ(registry.ZombieRowTypewithMainScenesMap.size(), std::size(want));
    for (const auto& [scene, lane] : want)
        EXPECT_EQ(registry.get_zombie_row_type(scene), lane);
    // A screen that is no battle gives no value, which a caller can tell apart from Land.
    EXPECT_EQ(registry.get_zombie_row_type(MainScenes::StartMenu), std::nullopt);
}

TEST(SceneRegistry, NamesAndPaths) {
    // Holds pointers to the registry's own constants, so the loop reads those objects and not
    // copies of them.
    const std::pair<const PackedScene*, std::string_view> rows[] = {
        {&SceneRegistry::PLANT_CELL_GARDEN, "scenes/garden/plant_cell_garden"},
        {&SceneRegistry::GARDEN_SPEECH_BUBBLE, "scenes/garden/garden_speech_bubble"},
        {&SceneRegistry::GARDEN_FLOWER_POT, "scenes/garden/garden_flower_pot"},
        {&SceneRegistry::CRAZY_ULBO, "scenes/crazy_ulbo/crazy_ulbo"},
        {&SceneRegistry::REMINDER_INFORMATION, "scenes/ui/reminder_information"},
        {&SceneRegistry::COIN_DIAMOND, "scenes/item/game_scenes_item/drop/coin_diamond"},
        {&SceneRegistry::COIN_GOLD, "scenes/item/game_scenes_item/drop/coin_gold"},
        {&SceneRegistry::COIN_SILVER, "scenes/item/game_scenes_item/drop/coin_silver"},
        {&SceneRegistry::PRESENT, "scenes/item/game_scenes_item/drop/present"},
        {&SceneRegistry::CARD_CANDIDATE_CONTAINER, "scenes/ui/all_cards/card_candidate_container"},
        {&SceneRegistry::PLANT_START_EFFECT, "scenes/item/game_scenes_item/plant_effect/plant_start_effect"},
        {&SceneRegistry::PLANT_START_EFFECT_WATER,
         "scenes/item/game_scenes_item/plant_effect/plant_start_effect_water"},
        {&SceneRegistry::DOOM_SHROOM_CRATER, "scenes/fx/doom_shroom_crater"},
        {&SceneRegistry::TOMBSTONE, "scenes/item/game_scenes_item/tombstone"},
        {&SceneRegistry::TIVVET_MANAGER, "scenes/character/components/tivvet_manager"},
        {&SceneRegistry::TROPHY, "scenes/item/game_scenes_item/trophy"},
        {&SceneRegistry::ICE_EFFECT, "scenes/fx/ice_effect"},
        {&SceneRegistry::SPLASH, "scenes/item/game_scenes_item/splash"},
        {&SceneRegistry::FIRE, "scenes/fx/fire"},
        {&SceneRegistry::BUTTER_SPLAT, "scenes/fx/butter_splat"},
        {&SceneRegistry::SUN, "scenes/item/game_scenes_item/sun"},
        {&SceneRegistry::DIRT_RISE_EFFECT, "scenes/character/item/dirt_rise_effect"},
        {&SceneRegistry::LADDER, "scenes/item/game_scenes_item/ladder"},
    };
    // Counts the rows written here, not the registry's, so it notices a row dropped from this
    // table. A constant added to SceneRegistry does not change it.
    EXPECT_EQ(std::size(rows), 23u);
    for (const auto& [scene, path] : rows)
        EXPECT_EQ(scene->path(), path);
}

TEST(ConstLevelData, BackgroundImagesAndMusic) {
    using Bg = ConstLevelData::GameBg;
    using Bgm = ConstLevelData::GameBGM;
    // Listed in enum order, since the loop takes a row's index as the expected number. The file
    // name does not follow from it: Cellar is 5 and uses background7.jpg, Moon is 7 and uses
    // background6boss.jpg, and the extension varies.
    const std::pair<Bg, std::string_view> images[] = {
        {Bg::FrontDay, "background1.jpg"}, {Bg::FrontNight, "background2.jpg"},
        {Bg::Pool, "background3.jpg"},     {Bg::Fog, "background4.jpg"},
        {Bg::Roof, "background5.jpg"},     {Bg::Cellar, "background7.jpg"},
        {Bg::Stair, "background8.png"},    {Bg::Moon, "background6boss.jpg"},
        {Bg::Garage, "background9.png"},
    };
    for (size_t i = 0; i < std::size(images); ++i) {
        EXPECT_EQ(int(images[i].first), int(i));
        EXPECT_EQ(ConstLevelData::game_bg_texture(images[i].first), images[i].second);
    }
    // Also in enum order, so Cellar at index 8 must be number 8. Names are compared byte for byte,
    // including the Chinese titles and the space in "basement _MP3.mp3".
    const std::pair<Bgm, std::string_view> music[] = {
        {Bgm::FrontDay, "Day.mp3"},
        {Bgm::FrontNight, "front_night.mp3"},
        {Bgm::Pool, "泳池.mp3"},
        {Bgm::Fog, "浓雾.mp3"},
        {Bgm::Roof, "屋顶.mp3"},
        {Bgm::MiniGame, "mini_game.mp3"},
        {Bgm::Boss, "boss.mp3"},
        {Bgm::Puzzle, "puzzle.mp3"},
        {Bgm::Cellar, "basement _MP3.mp3"},
        {Bgm::Battle, "X-10.mp3"},
        {Bgm::Challenge, "challenge.mp3"},
    };
    for (size_t i = 0; i < std::size(music); ++i) {
        EXPECT_EQ(int(music[i].first), int(i));
        EXPECT_EQ(ConstLevelData::game_bgm_file(music[i].first), music[i].second);
    }
    // The folders end without a slash and the names above contain no folder, so code that joins
    // them has to put the separator in.
    EXPECT_EQ(ConstLevelData::kBackgroundFolder, "assets/image/background");
    EXPECT_EQ(ConstLevelData::kMusicFolder, "assets/audio/BGM");
}

// Pins single values rather than whole enums: E_CardMode is checked at 2 and 4, and nothing here
// notices a change to what stands at 3.
TEST(ConstLevelData, ModeNumbers) {
    EXPECT_EQ(int(ConstLevelData::E_MonsterMode::HammerZombie), 2);
    EXPECT_EQ(int(ConstLevelData::E_CardMode::ConveyorBelt), 2);
    EXPECT_EQ(int(ConstLevelData::E_CardMode::MultiPlayer), 4);
    EXPECT_EQ(int(ConstLevelData::E_PotMode::Fixd), 2);
}

}  // namespace
}  // namespace lk::game
