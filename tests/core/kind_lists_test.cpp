/*
 * Checks what GlobalReadData derives from the registry and what it reads from disk. The first
 * fixture builds the zombie lists per lane kind and the list of plants a vase may hold, then
 * compares members, sizes and order. The second points the resource roots at a temporary folder
 * and feeds the almanac loader missing, broken and partly valid files in turn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/io/paths.h"
#include "game/core/character_registry.h"
#include "game/core/global_read_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace lk::game {
namespace {

template <class List, class T>
bool has(const List& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

class KindListsTest : public ::testing::Test {
  protected:
    // The lists are filled by explicit calls; here the fixture makes them, since no start-up code
    // runs.
    void SetUp() override {
        data.update_whitelist_refresh_zombie_types_with_zombie_row_type();
        data.update_whitelist_plant_types_with_pot();
    }

    const std::vector<ZombieType>& lane(ZombieRowType row_type) const {
        // The enum value serves directly as the index, so the container's order must follow
        // ZombieRowType.
        return data.whitelist_refresh_zombie_types_with_zombie_row_type[size_t(row_type)];
    }

    // Must stay above data, which is built from a reference to it: members are constructed in
    // declaration order and destroyed in reverse.
    CharacterRegistry registry;
    GlobalReadData data{registry};
};

TEST_F(KindListsTest, SpawnableZombiesPerLaneKind) {
    // The two Pool kinds plus seven marked Both. Z002Flag and Z011Duckytube are marked Both in the
    // kinds table too, yet are kept out.
    EXPECT_EQ(lane(ZombieRowType::Pool),
              (std::vector<ZombieType>{ZombieType::Z001Norm, ZombieType::Z003Cone, ZombieType::Z005Bucket,
                                       ZombieType::Z012Snorkle, ZombieType::Z015Dolphinrider,
                                       ZombieType::Z017Balloon, ZombieType::Z021Bungi,
                                       ZombieType::Z026ConePainter, ZombieType::Z027BucketPainter}));
    EXPECT_EQ(lane(ZombieRowType::Land).size(), 31u);
    // Both is the union of the lanes: the 31 land kinds plus the two pool-only kinds below make
    // 33.
    EXPECT_EQ(lane(ZombieRowType::Both).size(), 33u);

    for (ZombieType pool_only : {ZombieType::Z012Snorkle, ZombieType::Z015Dolphinrider}) {
        EXPECT_TRUE(has(lane(ZombieRowType::Both), pool_only));
        EXPECT_FALSE(has(lane(ZombieRowType::Land), pool_only));
    }
    EXPECT_TRUE(has(lane(ZombieRowType::Both), ZombieType::Z004PoleVaulter));
    for (ZombieRowType row_type : {ZombieRowType::Land, ZombieRowType::Pool, ZombieRowType::Both}) {
        for (ZombieType banned : GlobalReadData::blacklist_refresh_zombie_types)
            EXPECT_FALSE(has(lane(row_type), banned)) << int(banned);
        EXPECT_TRUE(std::is_sorted(lane(row_type).begin(), lane(row_type).end(),
                                   [](ZombieType a, ZombieType b) {
                                       // Order means position in kAllZombieTypes, not the digits
                                       // in the name: Z029Armored stands before
                                       // Z028AngryGargantuar.
                                       return std::find(kAllZombieTypes.begin(), kAllZombieTypes.end(), a) <
                                              std::find(kAllZombieTypes.begin(), kAllZombieTypes.end(), b);
                                   }))
            << "declaration order";
        EXPECT_EQ(data.get_whitelist_refresh_zombie_types_on_zombie_row_type(row_type), lane(row_type));
    }
}

TEST_F(KindListsTest, PlantsAVaseMayHold) {
    const auto& pot = data.whitelist_plant_types_with_pot;
    // The table's 70 plants less the coffee bean, the imitater and the sprout; Null is no table
    // row and is absent as well.
    EXPECT_EQ(pot.size(), 67u);
    for (PlantType nut : {PlantType::P1001WallNutBowling, PlantType::P1002WallNutBowlingBomb,
                          PlantType::P1003WallNutBowlingBig})
        EXPECT_TRUE(has(pot, nut));
    for (PlantType never :
         {PlantType::Null, PlantType::P036CoffeeBean, PlantType::P999Imitater, PlantType::P1000Sprout})
        EXPECT_FALSE(has(pot, never));
    EXPECT_EQ(pot.front(), PlantType::P001PeaShooterSingle);
    // P061BonkChoy is the 60th plant, index 59, and moves down to 58 because the coffee bean
    // before it is dropped.
    EXPECT_EQ(pot[58], PlantType::P061BonkChoy) << "declaration order, coffee bean left out";
}

class AlmanacTest : public test::TempFolderTest {
  protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        set_resource_roots_override({root_});
    }
    void TearDown() override {
        // The override outlives a single test, so it is reset before the folder goes; otherwise
        // later tests would look for resources there.
        set_resource_roots_override({});
        TempFolderTest::TearDown();
    }
    void write(const std::string& text) {
        std::filesystem::create_directories(root_ / "data");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the next load. Each write replaces the earlier content.
        std::ofstream(root_ / GlobalReadData::PATH_DATA_ALMANAC) << text;
    }

    CharacterRegistry registry;
    GlobalReadData data{registry};
};

// Two of the five entries are good. Nonesuch matches no kind, WallNut has an unknown background
// and ZombieBoss lacks its 描述. Keys are the registry's names, hence the spelling ZombieBallon.
const char* kAlmanac = R"({
  "Plant": {
    "SunFlower": {"背景": "Day", "名字": "向日葵", "描述": "d", "参数": {"花费": "50", "冷却": "快", "A": "1"},
                  "简介": "i"},
    "Nonesuch": {"背景": "Day", "名字": "n", "描述": "d", "参数": {}, "简介": "i"},
    "WallNut": {"背景": "Moon", "名字": "n", "描述": "d", "参数": {}, "简介": "i"}
  },
  "Zombie": {
    "ZombieBallon": {"背景": "Pool", "名字": "n", "描述": "d", "参数": {"速度": "快"}, "提示": "h", "简介": "i"},
    "ZombieBoss": {"背景": "Roof", "名字": "n", "参数": {}, "简介": "i"}
  }
})";

TEST_F(AlmanacTest, LoadsOnRequestAndRetriesWhileTheFileIsUnusable) {
    test::LogCapture log;
    data.ensure_almanac_loaded();
    EXPECT_TRUE(data.data_almanac.empty()) << "missing";
    write("{\"Plant\": ");
    data.ensure_almanac_loaded();
    EXPECT_TRUE(data.data_almanac.empty()) << "not JSON";
    write("[]");
    data.ensure_almanac_loaded();
    EXPECT_TRUE(data.data_almanac.empty()) << "not an object";
    // A failed load is not remembered as done, so each of the three calls reads again and logs one
    // error.
    EXPECT_EQ(log.error_count(), 3);

    write(kAlmanac);
    log.clear();
    data.ensure_almanac_loaded();
    ASSERT_EQ(data.data_almanac.Plant.size(), 1u);
    const AlmanacEntry& sun_flower = data.data_almanac.Plant.at("SunFlower");
    EXPECT_EQ(sun_flower.name, "向日葵");
    EXPECT_EQ(sun_flower.hint, "");
    // "A" comes last as in the file; a sorted map would put it first.
    EXPECT_EQ(sun_flower.parameters,
              (std::vector<std::pair<std::string, std::string>>{{"花费", "50"}, {"冷却", "快"}, {"A", "1"}}))
        << "the file's order";
    ASSERT_EQ(data.data_almanac.Zombie.size(), 1u);
    EXPECT_EQ(data.data_almanac.Zombie.at("ZombieBallon").hint, "h");
    // An unknown name is a warning, while a bad or missing field is an error. Either way just that
    // entry is dropped.
    EXPECT_TRUE(log.has(LogLevel::Warning, "data/almanac_data.json: Plant: Nonesuch: no kind has this name"));
    EXPECT_TRUE(log.has(LogLevel::Error, "data/almanac_data.json: Plant: WallNut: 背景: \"Moon\""));
    EXPECT_TRUE(
        log.has(LogLevel::Error, "data/almanac_data.json: Zombie: ZombieBoss: 描述: expected a text"));

    // After one good load the file is not read again, so emptying it changes nothing.
    write("{}");
    data.ensure_almanac_loaded();
    EXPECT_EQ(data.data_almanac.Plant.size(), 1u) << "kept once loaded";
}

}  // namespace
}  // namespace lk::game
