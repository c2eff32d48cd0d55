/*
 * Plants real bombs on the lawn of a running battle and checks what they do to zombies, ladders
 * and cells, from planting to the end of the plant. Most tests start a battle, put zombies on
 * chosen cells, let the battle run briefly, plant the bomb and then run for its own fuse time plus
 * a margin. Plants and zombies may be freed during such a run, so those looked at afterwards are
 * held by weak references, and an empty one counts as dead. The potato mine has its own fixture
 * because it waits for a zombie after arming instead of burning a fuse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "game/battle_seams/battle_context.h"
#include "game/character/components/hp_component.h"
#include "game/character/plant/plant_005_potato_mine.h"
#include "game/character/plant/plant_bomb_base.h"
#include "game/core/tree_pause_manager.h"
#include "game/fx/bomb_effect_fire.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {
namespace {

// Bomb plants planted through their registered scenes in a shipped battle scene, with the real zombie
// manager and ordinary zombies standing where a case puts them.
class BombPlantTest : public WaveBattleTest {
  public:
    // Set in the constructor so that it already holds when the battle is built; these tests need
    // the real plants, with their fuses and blasts.
    BombPlantTest() { plant_doubles = false; }

  protected:
    static constexpr std::string_view kNight =
        R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "is_day": false})";
    static constexpr std::string_view kDay =
        R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "is_day": true})";

    PlantCell& cell(int row, int column) const { return *battle->plant_cell_manager()->cell_at(row, column); }
    // Gives null both when the cell refuses the plant and when the plant is not a `T`, so a test
    // that does not check the result relies on the cell being free and the kind matching.
    template <class T = PlantBombBase>
    T* planted(int row, int column, PlantType kind, bool zombie_mode = false) {
        LawnPlant* plant = cell(row, column).create_plant(kind, false, false, false, zombie_mode);
        return plant ? dynamic_cast<T*>(&plant->plant_node()) : nullptr;
    }
    // An ordinary zombie standing still in the middle of the cell.
    Zombie000Base* zombie_on(int row, int column) {
        Zombie000Base* zombie = make_zombie(row);
        const PlantCell& at = cell(row, column);
        // Only x is changed; y stays as the lane placed it.
        zombie->set_global_position(
            {at.global_position().x + at.size().x / 2.0, zombie->global_position().y});
        // A speed factor of 0 pins the zombie, so it is still on its cell when a fuse of any
        // length runs out.
        zombie->update_speed_factor(0.0, Character000Base::E_Influence_Speed_Factor::Butter);
        return zombie;
    }
    void seconds(double s) { run_for(s); }
};

TEST_F(BombPlantTest, TheCherryBombBlastsTheThreeByThreeCellsAroundIt) {
    play(kNight);
    // Each zombie is paired with whether the blast should take it. Those inside may be freed
    // before the check, hence the weak references.
    std::vector<std::pair<WeakRef<Zombie000Base>, bool>> zombies;
    for (int row = 0; row < 5; ++row) {
        for (int column = 2; column <= 6; ++column) {
            // The bomb goes to (2, 4), so rows 1 to 3 and columns 3 to 5 are inside: 9 of the 25
            // zombies die, and the ring around them must live.
            const bool inside = row >= 1 && row <= 3 && column >= 3 && column <= 5;
            zombies.emplace_back(WeakRef<Zombie000Base>(zombie_on(row, column)), inside);
        }
    }
    seconds(0.1);
    PlantBombBase* cherry = planted(2, 4, PlantType::P003CherryBomb);
    ASSERT_NE(cherry, nullptr);
    seconds(cherry->fuse_time() + 0.2);
    for (const auto& [zombie, inside] : zombies)
        EXPECT_EQ(!zombie || zombie->is_death, inside);
    EXPECT_EQ(cell(2, 4).plant_in(PlacePlantInCell::Norm), nullptr);
}

// There is no zombie on the lawn, so the ladders can only have been broken by the blast reaching
// their cells, not as a side effect of hitting someone.
TEST_F(BombPlantTest, TheAreaBlastBreaksTheLaddersOnItsCellsWithNoZombieThere) {
    play(kNight);
    struct Ladder {
        int row, column;
        bool inside;
    };
    // The outer three lie just beyond the blast: (0, 4) is two rows away, (2, 6) two columns, and
    // (4, 2) two of each.
    const Ladder ladders[] = {{1, 3, true},  {2, 5, true},  {3, 4, true},
                              {0, 4, false}, {2, 6, false}, {4, 2, false}};
    for (const Ladder& l : ladders)
        cell(l.row, l.column).be_ladder();
    PlantBombBase* cherry = planted(2, 4, PlantType::P003CherryBomb);
    ASSERT_NE(cherry, nullptr);
    seconds(cherry->fuse_time() + 0.2);
    for (const Ladder& l : ladders)
        EXPECT_EQ(cell(l.row, l.column).laddering(), !l.inside) << l.row << "," << l.column;
}

TEST_F(BombPlantTest, TheJalapenoBurnsItsWholeLane) {
    play(kNight);
    std::vector<std::pair<WeakRef<Zombie000Base>, bool>> zombies;
    // Columns 2 and 8 lie two and four cells from the pepper in column 4, so a 3 × 3 blast would
    // miss both; only a blast along the whole lane takes them while sparing lanes 1 and 3.
    for (int row : {1, 2, 3})
        for (int column : {2, 8})
            zombies.emplace_back(WeakRef<Zombie000Base>(zombie_on(row, column)), row == 2);
    seconds(0.1);
    PlantBombBase* pepper = planted(2, 4, PlantType::P021Jalapeno);
    double shake = 0.0;
    // The shake is read inside the signal, at the moment of the blast, since its strength may have
    // changed by the time the run ends.
    pepper->bomb_component()->signal_bomb_once.connect(tree.root(),
                                                       [&] { shake = Global::singleton()->strength; });
    seconds(pepper->fuse_time() + 0.05);
    for (const auto& [zombie, burnt] : zombies)
        EXPECT_EQ(!zombie || zombie->is_death, burnt);
    // A set of rounded x positions counts distinct places, so two flames on one cell would count
    // once and leave fewer than nine.
    std::set<int> flames;
    for (Node* effect : BattleContext::running()->bombs->children()) {
        if (auto* fire = dynamic_cast<BombEffectFire*>(effect))
            flames.insert(int(std::lround(fire->global_position().x)));
    }
    EXPECT_EQ(flames.size(), 9u) << "a flame on every cell of the lane, moved into the explosions";
    EXPECT_EQ(shake, 4.0);
}

TEST_F(BombPlantTest, TheDoomShroomLeavesACraterThatBlocksItsCellThenGivesItBack) {
    play(kNight);
    PlantCell& ground = cell(2, 4);
    // Noted before planting, so the end of the test can show that the crater gave back the cell's
    // former terrain and not just some plantable one.
    const int terrain = ground.curr_condition();
    PlantBombBase* doom = planted(2, 4, PlantType::P016DoomShroom);
    int deaths = 0;
    int blasts = 0;
    // The blast makes the crater and the crater in turn kills the plant in its cell, which is the
    // bomb itself; the counter catches a death that runs twice along that path.
    doom->signal_character_death().connect(tree.root(), [&] { ++deaths; });
    double shake = 0.0;
    doom->bomb_component()->signal_bomb_once.connect(tree.root(), [&] {
        ++blasts;
        shake = Global::singleton()->strength;
    });
    seconds(doom->fuse_time() + 0.1);
    EXPECT_EQ(deaths, 1) << "the crater that kills its own bomb runs the death once";
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(ground.is_crater);
    EXPECT_FALSE(ground.can_common_plant());
    EXPECT_EQ(shake, 6.0);
    // About 0.1 s of the crater has passed already, so this stops roughly 1.9 s before its end,
    // and the 2.5 s that follow go about 0.6 s beyond it.
    seconds(PlantCell::kCraterTime - 2.0);
    EXPECT_TRUE(ground.is_crater) << "still there near the end";
    seconds(2.5);
    EXPECT_FALSE(ground.is_crater);
    EXPECT_TRUE(ground.can_common_plant());
    EXPECT_EQ(ground.curr_condition(), terrain);
}

// With no zombie on the lawn, nothing but the bomb itself can end it, so a plant left standing
// would keep its cell blocked.
TEST_F(BombPlantTest, ABombNothingBitesStillEndsWithItsAnimation) {
    play(kNight);
    const PlantType kinds[] = {PlantType::P003CherryBomb, PlantType::P021Jalapeno, PlantType::P015IceShroom,
                               PlantType::P016DoomShroom};
    int column = 0;
    for (PlantType kind : kinds) {
        SCOPED_TRACE(int(kind));
        PlantBombBase* bomb = planted(0, column, kind);
        ASSERT_NE(bomb, nullptr);
        WeakRef<Node> alive(bomb);
        seconds(bomb->fuse_time() + 0.1);
        EXPECT_FALSE(alive);
        EXPECT_EQ(cell(0, column).plant_in(PlacePlantInCell::Norm), nullptr) << "the cell is free again";
        // Every kind gets a fresh cell, in columns 0, 2, 4 and 6, so nothing left behind by one
        // bomb stands in the way of the next.
        column += 2;
    }
}

TEST_F(BombPlantTest, APauseHoldsTheFuseSoTheBlastStillFindsItsZombies) {
    play(kNight);
    Zombie000Base* target = zombie_on(2, 5);
    seconds(0.1);
    PlantBombBase* cherry = planted(2, 4, PlantType::P003CherryBomb);
    // The pause comes right after planting, with no frame between, so the entire fuse is still to
    // burn when it ends. The 5 s in between must not count, which is why the wait below is a full
    // `fuse_time`.
    TreePauseManager::singleton()->start_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    seconds(5.0);
    EXPECT_FALSE(cherry->is_death) << "a paused battle holds the fuse";
    EXPECT_FALSE(cherry->bomb_component()->is_bomb());
    TreePauseManager::singleton()->end_tree_pause(TreePauseManager::E_PauseFactor::Menu);
    WeakRef<Zombie000Base> zombie(target);
    seconds(cherry->fuse_time() + 0.1);
    EXPECT_TRUE(!zombie || zombie->is_death);
}

TEST_F(BombPlantTest, AShovelledCherryBombGoesWithoutABlast) {
    play(kNight);
    WeakRef<Zombie000Base> zombie(zombie_on(2, 5));
    seconds(0.1);
    PlantBombBase* cherry = planted(2, 4, PlantType::P003CherryBomb);
    BombComponentBase* bomb = cherry->bomb_component();
    bool went_off = false;
    // Connected before the shovel is used, so a blast during the removal itself would be noticed
    // as well.
    bomb->signal_bomb_once.connect(tree.root(), [&] { went_off = true; });
    cherry->be_shovel_kill();
    seconds(2.0);
    EXPECT_FALSE(went_off);
    // The zombie must still exist before it is asked about its death; here an empty reference is a
    // failure, unlike in the blast tests.
    ASSERT_TRUE(zombie);
    EXPECT_FALSE(zombie->is_death);
}

// First 10 s asleep without a blast, then the bean. The subscriber keeps the first number of each
// freeze event, so the single 3.0 shows exactly one freeze.
TEST_F(BombPlantTest, AMushroomBombSleepsByDayUntilACoffeeBeanWakesIt) {
    play(kDay);
    std::vector<double> freezes;
    EventBus::singleton()->subscribe(events::kIceAllZombie, tree.root(), "record",
                                     [&](double ice, double) { freezes.push_back(ice); });
    PlantBombBase* ice = planted(1, 1, PlantType::P015IceShroom);
    ASSERT_TRUE(ice->is_sleeping());
    seconds(10.0);
    EXPECT_FALSE(ice->is_death) << "asleep it never goes off";
    EXPECT_TRUE(freezes.empty());
    WeakRef<Node> alive(ice);
    // Read while the plant is certain to exist, as it is gone by the end of the run that uses it.
    const double fuse = ice->fuse_time();
    ice->coffee_bean_awake_up();
    // The 1.5 s leave time for the waking before the fuse, which starts only once the plant is
    // awake.
    seconds(1.5 + fuse + 0.1);
    EXPECT_EQ(freezes, std::vector<double>{3.0});
    EXPECT_FALSE(alive) << "gone with its blast";
}

class PotatoMineTest : public BombPlantTest {
  protected:
    // The health is copied inside the blast signal, because the mine may no longer exist when a
    // test wants to know whether it was bitten first. The planted mine is used unchecked, so cell
    // (2, 4) must be free.
    Plant005PotatoMine* mine(bool zombie_mode = false) {
        auto* m = planted<Plant005PotatoMine>(2, 4, PlantType::P005PotatoMine, zombie_mode);
        exploded = false;
        m->bomb_component()->signal_bomb_once.connect(tree.root(), [this, m] {
            exploded = true;
            hp_at_blast = m->hp_component()->curr_hp();
        });
        return m;
    }
    // An ordinary zombie walking in from the middle of the cell.
    Zombie000Base* walking_from(int row, int column) {
        // Placed like `zombie_on`, but without the factor that pins it, so it walks on from there.
        Zombie000Base* zombie = make_zombie(row);
        const PlantCell& at = cell(row, column);
        zombie->set_global_position(
            {at.global_position().x + at.size().x / 2.0, zombie->global_position().y});
        return zombie;
    }
    bool exploded = false;
    int hp_at_blast = 0;
};

TEST_F(PotatoMineTest, AMineTakesNoTargetUntilItHasRisen) {
    play(kNight);
    Plant005PotatoMine* m = mine();
    WeakRef<Zombie000Base> standing(zombie_on(2, 4));
    seconds(0.1);
    // A plant's own random pace (0.9 to 1.1) stretches or shortens its arming.
    const double arming = m->prepare_time / m->prepare_timer().speed_product();
    // The looks fall 0.2 s before the arming ends, 0.2 s after it, and 1.2 s after it. At a pace
    // of 1.1, a preparation of 11 s would take 10 s, which is why the quotient is used and not
    // `prepare_time` itself.
    seconds(arming - 0.3);
    EXPECT_FALSE(m->is_prepare_end);
    EXPECT_FALSE(exploded) << "however long the zombie stands on it";
    seconds(0.4);
    EXPECT_TRUE(m->is_prepare_end) << "rising";
    EXPECT_FALSE(exploded);
    seconds(1.0);
    EXPECT_TRUE(exploded);
    EXPECT_TRUE(!standing || standing->is_death);
}

TEST_F(PotatoMineTest, InTheZombieSideModeAMineRisesAtOnce) {
    play(kNight);
    Plant005PotatoMine* m = mine(true);
    EXPECT_TRUE(m->is_prepare_end);
    EXPECT_TRUE(m->prepare_timer().is_stopped());
}

TEST_F(PotatoMineTest, AFrozenMineKeepsWhatWasLeftOfItsArming) {
    play(kNight);
    Plant005PotatoMine* m = mine();
    seconds(0.1);
    // Replaces the random pace by 1, so a second of work left is a second of play and the wait
    // after thawing can simply be `left` plus a margin.
    m->update_speed_factor(1.0, Character000Base::E_Influence_Speed_Factor::InitRandomSpeed);
    seconds(4.0);
    const double left = m->prepare_timer().work_left();
    m->update_speed_factor(0.0, Character000Base::E_Influence_Speed_Factor::IceFreezeSpeed);
    seconds(30.0);
    EXPECT_FALSE(m->is_prepare_end);
    EXPECT_NEAR(m->prepare_timer().work_left(), left, 0.02);
    m->update_speed_factor(1.0, Character000Base::E_Influence_Speed_Factor::IceFreezeSpeed);
    seconds(left + 0.1);
    EXPECT_TRUE(m->is_prepare_end);
}

// A zombie that walks into a mine that has not risen stops at it and bites it to death: no blast, and
// the zombie has not walked past it.
TEST_F(PotatoMineTest, AWalkingZombieStopsAtAMineNotRisenAndBitesItToDeath) {
    play(kNight);
    Plant005PotatoMine* m = mine();
    WeakRef<Node> alive(m);
    const double mine_x = m->global_position().x;
    WeakRef<Zombie000Base> walker(walking_from(2, 5));
    seconds(3.0);
    ASSERT_TRUE(walker.is_alive());
    EXPECT_FALSE(m->is_prepare_end) << "still arming";
    EXPECT_LT(m->hp_component()->curr_hp(), m->hp_component()->max_hp) << "bitten";
    // Kept so the walker can be compared with it a second later, and with the mine's place after
    // the mine is gone.
    const double stopped_x = walker->global_position().x;
    seconds(1.0);
    // The mine may be eaten during that second, which frees the zombie to walk on, so standing
    // still is required only while the mine lives.
    if (alive.is_alive()) {
        EXPECT_DOUBLE_EQ(walker->global_position().x, stopped_x) << "stopped to bite";
    }
    seconds(4.0);
    EXPECT_FALSE(alive.is_alive()) << "bitten to death";
    EXPECT_FALSE(exploded);
    ASSERT_TRUE(walker.is_alive());
    EXPECT_FALSE(walker->is_death);
    EXPECT_GT(stopped_x, mine_x) << "it never walked past the mine";
}

// A zombie that walks into a risen mine sets it off before it can bite, and dies in the blast.
TEST_F(PotatoMineTest, AWalkingZombieSetsOffARisenMine) {
    play(kNight);
    Plant005PotatoMine* m = mine();
    // The slowest pace, 0.9, stretches the arming to about 1.11 times `prepare_time`; 1.2 times
    // covers that, and the 2 s more let it finish rising.
    seconds(m->prepare_time * 1.2 + 2.0);
    ASSERT_TRUE(m->is_prepare_end);
    // Taken before the zombie arrives, as the mine does not outlast its blast.
    const int full = m->hp_component()->max_hp;
    WeakRef<Zombie000Base> walker(walking_from(2, 6));
    seconds(8.0);
    EXPECT_TRUE(exploded);
    EXPECT_EQ(hp_at_blast, full) << "unbitten";
    EXPECT_TRUE(!walker || walker->is_death);
}

}  // namespace
}  // namespace lk::game::test
