// The lawn's states met through the player's mouse in a shipped battle scene: a grave buster planted from
// its card on a tombstone eats it, and an ice-shroom planted from its card freezes a walking zombie in a
// block of ice that shatters when the freeze ends.
#include <gtest/gtest.h>

#include "battle/battle_scene_fixture.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/plant/plant_012_grave_buster.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/fx/ice_effect.h"
#include "game/main_game_item/tombstone/tomb_stone.h"
#include "game/manager/card_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

// Plants a grave buster and an ice-shroom by clicking card and cell in a night battle, then runs
// game time until their work is done or cut short. Each test starts its own level with one chosen
// card and a chosen number of tombstones. Stones and ice blocks are freed during the tests, so
// weak references tell whether they still exist, and the plain pointers are used only while the
// object is known to live.
class LawnItemsMouseTest : public BattleSceneTest {
  public:
    // Real plants are needed here, since the tests cast to Plant012GraveBuster and wait for its
    // bites; the constructor sets this before SetUp runs.
    LawnItemsMouseTest() { plant_doubles = false; }

  protected:
    // A night front lawn with the cards, no waves, plenty of sun and `stones` tombstones.
    MainGameManager& play_night(int card, int stones) {
        // The level text is cut at its two variable numbers: play_night(12, 1) yields one initial
        // tombstone and the card list [12].
        MainGameManager* battle = play_level(
            R"({"type": "ResourceLevelData", "look_show_zombie": false,
            "game_BG": 1, "is_day": false, "is_day_sun": false, "max_wave": 10, "start_time": 1000,
            "start_sun": 500, "init_tombstone_num": )" +
            std::to_string(stones) + R"(, "pre_choosed_card_list_plant": [)" + std::to_string(card) + "]}");
        EXPECT_NE(battle, nullptr);
        return *battle;
    }
    void click_card_then_cell(MainGameManager& battle, PlantCell& cell) {
        auto* bank = dynamic_cast<CardSlotNorm*>(battle.card_manager()->card_slot_norm());
        ASSERT_NE(bank, nullptr);
        // Indexing the list is unchecked, so the size is asserted first; it also shows that the
        // bank holds just the card the level asked for.
        ASSERT_EQ(bank->card_slot_battle().curr_cards().size(), 1u);
        const Control& card = *bank->card_slot_battle().curr_cards()[0];
        click_at(card.global_position() + card.size() / 2.0);
        click_at(middle(cell));
    }
};

