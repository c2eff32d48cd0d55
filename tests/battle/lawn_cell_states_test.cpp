// The states a lawn cell takes besides its plants: the ice roads that cover it, the passion fruit's
// poisoned ground and the ladder on its plant.
#include <gtest/gtest.h>

#include "battle/battle_scene_fixture.h"
#include "battle/lawn_fixture.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/main_game_item/ice_road/ice_road.h"
#include "game/main_game_item/ladder/ladder.h"
#include "game/manager/card_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game::test {
namespace {

// Plays real battles and small hand-built lawns to check three things that can lie on a cell: ice,
// poisoned ground and a ladder. The battle tests drive the shipped scene through its managers,
// with mouse clicks for planting and simulated time for melting and walking. The lawn tests build
// one row of cells and call the cell's own methods, with no battle around them. In the ice and
// ground tests can_common_plant is the common measure: it turns false when the state arrives and
// true again when the state goes.
class LawnStatesBattleTest : public BattleSceneTest {
  public:
    // Set in the constructor because googletest runs it before SetUp, so the choice is made before
    // any set-up code runs.
    LawnStatesBattleTest() { plant_doubles = false; }

  protected:
    MainGameManager& play_day() {
        MainGameManager* battle = play_level(R"({"type": "ResourceLevelData", "look_show_zombie": false,
            "max_wave": 10, "start_time": 1000, "start_sun": 500, "is_day_sun": false,
            "pre_choosed_card_list_plant": [1]})");
        EXPECT_NE(battle, nullptr);
        return *battle;
    }
    PlantCell& cell(MainGameManager& battle, int row, int column) {
        return *battle.plant_cell_manager()->cell_at(row, column);
    }
    // An ice road of the lane starting at global x, as its machine places it.
    IceRoad& road_at(MainGameManager& battle, int lane, double x) {
        // The road joins the tree first, takes its place next and is initialised last. Its cell
        // index is checked straight after this helper returns and depends on the starting x, so a
        // road initialised before it was placed would be counted from the wrong spot.
        auto* road = battle.add_child(std::make_unique<IceRoad>());
        road->set_global_position({x, cell(battle, lane, 0).global_position().y + 80.0});
        road->ice_road_init(lane);
        return *road;
    }
    // Takes the bank's first card, which is the single one the level JSON lists, and clicks the
    // centres of card and cell. The ASSERT leaves this helper but not the calling test, so after a
    // failure here the test goes on with nothing clicked.
    void click_card_then_cell(MainGameManager& battle, PlantCell& target) {
        auto* bank = dynamic_cast<CardSlotNorm*>(battle.card_manager()->card_slot_norm());
        ASSERT_NE(bank, nullptr);
        const Control& card = *bank->card_slot_battle().curr_cards().at(0);
        click_at(card.global_position() + card.size() / 2.0);
        click_at(middle(target));
    }
};

