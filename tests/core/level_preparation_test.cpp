/*
 * Checks how a level record parsed from JSON is changed by its preparation step, init_para, and
 * how the record builds its save name from the chosen place. Most cases sit in one table: the JSON
 * is parsed into a fresh record, log capture starts, init_para runs, then the fields and the
 * printed lines are compared with the case. Two further tests run init_para twice on one record,
 * because a repeated preparation must leave the same fields. Expected zombie weights come from the
 * game's own lane tables, so these tests need the services the fixture starts, while the save name
 * test runs without them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/global.h"
#include "level_fixture.h"

namespace lk::game {
namespace {

using Z = ZombieType;
using P = PlantType;
using Counts = LevelDataFields::ZombieCounts;
using Lanes = ZombieRowType;

class LevelPreparationTest : public LevelServicesTest {
  protected:
    // Gives a reference into the global data, not a copy, indexed by the lane type's numeric
    // value. It goes through the singleton, so call it from a test body, after SetUp has started
    // the services.
    const std::vector<ZombieType>& whitelist(Lanes lanes) const {
        return Global::singleton()
            ->global_read_data()
            .whitelist_refresh_zombie_types_with_zombie_row_type[size_t(lanes)];
    }
    // Builds the map expected when a lane side has no candidates of its own: each whitelisted kind
    // with weight 1. A kind listed twice would still give one entry of weight 1, since the loop
    // assigns and does not add.
    Counts at_weight_one(Lanes lanes) const {
        Counts counts;
        for (Z kind : whitelist(lanes))
            counts[kind] = 1;
        return counts;
    }
};

// Whether `lines` holds each of `want` in this order (other lines may come between).
bool in_order(const std::vector<std::string>& lines, const std::vector<std::string>& want) {
    // Index of the first wanted line not yet found. With want {A, B}, the lines {A, X, B} move it
    // 0, 1, 1, 2 and pass; {B, A} leaves it at 1 and fails. An empty want passes at once.
    size_t next = 0;
    for (const std::string& line : lines) {
        // The bound is tested first, so want is not read past its end once everything is found.
        // One printed line can satisfy only one entry, so a text wanted twice must be printed
        // twice.
        if (next < want.size() && line == want[next])
            ++next;
    }
    return next == want.size();
}

TEST_F(LevelPreparationTest, EdgeCases) {
    struct Case {
        const char* name;
        std::string_view json;
        // A std::function and not a plain function pointer, because one case captures the fixture
        // to call at_weight_one.
        std::function<void(const ResourceLevelData&)> check;
        std::vector<std::string> lines;        // printed, in this order
        std::vector<std::string> not_printed;  // parts of lines that must not appear
    };
    // Wanted lines are compared whole, so the "warning: " prefix is part of the text. The cases
    // that must not print it search for a fragment without the prefix.
    const std::string no_choice = "warning: 当前卡槽模式无法选卡, 已修改选卡为false";
    // Each case gets its own record, so the order of the entries does not matter. An empty lines
    // list asks for nothing, and an empty not_printed list forbids nothing.
    const Case cases[] = {
        {"a coin bank loses card choice with the warning",
         R"({"card_mode": 3})",
         [](const ResourceLevelData& l) {
             EXPECT_FALSE(l.can_choosed_card);
             // Falling sun stays on here, unlike in the conveyor belt case, where it goes off
             // together with card choice.
             EXPECT_TRUE(l.is_day_sun);
         },
         {no_choice},
         {}},
        {"no bank loses card choice with the warning",
         R"({"card_mode": 0})",
         [](const ResourceLevelData& l) { EXPECT_FALSE(l.can_choosed_card); },
         {no_choice},
         {}},
        {"a conveyor belt loses card choice silently and its falling sun",
         R"({"card_mode": 2, "all_card_plant_type_probability": {"1001": 1}})",
         [](const ResourceLevelData& l) { EXPECT_FALSE(l.can_choosed_card || l.is_day_sun); },
         {},
         {"当前卡槽模式无法选卡"}},
        {"the two-player banks keep card choice",
         R"({"card_mode": 4})",
         [](const ResourceLevelData& l) { EXPECT_TRUE(l.can_choosed_card); },
         {},
         {"当前卡槽模式无法选卡"}},
        {"pre-chosen lists are padded to the bank's size",
         R"({"max_choosed_card_num": 6, "pre_choosed_card_list_plant": [1, 2]})",
         [](const ResourceLevelData& l) {
             // Two of six slots are given, so four Nulls are appended after them. The zombie list
             // is absent from the JSON and still grows to six Nulls.
             EXPECT_EQ(l.pre_choosed_card_list_plant,
                       (std::vector<P>{P::P001PeaShooterSingle, P::P002SunFlower, P::Null, P::Null, P::Null,
                                       P::Null}));
             EXPECT_EQ(l.pre_choosed_card_list_zombie, std::vector<Z>(6, Z::Null));
         },
         {"预选卡植物:[1, 2, 0, 0, 0, 0]", "预选卡僵尸:[0, 0, 0, 0, 0, 0]"},
         {}},
        {"a front lawn drops the pool zombie and turns the bungee into is_bungi",
         R"({"zombie_refresh_types": [1, 12, 21, 1]})",
         [](const ResourceLevelData& l) {
             // Filtering keeps the order and the duplicates: [1, 12, 21, 1] becomes [1, 1], not
             // [1].
             EXPECT_EQ(l.zombie_refresh_types, (std::vector<Z>{Z::Z001Norm, Z::Z001Norm}));
             EXPECT_TRUE(l.is_bungi);
         },
         {"warning: 出怪刷新列表中ZombieSnorkle不在当前场景可以自然刷怪列表",
          "warning: 出怪刷新列表禁止使用 Z021Bungi ,已修改为选择 is_bungi 参数",
          "将上述出怪刷新列表错误僵尸删除"},
         {}},
        {"the back yard keeps its pool zombies",
         R"({"game_sences": 1, "zombie_refresh_types": [1, 12, 15]})",
         [](const ResourceLevelData& l) {
             EXPECT_EQ(l.zombie_refresh_types,
                       (std::vector<Z>{Z::Z001Norm, Z::Z012Snorkle, Z::Z015Dolphinrider}));
         },
         {},
         {"将上述出怪刷新列表错误僵尸删除", "出怪刷新列表中"}},
        {"the bungee alone gives no closing line",
         R"({"zombie_refresh_types": [3, 21]})",
         [](const ResourceLevelData& l) {
             // The bungee is removed here as well, but moving it into the flag does not count as
             // deleting a wrong zombie, so the closing line must be missing.
             EXPECT_EQ(l.zombie_refresh_types, (std::vector<Z>{Z::Z003Cone}));
             EXPECT_TRUE(l.is_bungi);
         },
         {},
         {"将上述出怪刷新列表错误僵尸删除"}},
        {"whack-a-zombie keeps its kinds unfiltered",
         R"({"monster_mode": 2, "zombie_refresh_types": [1, 12, 21]})",
         [](const ResourceLevelData& l) {
             // With the filter skipped, the bungee stays in the list and the flag stays off; the
             // two go together.
             EXPECT_EQ(l.zombie_refresh_types, (std::vector<Z>{Z::Z001Norm, Z::Z012Snorkle, Z::Z021Bungi}));
             EXPECT_FALSE(l.is_bungi);
         },
         {},
         {"出怪刷新列表"}},
        {"a level without waves keeps its kinds unfiltered",
         R"({"monster_mode": 0, "zombie_refresh_types": [12]})",
         [](const ResourceLevelData& l) {
             EXPECT_EQ(l.zombie_refresh_types, (std::vector<Z>{Z::Z012Snorkle}));
         },
         {},
         {"出怪刷新列表"}},
        {"a filter that keeps nothing falls back to the default kinds with an error",
         R"({"zombie_refresh_types": [12, 15]})",
         [](const ResourceLevelData& l) {
             // Both given kinds are refused on the front lawn, which leaves an empty list, and the
             // defaults 1, 3, 4 and 5 take its place.
             EXPECT_EQ(l.zombie_refresh_types,
                       (std::vector<Z>{Z::Z001Norm, Z::Z003Cone, Z::Z004PoleVaulter, Z::Z005Bucket}));
         },
         {"将上述出怪刷新列表错误僵尸删除",
          "error: zombie_refresh_types keeps no kind that this battle scene can send; the waves use [1, 3, "
          "4, 5]"},
         {}},
        {"an empty list falls back too",
         R"({"zombie_refresh_types": []})",
         [](const ResourceLevelData& l) { EXPECT_EQ(l.zombie_refresh_types.size(), 4u); },
         {"error: zombie_refresh_types keeps no kind that this battle scene can send; the waves use [1, 3, "
          "4, 5]"},
         {}},
        {"vase columns are put in order",
         R"({"pot_mode": 1, "pot_col_range": [9, 4]})",
         [](const ResourceLevelData& l) {
             // The pair is swapped so that the lower column comes first; the printed line reads it
             // as 4 included to 9 excluded.
             EXPECT_EQ(l.pot_col_range, (std::array<int, 2>{4, 9}));
         },
         {"生成罐子的列数为4（含）到9（不含）"},
         {}},
        {"a level without vases writes no column line",
         R"({"pot_col_range": [9, 4]})",
         [](const ResourceLevelData& l) {
             EXPECT_EQ(l.pot_col_range, (std::array<int, 2>{9, 4}));
         },
         {},
         {"生成罐子的列数为"}},
        {"a weighted vase level splits its zombies by lane and fills the empty side",
         R"({"pot_mode": 1, "candidate_zombie_pot": {"12": 3}, "weight_pot_type": [5, 3, 1]})",
         [this](const ResourceLevelData& l) {
             // The one candidate goes to the pool side with its weight of 3 unchanged. That leaves
             // the land side empty, so it is filled from the land whitelist.
             EXPECT_EQ(l.candidate_zombie_pot_with_zombie_row_type.at(Lanes::Pool),
                       (Counts{{Z::Z012Snorkle, 3}}));
             EXPECT_EQ(l.candidate_zombie_pot_with_zombie_row_type.at(Lanes::Land),
                       at_weight_one(Lanes::Land));
             // Weighted mode has just the land and pool keys; there is no entry for Both.
             EXPECT_EQ(l.candidate_zombie_pot_with_zombie_row_type.size(), 2u);
             // 5 + 3 + 1 from weight_pot_type.
             EXPECT_EQ(l.weight_pot_type_sum, 9);
             // No plants were given, so the whole permitted set is used, at weight 1 each. The 67
             // follows from the game's plant data and blacklist, and the case with only
             // blacklisted plants relies on the same number.
             EXPECT_EQ(l.candidate_plant_pot.size(), 67u) << "every plant a vase may hold";
             EXPECT_EQ(l.candidate_plant_pot.count(P::P036CoffeeBean), 0u);
             EXPECT_EQ(l.candidate_plant_pot.at(P::P001PeaShooterSingle), 1);
         },
         {},
         {"罐子刷新黑名单"}},
        {"a weighted vase level drops blacklisted contents and puts a both-lane zombie on both sides",
         R"({"pot_mode": 1, "candidate_plant_pot": {"36": 1, "1": 2}, "candidate_zombie_pot": {"11": 1, "5": 2}})",
         [](const ResourceLevelData& l) {
             EXPECT_EQ(l.candidate_plant_pot, (LevelDataFields::PlantCounts{{P::P001PeaShooterSingle, 2}}));
             EXPECT_EQ(l.candidate_zombie_pot, (Counts{{Z::Z005Bucket, 2}}));
             // A both-lane zombie is copied to each side with its full weight of 2, not split into
             // 1 and 1. Neither side is then empty, so no whitelist fill takes place.
             EXPECT_EQ(l.candidate_zombie_pot_with_zombie_row_type.at(Lanes::Land),
                       (Counts{{Z::Z005Bucket, 2}}));
             EXPECT_EQ(l.candidate_zombie_pot_with_zombie_row_type.at(Lanes::Pool),
                       (Counts{{Z::Z005Bucket, 2}}));
         },
         {"warning: 植物CoffeeBean在罐子刷新黑名单中，已删除该植物",
          "warning: 僵尸ZombieDuckytube在罐子刷新黑名单中，已删除该僵尸"},
         {}},
        {"a weighted vase level whose plants are all blacklisted takes every plant a vase may hold",
         R"({"pot_mode": 1, "candidate_plant_pot": {"36": 1, "999": 1}})",
         [](const ResourceLevelData& l) { EXPECT_EQ(l.candidate_plant_pot.size(), 67u); },
         {"warning: 植物CoffeeBean在罐子刷新黑名单中，已删除该植物",
          "warning: 植物Imitater在罐子刷新黑名单中，已删除该植物"},
         {}},
        {"a fixed vase level drops the coffee bean and counts every vase",
         R"({"pot_mode": 2, "plant_pot": {"36": 2, "1": 3}, "random_pot_num_on_fixed_mode": [1, 0, 2]})",
         [](const ResourceLevelData& l) {
             EXPECT_EQ(l.plant_pot, (LevelDataFields::PlantCounts{{P::P001PeaShooterSingle, 3}}));
             // 3 pea shooters plus 1 + 0 + 2 random vases. The 2 coffee beans are removed before
             // counting; otherwise the sum would be 8.
             EXPECT_EQ(l.pot_num_on_fixed_mode, 6);
         },
         {"warning: 植物CoffeeBean在罐子刷新黑名单中，已删除该植物",
          "固定模式的罐子需求总数（包括结果固定罐子和结果随机罐子）为：6"},
         {}},
        {"a fixed vase level keeps each lane kind in its own map",
         R"({"pot_mode": 2, "zombie_pot": {"1": 2, "4": 1, "12": 1}, "random_pot_zombie": {"11": 1}})",
         [](const ResourceLevelData& l) {
             // Fixed mode keeps Both as a key of its own, where weighted mode copies such a zombie
             // to the land and pool sides.
             EXPECT_EQ(l.zombie_pot_with_zombie_row_type,
                       (LevelDataFields::ZombieCountsByRowType{{Lanes::Land, {{Z::Z004PoleVaulter, 1}}},
                                                               {Lanes::Pool, {{Z::Z012Snorkle, 1}}},
                                                               {Lanes::Both, {{Z::Z001Norm, 2}}}}));
             // The only random zombie is blacklisted, yet all three lane keys remain, each with an
             // empty map.
             EXPECT_EQ(l.random_pot_zombie_with_zombie_row_type,
                       (LevelDataFields::ZombieCountsByRowType{
                           {Lanes::Land, {}}, {Lanes::Pool, {}}, {Lanes::Both, {}}}));
             // 2 + 1 + 1 from zombie_pot; the dropped random zombie adds nothing.
             EXPECT_EQ(l.pot_num_on_fixed_mode, 4);
         },
         {"warning: 僵尸ZombieDuckytube在罐子刷新黑名单中，已删除该僵尸",
          "固定模式的罐子需求总数（包括结果固定罐子和结果随机罐子）为：4"},
         {}},
        {"the zombie side switches the house off",
         R"({"is_zombie_mode": true})",
         [](const ResourceLevelData& l) { EXPECT_FALSE(l.is_zombie_can_home); },
         {},
         {}},
        {"a single-round level reads no round save",
         R"({})",
         [](const ResourceLevelData& l) { EXPECT_FALSE(l.save_game_data_main_game.has_value()); },
         {},
         {"更新多轮游戏存档数据", "关卡数据存档"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record is parsed before the capture below begins, so the log holds what init_para
        // prints and not what loading prints.
        Ref<ResourceLevelData> record = level(c.json);
        test::LogCapture log;
        record->init_para();
        c.check(*record);
        EXPECT_TRUE(in_order(log.lines(), c.lines)) << ::testing::PrintToString(log.lines());
        // Forbidden texts match as fragments, so a warning is caught whatever prefix or ending it
        // has.
        for (const std::string& part : c.not_printed)
            EXPECT_FALSE(log.contains(part)) << part;
    }
}

TEST_F(LevelPreparationTest, PreparingTwiceGivesTheSameRecord) {
    // These levels use steps that could go wrong when repeated. A list padded to 4 must not grow
    // again, [4, 9] must not be swapped back, and is_bungi must stay set although the second run
    // no longer finds 21 in the list.
    const std::string_view levels[] = {
        R"({})",
        R"({"card_mode": 3, "max_choosed_card_num": 4, "pre_choosed_card_list_zombie": [3]})",
        R"({"card_mode": 2, "all_card_plant_type_probability": {"1001": 1}})",
        R"({"zombie_refresh_types": [1, 12, 21, 1]})",
        R"({"zombie_refresh_types": [12]})",
        R"({"pot_mode": 1, "pot_col_range": [9, 4], "candidate_zombie_pot": {"12": 3, "11": 1}})",
        R"({"pot_mode": 1, "candidate_plant_pot": {"36": 1, "999": 1}})",
        R"({"pot_mode": 2, "plant_pot": {"36": 2, "1": 3}, "zombie_pot": {"1": 2, "12": 1},
            "random_pot_num_on_fixed_mode": [1, 0, 2]})",
        R"({"is_zombie_mode": true, "game_round": 3})",
    };
    for (std::string_view json : levels) {
        SCOPED_TRACE(json);
        Ref<ResourceLevelData> record = level(json);
        test::LogCapture quiet;
        record->init_para();
        // This must be a copy; a reference to the record's fields would compare the record with
        // itself after the second run.
        const LevelDataFields once = record->fields();
        record->init_para();
        EXPECT_TRUE(record->fields() == once);
    }
}

TEST_F(LevelPreparationTest, ABungeeTheWavesAppendedIsDroppedAgain) {
    Ref<ResourceLevelData> record = level(R"({"zombie_refresh_types": [1, 21]})");
    test::LogCapture quiet;
    record->init_para();
    const LevelDataFields prepared = record->fields();
    // After the first run the list is [1] with the flag on; this makes it [1, 21], and the second
    // run must bring it back to [1].
    record->zombie_refresh_types.push_back(ZombieType::Z021Bungi);  // as the wave composition does
    record->init_para();
    EXPECT_TRUE(record->fields() == prepared);
    // Checked separately, because the comparison above would also hold if both runs had left the
    // flag off.
    EXPECT_TRUE(record->is_bungi);
}

TEST(LevelPlace, SaveNames) {
    struct Case {
        MainScenes mode;
        int page;
        std::string_view id;
        std::string_view save_name;
    };
    // The name is the mode's number, the page and the id joined by underscores. The id is used as
    // text, so "0012" keeps its zeros and "night" is accepted.
    const Case cases[] = {
        {MainScenes::ChooseLevelPuzzle, 1, "0012", "103_1_0012"},
        {MainScenes::ChooseLevelAdventure, 0, "0003", "101_0_0003"},
        {MainScenes::ChooseLevelCustom, 2, "night", "105_2_night"},
    };
    for (const Case& c : cases) {
        ResourceLevelData record;
        record.set_choose_level(c.mode, c.page, c.id);
        EXPECT_EQ(record.save_game_name, c.save_name);
        EXPECT_EQ(record.game_mode, c.mode);
        EXPECT_EQ(record.level_page, c.page);
        EXPECT_EQ(record.level_id, c.id);
    }
    // The second call must replace the whole place: nothing of 103, page 1 or "0012" may remain in
    // the name.
    ResourceLevelData record;
    record.set_choose_level(MainScenes::ChooseLevelPuzzle, 1, "0012");
    record.set_choose_level(MainScenes::ChooseLevelMiniGame, 0, "0001");
    EXPECT_EQ(record.save_game_name, "102_0_0001") << "each screen opening gives the place anew";
}

}  // namespace
}  // namespace lk::game