TEST_F(LawnItemsMouseTest, AGraveBusterFromItsCardEatsTheTombstoneAndTheCellCanBePlantedAgain) {
    MainGameManager& battle = play_night(12, 1);
    ASSERT_EQ(battle.plant_cell_manager()->tombstone_list().size(), 1u);
    TombStone* stone = battle.plant_cell_manager()->tombstone_list()[0];
    WeakRef<Node> standing(stone);
    // The stone says where it stands, row first and column second, so the test needs no fixed
    // place for it. The bare cell is column 0 of the same row, which relies on the stone standing
    // further right.
    PlantCell& cell = *battle.plant_cell_manager()->cell_at(stone->row_col[0], stone->row_col[1]);
    EXPECT_FALSE(cell.can_common_plant());
    PlantCell& bare = *battle.plant_cell_manager()->cell_at(stone->row_col[0], 0);
    click_card_then_cell(battle, bare);
    EXPECT_EQ(bare.plant_in(PlacePlantInCell::Norm), nullptr) << "no grave buster without a tombstone";
    // The refused click must leave the card usable, because the same card is now taken again for
    // the stone's cell.
    click_card_then_cell(battle, cell);
    auto* buster = dynamic_cast<Plant012GraveBuster*>(cell.plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(buster, nullptr);
    // Read before the first bite is due, as the point from which the sinking is measured. Just 0.1
    // s after kBiteDelay the stone must stand exactly kEatenDepth lower.
    const Vector2 whole = stone->stone().position();
    run_for(Plant012GraveBuster::kBiteDelay + 0.1);
    EXPECT_EQ(stone->stone().position(), (whole + Vector2{0.0, TombStone::kEatenDepth})) << "sinking";
    ASSERT_NE(buster->particles(), nullptr);
    EXPECT_TRUE(buster->particles()->emitting());
    run_for(4.0);
    // From here on the stone is freed, so neither it nor the grave buster may be read through the
    // old pointers; the weak reference and the cell answer instead.
    EXPECT_FALSE(standing) << "eaten";
    EXPECT_TRUE(battle.plant_cell_manager()->tombstone_list().empty());
    EXPECT_EQ(cell.plant_in(PlacePlantInCell::Norm), nullptr) << "the grave buster's work is done";
    EXPECT_TRUE(cell.can_common_plant());
}

// The grave buster is killed 1 s after planting. The 5 s that follow exceed the 4 s in which the
// stone of the test above vanishes after its first bite, so eating that went on regardless would
// show.
TEST_F(LawnItemsMouseTest, AGraveBusterThatDiesBeforeItHasEatenLeavesTheStoneWhole) {
    MainGameManager& battle = play_night(12, 1);
    ASSERT_EQ(battle.plant_cell_manager()->tombstone_list().size(), 1u);
    TombStone* stone = battle.plant_cell_manager()->tombstone_list()[0];
    WeakRef<Node> standing(stone);
    PlantCell& cell = *battle.plant_cell_manager()->cell_at(stone->row_col[0], stone->row_col[1]);
    const Vector2 whole = stone->stone().position();
    click_card_then_cell(battle, cell);
    auto* buster = dynamic_cast<Plant012GraveBuster*>(cell.plant_in(PlacePlantInCell::Norm));
    ASSERT_NE(buster, nullptr);
    run_for(1.0);
    buster->character_death();
    run_for(5.0);
    // Asserted, not merely expected, because the next line reads the stone. Its position must
    // equal the one from before the planting, whether or not a bite had landed by the time of
    // death.
    ASSERT_TRUE(standing);
    EXPECT_EQ(stone->stone().position(), whole);
    EXPECT_FALSE(cell.can_common_plant());
}

TEST_F(LawnItemsMouseTest, AnIceShroomFromItsCardFreezesAZombieInABlockThatShattersWhenTheFreezeEnds) {
    MainGameManager& battle = play_night(15, 0);
    ZombieManager& zombies = *battle.zombie_manager();
    Zombie000Base::InitDict dict;
    dict[Zombie000Base::E_ZInitAttr::Lane] = Variant(2);
    Zombie000Base* zombie =
        zombies.create_norm_zombie(ZombieType::Z001Norm, zombies.zombie_row(2), dict,
                                   Vector2{500.0, zombies.lane_spawn_global_position(2).y});
    ASSERT_NE(zombie, nullptr);
    // Opened before the planting so that an error logged while the ice block is made is still on
    // record for the last check.
    lk::test::LogCapture log;
    // The shroom goes to row 1 near the house while the zombie walks in row 2 at x 500, so the
    // freeze must reach beyond the shroom's own lane and neighbourhood.
    click_card_then_cell(battle, *battle.plant_cell_manager()->cell_at(1, 1));
    // Waits at most 180 steps, 3 s, and stops as soon as the zombie has its block.
    for (int i = 0; i < 3 * 60 && !zombie->ice_effect(); ++i)
        driver.frame(SceneTree::kPhysicsStep);
    auto* block = dynamic_cast<IceEffect*>(zombie->ice_effect());
    ASSERT_NE(block, nullptr) << "the ice block is a registered scene";
    WeakRef<Node> ice(block);
    EXPECT_TRUE(block->icetrap().is_visible_in_tree());
    EXPECT_TRUE(block->icetrap2().is_visible_in_tree());
    const Timer* freeze = zombie->all_timer(Character000Base::E_TimerType::IceFreeze);
    ASSERT_TRUE(freeze && !freeze->is_stopped()) << "frozen within 3 s";
    // Follows the freeze timer itself, so the test does not depend on how long a freeze lasts. One
    // more step runs before the block is examined.
    while (!freeze->is_stopped())
        driver.frame(SceneTree::kPhysicsStep);
    driver.frame(SceneTree::kPhysicsStep);
    // The block outlives the freeze to show its shards, and it must be known to live before its
    // parts are read below.
    ASSERT_TRUE(ice) << "the shards still fly";
    EXPECT_FALSE(block->icetrap().is_visible_in_tree());
    EXPECT_TRUE(block->shatter().emitting());
    run_for(1.0);
    EXPECT_FALSE(ice) << "gone after the shards";
    EXPECT_FALSE(log.has(LogLevel::Error, "ice_effect"));
}

}  // namespace
}  // namespace lk::game::test