TEST_F(LawnStatesBattleTest, AnIceRoadCoversTheLaneFromTheFarEndOneCellAPassAndRefusesPlantingUntilItMelts) {
    MainGameManager& battle = play_day();
    PlantCell& last = cell(battle, 2, 8);
    IceRoad& road = road_at(battle, 2, last.global_position().x + last.size().x + 40.0);
    // There is one threshold for each of the nine columns. The index names the leftmost cell
    // covered so far, so 9, one past the last column, means that no cell is covered yet.
    ASSERT_EQ(road.x_plant_cell_target().size(), 9u);
    EXPECT_EQ(road.curr_i_plant_cell(), 9) << "begun beyond the last threshold";
    // With a cell of width w the road begins w / 3 + 40 px to the right of this threshold. The
    // first expansion is that distance less 1 px, and the next one of 2 px carries the edge 1 px
    // past it.
    const double threshold_8 = last.global_position().x + last.size().x * 2.0 / 3.0;
    EXPECT_DOUBLE_EQ(road.x_plant_cell_target()[8], threshold_8);
    // Each call covers at most one cell, when the left edge has passed the cell's two thirds.
    road.expand_size(road.global_position().x - threshold_8 - 1.0);
    EXPECT_EQ(road.curr_i_plant_cell(), 9) << "one pixel short of the threshold";
    road.expand_size(2.0);
    EXPECT_EQ(road.curr_i_plant_cell(), 8);
    EXPECT_DOUBLE_EQ(road.left_x(), threshold_8 - 1.0) << "the strip's left edge";
    EXPECT_FALSE(last.can_common_plant());
    EXPECT_TRUE(cell(battle, 2, 7).can_common_plant());
    // These 200 px carry the edge past the thresholds of both cell 7 and cell 6, yet the call
    // covers 7 alone. The following 1 px call catches up with cell 6, and the one after it finds
    // the threshold of cell 5 still ahead.
    road.expand_size(200.0);
    EXPECT_EQ(road.curr_i_plant_cell(), 7) << "one cell even for a long pass";
    road.expand_size(1.0);
    EXPECT_EQ(road.curr_i_plant_cell(), 6);
    road.expand_size(1.0);
    EXPECT_EQ(road.curr_i_plant_cell(), 6) << "the next threshold is not reached yet";

    // The player cannot plant on the ice, only beside it.
    click_card_then_cell(battle, cell(battle, 2, 7));
    EXPECT_EQ(cell(battle, 2, 7).plant_in(PlacePlantInCell::Norm), nullptr);

    // A second road over the same cell: the cell is free only when both have gone.
    IceRoad& second = road_at(battle, 2, cell(battle, 2, 7).global_position().x + 10.0);
    EXPECT_EQ(second.curr_i_plant_cell(), 8) << "begun inside cell 7, left of its threshold";
    // The start already lies past the threshold of cell 7, but the cell is covered by this first
    // expansion and not by the initialisation. Cell 8 lies wholly to the right of the start, so
    // this road never claims it.
    second.expand_size(1.0);
    EXPECT_EQ(second.curr_i_plant_cell(), 7);
    // The cell counts its roads instead of keeping a flag. When the first road goes the count here
    // falls from 2 to 1 and the cell stays blocked, while cell 8, which had that road alone, is
    // free at once.
    EXPECT_EQ(cell(battle, 2, 7).curr_ice_road_count(), 2);
    road.ice_road_disappear();
    EXPECT_FALSE(cell(battle, 2, 7).can_common_plant()) << "the second road still lies there";
    EXPECT_TRUE(last.can_common_plant());
    second.start_disappear_timer();
    // The two checks stand half a second either side of exist_time: for 30 s, at 29.5 s the ice
    // still blocks the cell and at 30.5 s it is gone.
    run_for(second.exist_time - 0.5);
    EXPECT_FALSE(cell(battle, 2, 7).can_common_plant());
    run_for(1.0);
    EXPECT_TRUE(cell(battle, 2, 7).can_common_plant()) << "melted 30 s after its machine died";
    click_card_then_cell(battle, cell(battle, 2, 7));
    // The same card and the same clicks were refused on the ice, so this success shows that the
    // ice was the reason and not the card or its cost.
    EXPECT_NE(cell(battle, 2, 7).plant_in(PlacePlantInCell::Norm), nullptr);
}

// Poison comes from entering the ground, not from being on it. One zombie starts to the right of
// its cell and walks in, while the other stands inside its cell before the ground is made there.
TEST_F(LawnStatesBattleTest, AZombieWalkingOntoPoisonedGroundIsPoisonedAndOneAlreadyThereIsNot) {
    MainGameManager& battle = play_day();
    ZombieManager& zombies = *battle.zombie_manager();
    auto spawn = [&zombies](int lane, double x) {
        Zombie000Base::InitDict dict;
        dict[Zombie000Base::E_ZInitAttr::Lane] = Variant(lane);
        return zombies.create_norm_zombie(ZombieType::Z001Norm, zombies.zombie_row(lane), dict,
                                          Vector2{x, zombies.lane_spawn_global_position(lane).y});
    };
    PlantCell& ground = cell(battle, 1, 4);
    PlantCell& under = cell(battle, 3, 4);
    Zombie000Base* walker = spawn(1, ground.global_position().x + 160.0);
    Zombie000Base* standing = spawn(3, under.global_position().x + 40.0);
    ASSERT_TRUE(walker && standing);
    // Gives the standing zombie a few steps on its cell before the ground appears; the last check
    // depends on it having been there first.
    run_for(0.1);
    ground.create_passion_ground();
    under.create_passion_ground();
    EXPECT_TRUE(ground.passion_fruit_ground().visible());
    EXPECT_FALSE(ground.can_common_plant());
    const Timer* poison = nullptr;
    // Runs up to 900 steps, 15 s of game time, and stops at the first one that finds the poison
    // running, so the position checked below is the one at that moment. The timer is fetched again
    // each step because it may be null until then.
    for (int i = 0; i < 15 * 60; ++i) {
        driver.frame(SceneTree::kPhysicsStep);
        poison = walker->all_timer(Character000Base::E_TimerType::Poisoned);
        if (poison && !poison->is_stopped())
            break;
    }
    ASSERT_TRUE(poison && !poison->is_stopped()) << "poisoned on the ground";
    EXPECT_LT(walker->global_position().x, ground.global_position().x + ground.size().x + 40.0)
        << "when its hurt box came onto the cell";
    EXPECT_LE(poison->time_left(), PlantCell::kPassionPoisonTime);
    // A missing timer and a stopped one both mean that the zombie is not poisoned.
    const Timer* not_poisoned = standing->all_timer(Character000Base::E_TimerType::Poisoned);
    EXPECT_TRUE(!not_poisoned || not_poisoned->is_stopped()) << "it stood there before the ground came";
}

