#include <gtest/gtest.h>

#include <vector>

#include "battle/lane_end_fixture.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game::test {
namespace {

class GameItemsTest : public LaneEndTest {
  protected:
    GIM_Brain& brains() const { return battle_->game_item_manager()->gim_brain(); }
};

// In the zombie-side mode every lane has a brain at the house end. Four bites of 25 eat one; a
// flattening eats one at once and leaves it squashed on the lawn for 2 s; blows after its death count
// for nothing. When the last brain is eaten "create_trophy" goes out once, at that brain.
TEST_F(GameItemsTest, TheZombiesEatTheBrainsAndTheLastOneEndsTheRound) {
    std::vector<Vector2> trophies;
    EventBus::singleton()->subscribe(events::kCreateTrophy,
                                     {tree.root(), "record", [&](const VariantList& args) {
                                          trophies.push_back(*args.at(0).get_vector2());
                                      }});
    MainGameManager& battle =
        play(R"({"look_show_zombie": false, "is_zombie_mode": true})", MainScenes::MainGameFront, 0.1);
    ASSERT_EQ(brains().curr_brain_num(), 5);
    for (int lane = 0; lane < 5; ++lane) {
        BrainOnZombieMode& brain = *brains().curr_brain()[size_t(lane)].get();
        EXPECT_EQ(brain.lane, lane);
        EXPECT_EQ(brain.first_plant_cell(), battle.plant_cell_manager()->cell_at(lane, 0));
        EXPECT_DOUBLE_EQ(brain.global_position().x, brains().GlobalXBrain);
        EXPECT_DOUBLE_EQ(brain.global_position().y, lane_point(lane, 0.0).y);
        EXPECT_EQ(brain.curr_hp(), 100);
    }
    WeakRef<BrainOnZombieMode> bitten = brains().curr_brain()[0];
    for (int bite = 0; bite < 3; ++bite)
        bitten->be_attack_once(25);
    EXPECT_FALSE(bitten->is_death());
    bitten->be_attack_once(25);
    EXPECT_TRUE(bitten->is_death());
    bitten->be_attack_once(25);
    EXPECT_EQ(brains().curr_brain_num(), 4) << "a dead brain counts once";

    WeakRef<BrainOnZombieMode> flattened = brains().curr_brain()[0];
    flattened->be_flattened();
    EXPECT_TRUE(flattened->is_death());
    run_for(kFrame);
    EXPECT_EQ(flattened.get(), nullptr);
    BrainBody* squashed = nullptr;
    for (Node* child : battle.get_node(GIM_Brain::kContainer)->children()) {
        if (auto* body = dynamic_cast<BrainBody*>(child))
            squashed = body;
    }
    ASSERT_NE(squashed, nullptr);
    EXPECT_DOUBLE_EQ(squashed->scale().y, 0.4);
    WeakRef<BrainBody> copy(squashed);
    run_for(2.0);
    EXPECT_EQ(copy.get(), nullptr);

    EXPECT_TRUE(trophies.empty());
    std::vector<WeakRef<BrainOnZombieMode>> left = brains().curr_brain();
    const Vector2 last_at = left.back()->global_position();
    for (const WeakRef<BrainOnZombieMode>& brain : left)
        brain->hp_loss_to_death();
    EXPECT_EQ(trophies, std::vector<Vector2>{last_at});
    EXPECT_EQ(brains().curr_brain_num(), 0);
}

// The bowling stripe stands 11 px left of the right edge of column j and marks the cells on its sides by
// the level's flags.
TEST_F(GameItemsTest, TheBowlingStripeDividesTheLawn) {
    MainGameManager& battle = play(
        R"({"look_show_zombie": false, "is_bowling_stripe": true, "plant_cell_col_j": 2,
            "plant_cell_can_use": {"left_can_plant": true, "right_can_plant": false,
                                   "left_can_zombie": false, "right_can_zombie": true}})");
    WallnutBowlingStripe* stripe = battle.game_item_manager()->gim_other().wallnut_bowling_stripe();
    ASSERT_NE(stripe, nullptr);
    const PlantCell& column_j = *battle.plant_cell_manager()->cell_at(0, 2);
    EXPECT_DOUBLE_EQ(stripe->global_position().x, column_j.global_position().x + column_j.size().x - 11.0);
    EXPECT_DOUBLE_EQ(stripe->global_position().y, column_j.global_position().y);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 9; ++c) {
            const PlantCell& cell = *battle.plant_cell_manager()->cell_at(r, c);
            EXPECT_EQ(cell.can_common_plant(), c <= 2) << r << "," << c;
            EXPECT_EQ(cell.can_common_zombie(), c > 2) << r << "," << c;
        }
    }
    play(R"({"look_show_zombie": false})");
    EXPECT_EQ(battle_->game_item_manager()->gim_other().wallnut_bowling_stripe(), nullptr);
}

}  // namespace
}  // namespace lk::game::test
