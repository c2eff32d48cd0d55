/*
 * Holds a second copy of the plant and zombie tables and compares the registry with it row by row,
 * so a change to a kind has to be made in both places. Row order counts as data: the same index is
 * used for the expected row, the registry's row and, one further on, the list of all kinds. Scene
 * paths are rebuilt from the kind's name instead of being copied, with a map for the names that
 * break the rule. The remaining tests cover upgrades, rule flags, Null lookups and the numbers by
 * which files refer to kinds.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <string_view>

#include "game/core/character_registry.h"
#include "support/log_capture.h"

namespace lk::game {
namespace {

// The kinds tables as the game defines them, row by row. Scene paths are derived here from the kind's
// name by the naming rule (prefix, the name's number as written, the rest in snake case) with its
// listed exceptions, independently of the registry's literal paths.
struct PlantRow {
    PlantType kind;
    // The enum's numeric value, which can differ from the digits in the name: P060GoldGloom is 59
    // and P066Banana is 62. Files refer to kinds by this number, so changing it changes what
    // existing data means.
    int number;
    // The enumerator spelled out as text. It is the input for expected_scene and the key into
    // kScenePathExceptions, so a typing slip here shows up as a wrong scene path.
    std::string_view kind_name;
    // Mostly the kind's name without its prefix, but not by rule: P056mint has "Mint" and
    // P060GoldGloom has "GoldBloom". It is therefore listed and not derived.
    std::string_view plant_name;
    // Kept as text because the registry stores the text as well as the seconds, and both are
    // compared. "50.0" and "50" give the same seconds but are different texts, so write it here
    // exactly as the registry has it.
    std::string_view cool_time;
    int sun_cost;
    // Compared as written and not derived from the kind. Kinds can share one: P025SeaShroom uses
    // "020_tanglekelp", and most plants use "000_common_plant_land".
    std::string_view condition;
};

// The rows follow the registry's order, which is the order of the numbers and not of the digits in
// the names: P066Banana, number 62, stands before P063SnowQueenPea, number 63. A new kind goes in
// at the same index in both tables, or each row after it fails.
const PlantRow kPlants[] = {
    {PlantType::P001PeaShooterSingle, 1, "P001PeaShooterSingle", "PeaShooterSingle", "7.5", 100,
     "000_common_plant_land"},
    {PlantType::P002SunFlower, 2, "P002SunFlower", "SunFlower", "7.5", 50, "000_common_plant_land"},
    {PlantType::P003CherryBomb, 3, "P003CherryBomb", "CherryBomb", "50.0", 150, "000_common_plant_land"},
    {PlantType::P004WallNut, 4, "P004WallNut", "WallNut", "30.0", 50, "000_common_plant_land"},
    {PlantType::P005PotatoMine, 5, "P005PotatoMine", "PotatoMine", "30.0", 25, "005_potato_mine"},
    {PlantType::P006SnowPea, 6, "P006SnowPea", "SnowPea", "7.5", 175, "000_common_plant_land"},
    {PlantType::P007Chomper, 7, "P007Chomper", "Chomper", "7.5", 150, "000_common_plant_land"},
    {PlantType::P008PeaShooterDouble, 8, "P008PeaShooterDouble", "PeaShooterDouble", "7.5", 200,
     "000_common_plant_land"},
    {PlantType::P009PuffShroom, 9, "P009PuffShroom", "PuffShroom", "7.5", 0, "000_common_plant_land"},
    {PlantType::P010SunShroom, 10, "P010SunShroom", "SunShroom", "7.5", 25, "000_common_plant_land"},
    {PlantType::P011FumeShroom, 11, "P011FumeShroom", "FumeShroom", "7.5", 75, "000_common_plant_land"},
    {PlantType::P012GraveBuster, 12, "P012GraveBuster", "GraveBuster", "7.5", 75, "012_grave_buster"},
    {PlantType::P013HypnoShroom, 13, "P013HypnoShroom", "HypnoShroom", "30.0", 75, "000_common_plant_land"},
    {PlantType::P014ScaredyShroom, 14, "P014ScaredyShroom", "ScaredyShroom", "7.5", 25,
     "000_common_plant_land"},
    {PlantType::P015IceShroom, 15, "P015IceShroom", "IceShroom", "50.0", 75, "000_common_plant_land"},
    {PlantType::P016DoomShroom, 16, "P016DoomShroom", "DoomShroom", "50.0", 125, "000_common_plant_land"},
    {PlantType::P017LilyPad, 17, "P017LilyPad", "LilyPad", "7.5", 25, "017_lily_pad"},
    {PlantType::P018Squash, 18, "P018Squash", "Squash", "30.0", 50, "000_common_plant_land"},
    {PlantType::P019ThreePeater, 19, "P019ThreePeater", "ThreePeater", "7.5", 325, "000_common_plant_land"},
    {PlantType::P020TangleKelp, 20, "P020TangleKelp", "TangleKelp", "30.0", 25, "020_tanglekelp"},
    {PlantType::P021Jalapeno, 21, "P021Jalapeno", "Jalapeno", "50.0", 125, "000_common_plant_land"},
    {PlantType::P022Caltrop, 22, "P022Caltrop", "Caltrop", "7.5", 100, "022_caltrop"},
    {PlantType::P023TorchWood, 23, "P023TorchWood", "TorchWood", "7.5", 175, "000_common_plant_land"},
    {PlantType::P024TallNut, 24, "P024TallNut", "TallNut", "30.0", 125, "000_common_plant_land"},
    {PlantType::P025SeaShroom, 25, "P025SeaShroom", "SeaShroom", "20.0", 0, "020_tanglekelp"},
    {PlantType::P026Plantern, 26, "P026Plantern", "Plantern", "30.0", 25, "000_common_plant_land"},
    {PlantType::P027Cactus, 27, "P027Cactus", "Cactus", "7.5", 200, "000_common_plant_land"},
    {PlantType::P028Blover, 28, "P028Blover", "Blover", "7.5", 100, "000_common_plant_land"},
    {PlantType::P029SplitPea, 29, "P029SplitPea", "SplitPea", "7.5", 125, "000_common_plant_land"},
    {PlantType::P030StarFruit, 30, "P030StarFruit", "StarFruit", "7.5", 125, "000_common_plant_land"},
    {PlantType::P031Pumpkin, 31, "P031Pumpkin", "Pumpkin", "30.0", 125, "031_Pumpkin"},
    {PlantType::P032MagnetShroom, 32, "P032MagnetShroom", "MagnetShroom", "7.5", 100,
     "000_common_plant_land"},
    {PlantType::P033CabbagePult, 33, "P033CabbagePult", "CabbagePult", "7.5", 100, "000_common_plant_land"},
    {PlantType::P034FlowerPot, 34, "P034FlowerPot", "FlowerPot", "7.5", 25, "034_flower_pot"},
    {PlantType::P035CornPult, 35, "P035CornPult", "CornPult", "7.5", 100, "000_common_plant_land"},
    {PlantType::P036CoffeeBean, 36, "P036CoffeeBean", "CoffeeBean", "7.5", 75, "036_coffee_bean"},
    {PlantType::P037Garlic, 37, "P037Garlic", "Garlic", "7.5", 50, "000_common_plant_land"},
    {PlantType::P038UmbrellaLeaf, 38, "P038UmbrellaLeaf", "UmbrellaLeaf", "7.5", 100,
     "000_common_plant_land"},
    {PlantType::P039MariGold, 39, "P039MariGold", "MariGold", "30.0", 50, "000_common_plant_land"},
    {PlantType::P040MelonPult, 40, "P040MelonPult", "MelonPult", "7.5", 300, "000_common_plant_land"},
    {PlantType::P041GatlingPea, 41, "P041GatlingPea", "GatlingPea", "50.0", 250, "000_common_purple"},
    {PlantType::P042TwinSunFlower, 42, "P042TwinSunFlower", "TwinSunFlower", "50.0", 150,
     "000_common_purple"},
    {PlantType::P043GloomShroom, 43, "P043GloomShroom", "GloomShroom", "50.0", 150, "000_common_purple"},
    {PlantType::P044Cattail, 44, "P044Cattail", "Cattail", "50.0", 225, "000_common_purple"},
    {PlantType::P045WinterMelon, 45, "P045WinterMelon", "WinterMelon", "50.0", 200, "000_common_purple"},
    {PlantType::P046GoldMagnet, 46, "P046GoldMagnet", "GoldMagnet", "50.0", 50, "000_common_purple"},
    {PlantType::P047SpikeRock, 47, "P047SpikeRock", "SpikeRock", "50.0", 125, "000_common_purple"},
    {PlantType::P048CobCannon, 48, "P048CobCannon", "CobCannon", "50.0", 500, "048_cob_cannon"},
    {PlantType::P049PeaShooterDoubleReverse, 49, "P049PeaShooterDoubleReverse", "PeaShooterDoubleReverse",
     "7.5", 50, "000_common_plant_land"},
    {PlantType::P050Sunbean, 50, "P050Sunbean", "Sunbean", "15", 50, "052_sun_bean"},
    {PlantType::P051Mango, 51, "P051Mango", "Mango", "25", 100, "000_common_plant_land"},
    {PlantType::P052Cranberry, 52, "P052Cranberry", "Cranberry", "7.5", 175, "000_common_plant_land"},
    {PlantType::P053Lava, 53, "P053Lava", "Lava", "50", 50, "000_common_plant_land"},
    {PlantType::P054Coriander, 54, "P054Coriander", "Coriander", "25", 150, "000_common_plant_land"},
    {PlantType::P055Grass, 55, "P055Grass", "Grass", "50", 50, "055_grass"},
    {PlantType::P056mint, 56, "P056mint", "Mint", "45", 25, "056_mint"},
    {PlantType::P057PassionFruit, 57, "P057PassionFruit", "PassionFruit", "7.5", 275,
     "000_common_plant_land"},
    {PlantType::P058Litch, 58, "P058Litch", "Litch", "25", 100, "000_common_plant_land"},
    {PlantType::P060GoldGloom, 59, "P060GoldGloom", "GoldBloom", "75", 25, "000_common_plant_land"},
    {PlantType::P061BonkChoy, 60, "P061BonkChoy", "BonkChoy", "7.5", 175, "000_common_plant_land"},
    {PlantType::P062BraveMushroom, 61, "P062BraveMushroom", "BraveMushroom", "25", 125,
     "000_common_plant_land"},
    {PlantType::P066Banana, 62, "P066Banana", "Banana", "45", 400, "000_common_plant_land"},
    {PlantType::P063SnowQueenPea, 63, "P063SnowQueenPea", "SnowQueenPea", "50", 175, "000_common_purple"},
    {PlantType::P064SnowFumeShroom, 64, "P064SnowFumeShroom", "SnowFumeShroom", "50", 100,
     "000_common_purple"},
    {PlantType::P065SuperChomper, 65, "P065SuperChomper", "SuperChomper", "50", 150, "000_common_purple"},
    {PlantType::P999Imitater, 999, "P999Imitater", "Imitater", "50.0", 0, "999_imitater"},
    {PlantType::P1000Sprout, 1000, "P1000Sprout", "Sprout", "7.5", 50, "000_common_plant_land"},
    {PlantType::P1001WallNutBowling, 1001, "P1001WallNutBowling", "WallNutBowling", "7.5", 50,
     "000_common_plant_land"},
    {PlantType::P1002WallNutBowlingBomb, 1002, "P1002WallNutBowlingBomb", "WallNutBowlingBomb", "7.5", 50,
     "000_common_plant_land"},
    {PlantType::P1003WallNutBowlingBig, 1003, "P1003WallNutBowlingBig", "WallNutBowlingBig", "7.5", 50,
     "000_common_plant_land"},
};

// There are no columns for cooling time or planting condition: the test expects the same cooling
// time on each zombie row and checks no condition.
struct ZombieRow {
    ZombieType kind;
    // Departs from the name's digits more often than for plants: Z029Armored is 28,
    // Z028AngryGargantuar is 29 and Z026Zombieboss is 30.
    int number;
    std::string_view kind_name;
    // Listed in full because it cannot be derived from the kind: Z017Balloon has "ZombieBallon"
    // and Z033SpiderImp has "ZombieSpiderImp2". The almanac test uses the first of these spellings
    // as a key.
    std::string_view zombie_name;
    int sun_cost;
    // The lane kinds the zombie is marked for. The spawn lists per lane kind rest on this value,
    // so changing one here also moves the sizes expected in the kind list tests.
    ZombieRowType row_type;
};

// Z026 begins two names, Z026ConePainter and Z026Zombieboss, so the digits alone do not identify a
// zombie. That is why the exceptions below are keyed by the whole name.
const ZombieRow kZombies[] = {
    {ZombieType::Z001Norm, 1, "Z001Norm", "ZombieNorm", 50, ZombieRowType::Both},
    {ZombieType::Z002Flag, 2, "Z002Flag", "ZombieFlag", 50, ZombieRowType::Both},
    {ZombieType::Z003Cone, 3, "Z003Cone", "ZombieCone", 75, ZombieRowType::Both},
    {ZombieType::Z004PoleVaulter, 4, "Z004PoleVaulter", "ZombiePoleVaulter", 75, ZombieRowType::Land},
    {ZombieType::Z005Bucket, 5, "Z005Bucket", "ZombieBucket", 125, ZombieRowType::Both},
    {ZombieType::Z006Paper, 6, "Z006Paper", "ZombiePaper", 125, ZombieRowType::Land},
    {ZombieType::Z007ScreenDoor, 7, "Z007ScreenDoor", "ZombieScreenDoor", 125, ZombieRowType::Land},
    {ZombieType::Z008Football, 8, "Z008Football", "ZombieFootball", 175, ZombieRowType::Land},
    {ZombieType::Z009Tivvet, 9, "Z009Tivvet", "ZombieTivvet", 300, ZombieRowType::Land},
    {ZombieType::Z010Dancer, 10, "Z010Dancer", "ZombieDancer", 50, ZombieRowType::Land},
    {ZombieType::Z011Duckytube, 11, "Z011Duckytube", "ZombieDuckytube", 50, ZombieRowType::Both},
    {ZombieType::Z012Snorkle, 12, "Z012Snorkle", "ZombieSnorkle", 75, ZombieRowType::Pool},
    {ZombieType::Z013Glissor, 13, "Z013Glissor", "ZombieGlissor", 200, ZombieRowType::Land},
    {ZombieType::Z014Bobsled, 14, "Z014Bobsled", "ZombieBobsled", 200, ZombieRowType::Land},
    {ZombieType::Z015Dolphinrider, 15, "Z015Dolphinrider", "ZombieDolphinrider", 100, ZombieRowType::Pool},
    {ZombieType::Z016Jackbox, 16, "Z016Jackbox", "ZombieJackbox", 75, ZombieRowType::Land},
    {ZombieType::Z017Balloon, 17, "Z017Balloon", "ZombieBallon", 75, ZombieRowType::Both},
    {ZombieType::Z018Digger, 18, "Z018Digger", "ZombieDigger", 125, ZombieRowType::Land},
    {ZombieType::Z019Pogo, 19, "Z019Pogo", "ZombiePogo", 125, ZombieRowType::Land},
    {ZombieType::Z020Yeti, 20, "Z020Yeti", "ZombieYeti", 100, ZombieRowType::Land},
    {ZombieType::Z021Bungi, 21, "Z021Bungi", "ZombieBungi", 125, ZombieRowType::Both},
    {ZombieType::Z022Ladder, 22, "Z022Ladder", "ZombieLadder", 150, ZombieRowType::Land},
    {ZombieType::Z023Catapult, 23, "Z023Catapult", "ZombieCatapult", 100, ZombieRowType::Land},
    {ZombieType::Z024Gargantuar, 24, "Z024Gargantuar", "ZombieGargantuar", 300, ZombieRowType::Land},
    {ZombieType::Z025Imp, 25, "Z025Imp", "ZombieImp", 50, ZombieRowType::Land},
    {ZombieType::Z026ConePainter, 26, "Z026ConePainter", "ZombieConePainter", 75, ZombieRowType::Both},
    {ZombieType::Z027BucketPainter, 27, "Z027BucketPainter", "ZombieBucketPainter", 125, ZombieRowType::Both},
    {ZombieType::Z029Armored, 28, "Z029Armored", "ZombieArmored", 175, ZombieRowType::Land},
    {ZombieType::Z028AngryGargantuar, 29, "Z028AngryGargantuar", "ZombieAngryGargantuar", 400,
     ZombieRowType::Land},
    {ZombieType::Z026Zombieboss, 30, "Z026Zombieboss", "ZombieBoss", 50, ZombieRowType::Land},
    {ZombieType::Z030Gourmet, 31, "Z030Gourmet", "ZombieGourmet", 100, ZombieRowType::Land},
    {ZombieType::Z032VacuumSweeper, 32, "Z032VacuumSweeper", "ZombieVacuumSweeper", 75, ZombieRowType::Land},
    {ZombieType::Z033SpiderImp, 33, "Z033SpiderImp", "ZombieSpiderImp2", 200, ZombieRowType::Land},
    {ZombieType::Z035ArmyGargantuar, 34, "Z035ArmyGargantuar", "ZombieArmyGargantuar", 525,
     ZombieRowType::Land},
    {ZombieType::Z036Trashcan, 35, "Z036Trashcan", "ZombieTrashcan", 75, ZombieRowType::Land},
    {ZombieType::Z037BlackFootball, 36, "Z037BlackFootball", "ZombieBlackFootball", 250, ZombieRowType::Land},
    {ZombieType::Z038Brick, 37, "Z038Brick", "ZombieBrick", 50, ZombieRowType::Land},
    {ZombieType::Z039WaterPot, 38, "Z039WaterPot", "ZombieWaterPot", 125, ZombieRowType::Land},
    {ZombieType::Z040GigaImp, 39, "Z040GigaImp", "ZombieGigaImp", 50, ZombieRowType::Land},
    {ZombieType::Z1001BobsledSingle, 1001, "Z1001BobsledSingle", "ZombieBobsledSingle", 50,
     ZombieRowType::Land},
    {ZombieType::Z1002SpiderImp, 1002, "Z1002SpiderImp", "ZombieSpiderImp", 100, ZombieRowType::Land},
};

// Each entry replaces the derived path completely. For P009PuffShroom the rule would give
// plant_009_puff_shroom, while the registry has plant_009_puff. The number can differ as well:
// P057PassionFruit uses plant_056. The keys compare by content, so the string views from the
// tables find them.
const std::map<std::string_view, std::string_view> kScenePathExceptions = {
    {"P009PuffShroom", "scenes/character/plant/plant_009_puff"},
    {"P020TangleKelp", "scenes/character/plant/plant_020_tanglekelp"},
    {"P056mint", "scenes/character/plant/plant_053_mint"},
    {"P057PassionFruit", "scenes/character/plant/plant_056_passion_fruit"},
    {"P061BonkChoy", "scenes/character/plant/plant_061_bonkchoy"},
    {"P1002WallNutBowlingBomb", "scenes/character/plant/plant_1002_wall_nut_bowling"},
    {"P1003WallNutBowlingBig", "scenes/character/plant/plant_1003_wall_nut_bowling"},
    {"Z007ScreenDoor", "scenes/character/zombie/zombie_007_screendoor"},
    {"Z026ConePainter", "scenes/character/zombie/zombie_026_conepainter"},
    {"Z027BucketPainter", "scenes/character/zombie/zombie_027_bucketpainter"},
    {"Z028AngryGargantuar", "scenes/character/zombie/zombie_028_angry_gargantuar2"},
    {"Z026Zombieboss", "scenes/character/zombie/zombie_026_boss"},
    {"Z030Gourmet", "scenes/character/zombie/zombie_030_gourmet_zombie"},
    {"Z033SpiderImp", "scenes/character/zombie/zombie_1000_spider_imp_2"},
    {"Z038Brick", "scenes/character/zombie/zombie_036_brick_zombie"},
    {"Z039WaterPot", "scenes/character/zombie/zombie_039_water_pot_zombie"},
    {"Z040GigaImp", "scenes/character/zombie/zombie_028_giga_imp"},
    {"Z1001BobsledSingle", "scenes/character/zombie/zombie_1001_bobsled_signle"},
    {"Z1002SpiderImp", "scenes/character/zombie/zombie_034_spider_imp"},
};

// "P002SunFlower" -> "scenes/character/plant/plant_002_sun_flower".
std::string expected_scene(std::string_view kind_name, std::string_view family) {
    // Looked up before anything is derived, so a listed kind does not go through the rule at all,
    // and family is then not used.
    if (auto it = kScenePathExceptions.find(kind_name); it != kScenePathExceptions.end())
        return std::string(it->second);
    // Starts after the prefix letter, P or Z, which does not appear in the path.
    size_t i = 1;
    std::string number;
    // The digits are copied as text and not converted, which keeps leading zeros: "002" stays
    // "002", and the four digits of "1001" need no special case.
    while (i < kind_name.size() && std::isdigit(static_cast<unsigned char>(kind_name[i])))
        number += kind_name[i++];
    std::string rest;
    for (size_t j = i; j < kind_name.size(); ++j) {
        const char c = kind_name[j];
        // The test j > i keeps the first letter from getting an underscore, since the return
        // statement already puts one after the number. "SunFlower" becomes "sun_flower": S at j ==
        // i gets none, F gets one. The cast is needed because std::isupper is undefined for
        // negative char values.
        if (std::isupper(static_cast<unsigned char>(c)) && j > i)
            rest += '_';
        rest += char(std::tolower(static_cast<unsigned char>(c)));
    }
    return "scenes/character/" + std::string(family) + "/" + std::string(family) + "_" + number + "_" + rest;
}

TEST(CharacterRegistry, EveryPlantRowMatchesTheTable) {
    // An assertion, not an expectation: the loop indexes the registry's table by the position in
    // this one, so with unequal sizes it could run past the end. It also catches a kind added on
    // one side only.
    ASSERT_EQ(std::size(kPlants), CharacterRegistry::PlantInfo.size());
    CharacterRegistry registry;
    for (size_t i = 0; i < std::size(kPlants); ++i) {
        const PlantRow& want = kPlants[i];
        SCOPED_TRACE(want.kind_name);
        // Guards the numbers stored in files: moving an enumerator so that its value shifts fails
        // here even if both tables still agree on order.
        EXPECT_EQ(int(want.kind), want.number);
        const PlantInfoRow& row = registry.get_plant_info(want.kind);
        // Compares addresses, so the lookup has to return the table's own row, not a copy, and
        // find it at index i. A lookup that landed on a neighbouring row would fail here before
        // its fields are compared.
        EXPECT_EQ(&row, &CharacterRegistry::PlantInfo[i]) << "rows are in declaration order";
        EXPECT_EQ(row.kind, want.kind);
        EXPECT_EQ(row.plant_name, want.plant_name);
        EXPECT_EQ(row.cool_time.text, want.cool_time);
        // The seconds are checked against the number parsed from the expected text, so text and
        // number cannot drift apart: "7.5" must go with 7.5, and "15" with 15.0.
        EXPECT_DOUBLE_EQ(row.cool_time.seconds, std::stod(std::string(want.cool_time)));
        EXPECT_EQ(row.sun_cost, want.sun_cost);
        // Compares the path text without building the scene, so this test does not show that a
        // scene exists under that path.
        EXPECT_EQ(row.plant_scenes.path(), expected_scene(want.kind_name, "plant"));
        EXPECT_EQ(row.plant_condition_resource, want.condition);
        // Shifted by one because the list begins with Null, which has no table row: at i = 0 the
        // first plant is expected at index 1.
        EXPECT_EQ(kAllPlantTypes[i + 1], want.kind) << "kAllPlantTypes lists Null, then the table's order";
    }
}

// Follows the plant test step for step, with the lane kind in place of the planting condition.
TEST(CharacterRegistry, EveryZombieRowMatchesTheTable) {
    ASSERT_EQ(std::size(kZombies), CharacterRegistry::ZombieInfo.size());
    CharacterRegistry registry;
    for (size_t i = 0; i < std::size(kZombies); ++i) {
        const ZombieRow& want = kZombies[i];
        SCOPED_TRACE(want.kind_name);
        EXPECT_EQ(int(want.kind), want.number);
        const ZombieInfoRow& row = registry.get_zombie_info(want.kind);
        EXPECT_EQ(&row, &CharacterRegistry::ZombieInfo[i]);
        EXPECT_EQ(row.zombie_name, want.zombie_name);
        // Zombies have no cooling time of their own, so the same 0.0 seconds and "0.0" text are
        // expected on each row.
        EXPECT_EQ(row.cool_time.seconds, 0.0);
        EXPECT_EQ(row.cool_time.text, "0.0");
        EXPECT_EQ(row.sun_cost, want.sun_cost);
        EXPECT_EQ(row.zombie_scenes.path(), expected_scene(want.kind_name, "zombie"));
        EXPECT_EQ(row.zombie_row_type, want.row_type);
        EXPECT_EQ(kAllZombieTypes[i + 1], want.kind);
    }
}

TEST(CharacterRegistry, UpgradeTable) {
    // The first of each pair is the upgrade, the second the plant it needs. P011FumeShroom is
    // needed by two upgrades, so the relation cannot be turned round into a single answer. The
    // kinds are the ten with the "000_common_purple" condition plus P048CobCannon, which has its
    // own.
    const std::pair<PlantType, PlantType> want[] = {
        {PlantType::P041GatlingPea, PlantType::P008PeaShooterDouble},
        {PlantType::P042TwinSunFlower, PlantType::P002SunFlower},
        {PlantType::P043GloomShroom, PlantType::P011FumeShroom},
        {PlantType::P044Cattail, PlantType::P017LilyPad},
        {PlantType::P045WinterMelon, PlantType::P040MelonPult},
        {PlantType::P046GoldMagnet, PlantType::P032MagnetShroom},
        {PlantType::P047SpikeRock, PlantType::P022Caltrop},
        {PlantType::P048CobCannon, PlantType::P035CornPult},
        {PlantType::P063SnowQueenPea, PlantType::P006SnowPea},
        {PlantType::P064SnowFumeShroom, PlantType::P011FumeShroom},
        {PlantType::P065SuperChomper, PlantType::P007Chomper},
    };
    ASSERT_EQ(std::size(want), CharacterRegistry::AllPrePlantPurple.size());
    for (size_t i = 0; i < std::size(want); ++i) {
        // Checks the stored order, and the next line checks the lookup by kind. A table that was
        // merely reordered would fail here and still pass there.
        EXPECT_EQ(CharacterRegistry::AllPrePlantPurple[i].upgrade, want[i].first);
        EXPECT_EQ(CharacterRegistry::get_pre_plant_purple(want[i].first), want[i].second);
    }
    // The lookup goes one way: P008PeaShooterDouble is needed by an upgrade but is not one itself,
    // so the answer is Null.
    EXPECT_EQ(CharacterRegistry::get_pre_plant_purple(PlantType::P008PeaShooterDouble), PlantType::Null);
}

// The kinds whose rules shared code asks about; every other kind has none.
TEST(CharacterRegistry, KindRules) {
    using R = PlantRule;
    // A kind with several rules has them joined with |, as P018Squash with three. A plant absent
    // from this map is expected to have none, so giving a plant its first rule means adding it
    // here.
    const std::map<PlantType, PlantRule> plants = {
        {PlantType::P005PotatoMine, R::SpringsUnderGargantuar},
        {PlantType::P018Squash, R::KeepsBodyWhenCrushed | R::OutlivesCrushing | R::TakesNoBites},
        {PlantType::P022Caltrop, R::KeepsBodyWhenCrushed},
        {PlantType::P047SpikeRock, R::KeepsBodyWhenCrushed},
        {PlantType::P048CobCannon, R::CoversTwoCells},
        {PlantType::P054Coriander, R::RepelsFleeingZombies | R::HypnotisesGourmet},
        {PlantType::P055Grass, R::LooksForPlants},
    };
    // Walks the registry's table and not the map, so a rule set by mistake on an unlisted plant is
    // found too.
    for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
        const auto want = plants.find(row.kind);
        // The whole set of flags is compared, so an extra flag fails just as a lacking one does.
        // Converting to uint32_t makes a mismatch print as plain numbers.
        EXPECT_EQ(uint32_t(row.rules), uint32_t(want == plants.end() ? R::None : want->second))
            << row.plant_name;
    }
    const std::map<ZombieType, ZombieRule> zombies = {
        {ZombieType::Z013Glissor, ZombieRule::FreezesUnhurt | ZombieRule::OutlivesSquash},
        {ZombieType::Z021Bungi, ZombieRule::PlacedOnAnyCell | ZombieRule::StaysInLaneInGarage},
        {ZombieType::Z023Catapult, ZombieRule::OutlivesSquash},
        {ZombieType::Z024Gargantuar, ZombieRule::OutlivesSquash},
        {ZombieType::Z028AngryGargantuar, ZombieRule::OutlivesSquash},
        {ZombieType::Z026Zombieboss, ZombieRule::IgnoresButterAndMowers},
        {ZombieType::Z030Gourmet, ZombieRule::CrushesLikeGourmet | ZombieRule::LikesCoriander},
        {ZombieType::Z033SpiderImp,
         ZombieRule::PlacedOnAnyCell | ZombieRule::Headless | ZombieRule::StaysInLaneInGarage},
    };
    for (const ZombieInfoRow& row : CharacterRegistry::ZombieInfo) {
        const auto want = zombies.find(row.kind);
        EXPECT_EQ(uint32_t(row.rules), uint32_t(want == zombies.end() ? ZombieRule::None : want->second))
            << row.zombie_name;
    }
    // Null has no row to carry rules, so the question is answered with false. The next line asks
    // about the same rule for P018Squash, which has it, to show that the false is not the answer
    // for everything.
    EXPECT_FALSE(CharacterRegistry::plant_has_rule(PlantType::Null, R::OutlivesCrushing));
    EXPECT_TRUE(CharacterRegistry::plant_has_rule(PlantType::P018Squash, R::OutlivesCrushing));
}

TEST(CharacterRegistry, NullLookupsWarnAndGiveAnEmptyRowThatBuildsNothing) {
    CharacterRegistry registry;
    test::LogCapture log;
    // Lookups return references, so Null cannot be answered with a null pointer. The caller gets
    // an empty row instead: no name, a cost of 0 and an empty scene.
    const PlantInfoRow& plant = registry.get_plant_info(PlantType::Null);
    const ZombieInfoRow& zombie = registry.get_zombie_info(ZombieType::Null);
    // The two lines are compared whole, spacing included, and in the order of the calls. The exact
    // comparison also means that neither lookup may log anything more.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"warning:获取空植物信息", "warning: 获取空僵尸信息"}));
    EXPECT_TRUE(plant.plant_name.empty());
    EXPECT_EQ(plant.sun_cost, 0);
    EXPECT_TRUE(plant.plant_scenes.is_empty());
    EXPECT_TRUE(zombie.zombie_name.empty());
    EXPECT_TRUE(zombie.zombie_scenes.is_empty());

    // Drops the two warnings from the lookups so that the lines logged below stand alone.
    log.clear();
    // Building from an empty scene returns null and logs an error, one for each of the two calls.
    // Code that looks up a Null kind can thus go on to this step, but must check the pointer it
    // gets.
    EXPECT_EQ(plant.plant_scenes.instantiate(), nullptr);
    EXPECT_EQ(zombie.zombie_scenes.instantiate(), nullptr);
    EXPECT_EQ(log.error_count(), 2);
}

TEST(CharacterRegistry, KindNumbersFromFiles) {
    struct Case {
        int64_t number;
        // An empty optional means that no kind has the number. That differs from PlantType::Null,
        // which is a valid answer for the number 0.
        std::optional<PlantType> plant;
        std::optional<ZombieType> zombie;
    };
    // One number is read separately as a plant and as a zombie: 28 is P028Blover and also
    // Z029Armored. The enum's value decides, not the digits in a name, so 66 finds nothing
    // although P066Banana exists; that plant is 62. The last entry, 2 to the power of 40, has
    // zeros in its low 32 bits, so cutting it to 32 bits before the check would turn it into Null.
    const Case cases[] = {
        {0, PlantType::Null, ZombieType::Null},
        {28, PlantType::P028Blover, ZombieType::Z029Armored},
        {29, PlantType::P029SplitPea, ZombieType::Z028AngryGargantuar},
        {30, PlantType::P030StarFruit, ZombieType::Z026Zombieboss},
        {39, PlantType::P039MariGold, ZombieType::Z040GigaImp},
        {40, PlantType::P040MelonPult, std::nullopt},
        {59, PlantType::P060GoldGloom, std::nullopt},
        {62, PlantType::P066Banana, std::nullopt},
        {66, std::nullopt, std::nullopt},
        {999, PlantType::P999Imitater, std::nullopt},
        {1002, PlantType::P1002WallNutBowlingBomb, ZombieType::Z1002SpiderImp},
        {1003, PlantType::P1003WallNutBowlingBig, std::nullopt},
        {-1, std::nullopt, std::nullopt},
        {int64_t(1) << 40, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // A fresh capture for each case, so the count below covers this number's two lookups and
        // no earlier ones.
        test::LogCapture log;
        EXPECT_EQ(CharacterRegistry::plant_type_from_number(c.number, "levels/a.json"), c.plant);
        EXPECT_EQ(CharacterRegistry::zombie_type_from_number(c.number, "levels/a.json"), c.zombie);
        // Counts the lookups expected to fail, each of which logs one warning: 0 gives none, 40
        // gives one and 66 gives two. The ! tests whether the optional is empty, so a stored Null
        // counts as accepted.
        const int refused = int(!c.plant) + int(!c.zombie);
        ASSERT_EQ(log.lines().size(), size_t(refused));
        for (const std::string& line : log.lines()) {
            // Checks just the beginning of the line: the file name passed to the lookup and the
            // number as read, so that a bad value can be traced to its file. The wording after the
            // number may change freely.
            EXPECT_TRUE(line.starts_with("warning: levels/a.json: " + std::to_string(c.number))) << line;
        }
    }
}

}  // namespace
}  // namespace lk::game