class LawnStatesTest : public LawnTest {
  protected:
    void seconds(double s) { driver.advance(s); }
};

TEST_F(LawnStatesTest, PassionGroundLiesOnlyOnABareLandCellAndLastsTwentySeconds) {
    // The final P makes column 8 a pool cell; the other eight are grass.
    make_lawn({"GGGGGGGGP"});
    struct Case {
        const char* name;
        int column;
        PlantType plant;  // Null: none
        bool lies;
    };
    const Case cases[] = {
        {"bare grass", 0, PlantType::Null, true},
        {"a plant in Norm", 1, PlantType::P001PeaShooterSingle, false},
        {"only a ground-level lily pad", 2, PlantType::P017LilyPad, true},
        {"a floating plant", 3, PlantType::P036CoffeeBean, false},
        {"a pool cell", 8, PlantType::Null, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.plant != PlantType::Null) {
            ASSERT_NE(PlantCharacter::put(cell(0, c.column), c.plant), nullptr);
        }
        cell(0, c.column).create_passion_ground();
        EXPECT_EQ(cell(0, c.column).passion_fruit_ground().visible(), c.lies);
        // The cell with a pea shooter and the pool cell also answer true here: can_common_plant
        // tells whether a state such as ice, ground or a tombstone blocks the cell, not whether a
        // plant already fills it.
        EXPECT_EQ(cell(0, c.column).can_common_plant(), !c.lies);
    }
    cell(0, 4).create_tombstone();
    cell(0, 4).create_passion_ground();
    EXPECT_FALSE(cell(0, 4).passion_fruit_ground().visible()) << "not on a tombstone";
    // No time has passed since the grounds were made, so the checks fall 0.5 s before and 0.5 s
    // after the end of their life.
    seconds(PlantCell::kPassionGroundTime - 0.5);
    EXPECT_TRUE(cell(0, 0).passion_fruit_ground().visible());
    seconds(1.0);
    EXPECT_FALSE(cell(0, 0).passion_fruit_ground().visible());
    EXPECT_TRUE(cell(0, 0).can_common_plant());
    EXPECT_FALSE(cell(0, 4).can_common_plant()) << "the tombstone still blocks its cell";
}

TEST_F(LawnStatesTest, ALadderOnAPlantGoesWhenThePlantUnderItDies) {
    make_lawn({"GGGGGGGGG"});
    PlantCharacter* wall = PlantCharacter::put(cell(0, 3), PlantType::P004WallNut);
    ASSERT_NE(wall, nullptr);
    int announced = 0;
    // Connected before the ladder is placed, so the count includes the announcement made by
    // be_ladder itself, which is expected before any step has run.
    wall->signal_ladder_update().connect([&announced] { ++announced; });
    cell(0, 3).be_ladder();
    auto* ladder = dynamic_cast<Ladder*>(cell(0, 3).ladder.get());
    ASSERT_NE(ladder, nullptr) << "the ladder scene stands on the cell";
    EXPECT_EQ(ladder->lane, 0);
    EXPECT_TRUE(cell(0, 3).laddering());
    EXPECT_EQ(announced, 1);
    wall->character_death();
    // The death is followed by one physics step before the cell is asked, and by then both of its
    // ladder queries must say no.
    driver.frame(SceneTree::kPhysicsStep);
    EXPECT_FALSE(cell(0, 3).laddering());
    EXPECT_FALSE(cell(0, 3).has_ladder());
}

}  // namespace
}  // namespace lk::game::test
