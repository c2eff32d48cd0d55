/*
 * Checks drawing by weight and the seeded random numbers beneath it. A picker turns its entries'
 * weights into an alias table and draws from it with the RandomSource it is given, so a fixed seed
 * makes the statistical checks repeatable. The tests compare the table with values worked out by
 * hand, then check how adding, updating and removing change the pool. Log messages are part of the
 * expected behaviour; where a LogCapture is created after the picker, messages from building the
 * pool stay out of the comparison.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/core/random_picker.h"
#include "game/core/random_source.h"
#include "support/log_capture.h"

namespace lk::game {
namespace {

// Builds the [data, weight] array form of an entry; the picker also takes maps with those two
// keys.
VariantList pairs(std::initializer_list<std::pair<Variant, double>> items) {
    VariantList list;
    for (const auto& [data, weight] : items)
        list.push_back(VariantList{data, weight});
    return list;
}

TEST(RandomPicker, AliasTableForWeightsOneOneTwo) {
    RandomSource random(1);
    RandomPicker picker(pairs({{10, 1.0}, {20, 1.0}, {30, 2.0}}), true, random);
    EXPECT_EQ(picker.total_weight(), 4.0);
    // Each weight is scaled by count over total, 3/4, giving 0.75, 0.75 and 1.5. The first two
    // slots are each filled up with 0.25 from the third, which leaves it exactly 1.0, so their
    // alias is index 2.
    EXPECT_EQ(picker.alias_probabilities(), (std::vector<double>{0.75, 0.75, 1.0}));
    EXPECT_EQ(picker.alias_indices(), (std::vector<int>{2, 2, 2}));
}

TEST(RandomPicker, CreationDropsLaterDuplicatesAndDrawsByWeight) {
    RandomSource random(7);
    test::LogCapture log;
    RandomPicker picker(pairs({{5, 1.0}, {7, 3.0}, {5, 2.0}}), true, random);
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(picker.get_remaining_count(), 2);
    // The first entry for 5 wins: its weight stays 1, neither replaced by the later 2 nor added to
    // it, and nothing is logged.
    EXPECT_EQ(picker.get_item_weight(5), 1.0);
    EXPECT_EQ(picker.get_item_weight(7), 3.0);

    std::map<int64_t, int> drawn;
    for (int i = 0; i < 40000; ++i)
        ++drawn[picker.get_random_item().to_int()];
    // Weights 3 to 1 give about 30000 against 10000 draws.
    EXPECT_NEAR(double(drawn[7]) / drawn[5], 3.0, 0.15);
}

TEST(RandomPicker, EntryFormsAndInvalidEntries) {
    RandomSource random(1);
    VariantMap record{{"data", 3}, {"weight", 4}};
    test::LogCapture log;
    // Only the first two entries are usable; an extra third element is ignored. Each of the others
    // is logged and left out without stopping the rest.
    RandomPicker picker(VariantList{VariantList{1, 2.0, "ignored"}, record, VariantList{9},
                                    VariantMap{{"data", 2}}, "text", VariantList{4, 0.0}},
                        true, random);
    EXPECT_EQ(picker.get_remaining_count(), 2);
    EXPECT_EQ(picker.get_item_weight(3), 4.0);
    EXPECT_TRUE(log.has(LogLevel::Error, "Invalid array format: [9]"));
    EXPECT_TRUE(log.has(LogLevel::Error, "Invalid dictionary format: {data: 2}"));
    EXPECT_TRUE(log.has(LogLevel::Error, "Unsupported item type: text"));
    EXPECT_TRUE(log.has(LogLevel::Error, "道具权重必须为正数,道具: 4权重:0"));
}

TEST(RandomPicker, RefusalsLeaveThePoolAsItWas) {
    RandomSource random(1);
    RandomPicker picker(pairs({{1, 2.0}}), true, random);
    test::LogCapture log;
    EXPECT_FALSE(picker.add_item(1, 5.0));
    EXPECT_FALSE(picker.add_item(2, -1.0));
    EXPECT_FALSE(picker.update_item_weight(1, 0.0));
    EXPECT_FALSE(picker.update_item_weight(3, 1.0));
    EXPECT_FALSE(picker.remove_item(3));
    // A missing item gives -1, which cannot be mistaken for a weight because weights must be
    // positive.
    EXPECT_EQ(picker.get_item_weight(3), -1.0);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "要添加的物品已存在，无法添加{\"item_data\": 1}",
                               "error: 道具权重必须为正数,道具: 2权重:-1",
                               "error: 权重必须为正数：1",
                               "要更新的物品不存在：3",
                               "要删除的物品不存在{\"item_data\": 3}",
                               "要获取权重的物品不存在{\"item_data\": 3}",
                           }));
    EXPECT_EQ(picker.get_item_weight(1), 2.0);
    EXPECT_EQ(picker.get_remaining_count(), 1);
}

TEST(RandomPicker, UpdatesWithoutRebuildKeepTheOldChances) {
    RandomSource random(3);
    RandomPicker picker(pairs({{1, 1.0}, {2, 1.0}}), true, random);
    // With false the weight is stored but the table stays as built, so draws keep the old even
    // chances until the rebuild.
    EXPECT_TRUE(picker.update_item_weight(1, 1000.0, false));
    EXPECT_EQ(picker.alias_probabilities(), (std::vector<double>{1.0, 1.0}));
    picker.rebuild_alias_table();
    EXPECT_EQ(picker.total_weight(), 1001.0);
    // The scaled weight of item 2 is now 1 * 2 / 1001, about 0.002.
    EXPECT_LT(picker.alias_probabilities()[1], 0.01);
    test::LogCapture log;
    // Returns how many items were updated, skips the unknown 9 and rebuilds the table itself.
    // Weights 1 and 3 scale to 0.5 and 1.5, and the second gives 0.5 to fill the first.
    EXPECT_EQ(picker.update_items_weights(pairs({{1, 1.0}, {2, 3.0}, {9, 1.0}})), 2);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"要更新的物品不存在：9"}));
    EXPECT_EQ(picker.alias_probabilities(), (std::vector<double>{0.5, 1.0}));
}

TEST(RandomPicker, DrawingWithRemovalEmptiesThePool) {
    RandomSource random(1);
    RandomPicker picker(pairs({{42, 1.0}}), true, random);
    std::vector<std::string> signals;
    picker.pool_emptied.connect([&] { signals.push_back("emptied"); });
    picker.item_picked.connect([&](const Variant& data) { signals.push_back("picked " + data.to_string()); });
    EXPECT_EQ(picker.get_random_item(), Variant(42)) << "a pool of one always gives its item";
    EXPECT_EQ(picker.get_random_item(true), Variant(42));
    EXPECT_TRUE(picker.get_random_item().is_null());
    // On the draw that removes the last item, "emptied" comes before "picked". The draw from the
    // empty pool returns null and sends no signal.
    EXPECT_EQ(signals, (std::vector<std::string>{"picked 42", "emptied", "picked 42"}));
}

TEST(RandomPicker, RemovalsAndDuplicatesAllowed) {
    RandomSource random(1);
    // With false both entries for 1 are kept, so the pool starts with three until
    // remove_duplicates drops one.
    RandomPicker picker(pairs({{1, 1.0}, {2, 1.0}, {1, 5.0}}), false, random);
    EXPECT_EQ(picker.get_remaining_count(), 3);
    EXPECT_EQ(picker.remove_duplicates(), 1);
    test::LogCapture log;
    EXPECT_EQ(picker.remove_items(VariantList{2, 1.0, 8}), 2) << "numbers compare by value";
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"要删除的物品不存在{\"item_data\": 8}"}));
    EXPECT_TRUE(picker.is_empty());
}

TEST(RandomSource, SeedMakesRunsReproducible) {
    RandomSource a(12345);
    RandomSource b(99);
    b.set_seed(12345);
    EXPECT_EQ(b.seed(), 12345u);
    // Mixes three kinds of draw, so both sources must advance in step and not merely agree on the
    // first value.
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.index(7), b.index(7));
        EXPECT_EQ(a.randf(), b.randf());
        EXPECT_EQ(a.randi_range(-3, 3), b.randi_range(-3, 3));
    }
}

TEST(RandomSource, RangesAndEmptyRanges) {
    RandomSource random(5);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 3000; ++i) {
        // Both ends are included, hence three distinct values of about 1000 draws each;
        // randf_range leaves its upper end out.
        ++seen[random.randi_range(1, 3)];
        const double r = random.randf_range(-4.0, 4.0);
        ASSERT_TRUE(r >= -4.0 && r < 4.0);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (const auto& [value, count] : seen)
        EXPECT_GT(count, 800) << value;
    test::LogCapture log;
    // A reversed range gives its lower bound and an empty index range gives 0, each with an error.
    // Equal bounds for a real are allowed, so three calls log two errors.
    EXPECT_EQ(random.randi_range(1, 0), 1);
    EXPECT_EQ(random.index(0), 0u);
    EXPECT_EQ(random.randf_range(2.0, 2.0), 2.0);
    EXPECT_EQ(log.error_count(), 2);
}

}  // namespace
}  // namespace lk::game
