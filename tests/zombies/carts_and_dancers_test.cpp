// The catapult, the vacuum sweeper and the dance troupe on a front lawn, with real plants and the
// battle's own zombie factory: the catapult's throws at the back-most plant and their end, its wreck,
// the sweeper's sweep and what it swallows, the troupe's places, its step and its replacements.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "engine/anim/animation_player.h"
#include "game/battle_seams/battle_context.h"
#include "game/bullet/bullet_kind_data.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_pult_base.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/glissor_death_bomb.h"
#include "game/character/components/tivvet/tivvet_manager.h"
#include "game/character/zombie/zombie_009_tivvet.h"
#include "game/character/zombie/zombie_010_dancer.h"
#include "game/character/zombie/zombie_023_catapult.h"
#include "game/character/zombie/zombie_032_vacuum_sweeper.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

class CartsAndDancers : public ZombieBattleTest {
  protected:
    CartsAndDancers() { plant_doubles = false; }
    PlantCell& cell(int row, int column) const { return *battle->plant_cell_manager()->cell_at(row, column); }
    Character000Base* plant(int row, int column, PlantType kind) const {
        return dynamic_cast<Character000Base*>(cell(row, column).create_plant(kind, false, false));
    }
    static int hp_of(const Character000Base& c) { return c.hp_component()->get_all_hp(); }
    // Every live zombie of the kind, in the order the manager made them.
    std::vector<Zombie000Base*> living(ZombieType kind) const {
        std::vector<Zombie000Base*> found;
        for (const WeakRef<Zombie000Base>& ref : zombies->all_zombies_1d()) {
            if (Zombie000Base* z = ref.get(); z && !z->is_death && z->zombie_type == kind)
                found.push_back(z);
        }
        return found;
    }
    // The machines' blasts set off in the lane.
    int activated_blasts(int lane) const {
        int count = 0;
        for (Node* child : zombies->zombie_row(lane)->children()) {
            if (const auto* blast = dynamic_cast<const GlissorDeathBomb*>(child); blast && blast->is_activate)
                ++count;
        }
        return count;
    }
};

// The catapult stops at its throwing x and lobs every ball at the tall-nut at the house end of its lane,
// not at the wall-nut in front of it nor at a plant of another lane; the ball sprites go as the balls
// run out, and after its last ball it drives on and never throws again.
TEST_F(CartsAndDancers, TheCatapultLobsAtTheBackMostPlantOfItsLaneUntilItsBallsRunOut) {
    open_lawn();
    Character000Base* back = plant(2, 0, PlantType::P024TallNut);
    Character000Base* front = plant(2, 5, PlantType::P004WallNut);
    Character000Base* other_lane = plant(1, 0, PlantType::P024TallNut);
    ASSERT_TRUE(back && front && other_lane);
    const int back_hp = hp_of(*back), front_hp = hp_of(*front), other_hp = hp_of(*other_lane);
    const WeakRef<Character000Base> alive_back(back), alive_front(front), alive_other(other_lane);
    auto* catapult = dynamic_cast<Zombie023Catapult*>(spawn(ZombieType::Z023Catapult, 2, 790.0));
    ASSERT_TRUE(catapult);
    ASSERT_EQ(catapult->node_bullet.size(), 5u);
    int throws = 0;
    std::vector<double> throw_x;
    catapult->lobber()->signal_shoot_bullet.connect(catapult, [&] {
        ++throws;
        throw_x.push_back(catapult->global_position().x);
    });
    for (int second = 0; second < 150 && throws < catapult->MaxNumBullet; ++second)
        seconds(1.0);
    ASSERT_EQ(throws, 20);
    ASSERT_TRUE(alive_back.get() && alive_front.get() && alive_other.get());
    for (double x : throw_x) {
        EXPECT_LE(x, catapult->global_pos_x_can_attack);
        EXPECT_GT(x, catapult->global_pos_x_can_attack - 2.0) << "it stands while it throws";
    }
    for (const WeakRef<Node2D>& ball : catapult->node_bullet)
        EXPECT_FALSE(ball.get()->visible());
    seconds(4.0);
    const int ball_value = BulletKindData::shipped().kind(BulletType::Bullet013Basketball).attack_value;
    EXPECT_EQ(back_hp - hp_of(*back), 20 * ball_value);
    EXPECT_EQ(hp_of(*front), front_hp);
    EXPECT_EQ(hp_of(*other_lane), other_hp);
    const double stopped_x = catapult->global_position().x;
    seconds(10.0);
    EXPECT_EQ(throws, 20);
    EXPECT_LT(catapult->global_position().x, stopped_x - 50.0) << "it drives on";
}

// One ball sprite of five goes after every fourth throw, the first one with the last throw.
TEST_F(CartsAndDancers, TheCatapultsBallSpritesGoAsItsThrowsRunOut) {
    open_lawn();
    auto* catapult = dynamic_cast<Zombie023Catapult*>(spawn(ZombieType::Z023Catapult, 2, 700.0));
    ASSERT_TRUE(catapult);
    struct Step {
        int throws;
        std::vector<bool> shown;
    };
    const Step steps[] = {{3, {true, true, true, true, true}},
                          {4, {true, false, true, true, true}},
                          {16, {true, false, false, false, false}},
                          {19, {true, false, false, false, false}},
                          {20, {false, false, false, false, false}}};
    int done = 0;
    for (const Step& step : steps) {
        while (done < step.throws) {
            catapult->update_bullet_data();
            ++done;
        }
        std::vector<bool> shown;
        for (const WeakRef<Node2D>& ball : catapult->node_bullet)
            shown.push_back(ball.get()->visible());
        EXPECT_EQ(shown, step.shown) << step.throws << " throws";
    }
    EXPECT_FALSE(catapult->attack_component()->is_attack_factors().at(
        AttackComponentBase::E_IsAttackFactors::Character));
}

// A catapult shot to death or wrecked on a caltrop explodes in the next frame; one blown up by a bomb
// vanishes without its blast.
TEST_F(CartsAndDancers, TheCatapultExplodesUnlessABombTookIt) {
    struct Case {
        const char* how;
        void (*kill)(Zombie023Catapult&);
        bool blast;
    };
    const Case cases[] = {
        {"shot to death",
         [](Zombie023Catapult& c) { c.be_attacked_bullet(5000, AttackMode::Real, true, false); }, true},
        {"wrecked on a caltrop", [](Zombie023Catapult& c) { c.be_caltrop(); }, true},
        {"blown up by a cherry bomb", [](Zombie023Catapult& c) { c.be_bomb(1800, true); }, false},
    };
    open_lawn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const int before = activated_blasts(1);
        auto* catapult = dynamic_cast<Zombie023Catapult*>(spawn(ZombieType::Z023Catapult, 1, 700.0));
        ASSERT_TRUE(catapult);
        WeakRef<Zombie023Catapult> alive(catapult);
        seconds(0.1);
        c.kill(*catapult);
        seconds(0.05);
        EXPECT_FALSE(alive.get());
        EXPECT_EQ(activated_blasts(1) - before, c.blast ? 1 : 0);
    }
}

// The sweeper's timer runs out with nothing in its detector and it waits; it sweeps from the frame a
// plant comes into reach, and while it sweeps the peas of its lane vanish in its nozzle without harm.
// When the sweep ends the peas strike again.
TEST_F(CartsAndDancers, TheSweeperSweepsOnceItSeesAPlantAndSwallowsItsLanesPeasMeanwhile) {
    open_lawn();
    auto* sweeper = dynamic_cast<Zombie032VacuumSweeper*>(spawn(ZombieType::Z032VacuumSweeper, 2, 600.0));
    ASSERT_TRUE(sweeper);
    seconds(sweeper->first_wait.y + 0.5);
    EXPECT_FALSE(sweeper->is_sweeping) << "nothing in reach yet";
    // A wall-nut about 150 px ahead of it: in its detector, out of its bite.
    int column = 0;
    for (int c = 0; c < 9; ++c) {
        const double centre = cell(2, c).global_position().x + cell(2, c).size().x / 2.0;
        if (std::abs(centre - (sweeper->global_position().x - 150.0)) < 40.0)
            column = c;
    }
    plant(2, column, PlantType::P004WallNut);
    seconds(0.1);
    ASSERT_TRUE(sweeper->is_sweeping);
    EXPECT_FALSE(
        sweeper->attack_component()->is_attack_factors().at(AttackComponentBase::E_IsAttackFactors::Anim));
    plant(2, 0, PlantType::P001PeaShooterSingle);
    const int before = hp(sweeper).get_all_hp();
    seconds(6.0);
    EXPECT_TRUE(sweeper->is_sweeping);
    EXPECT_EQ(hp(sweeper).get_all_hp(), before) << "every pea swallowed";
    for (int second = 0; second < 20 && sweeper->is_sweeping; ++second)
        seconds(1.0);
    ASSERT_FALSE(sweeper->is_sweeping);
    const int after_sweep = hp(sweeper).get_all_hp();
    seconds(4.0);
    EXPECT_LT(hp(sweeper).get_all_hp(), after_sweep);
}

// Where the four back-up dancers rise: above, below, 100 px in front and 100 px behind the leader; a
// lane off the lawn has none.
TEST_F(CartsAndDancers, TheLeadersDancersStandInTheLanesAroundIt) {
    struct Case {
        const char* where;
        int lane;
        std::set<std::pair<int, int>> places;  // (lane, x from the leader's, rounded to 10 px)
    };
    const Case cases[] = {
        {"a middle lane", 2, {{1, 0}, {3, 0}, {2, -100}, {2, 100}}},
        {"the top lane", 0, {{1, 0}, {0, -100}, {0, 100}}},
        {"the bottom lane", 4, {{3, 0}, {4, -100}, {4, 100}}},
    };
    open_lawn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Zombie000Base* leader = spawn(ZombieType::Z009Tivvet, c.lane, 650.0);
        ASSERT_TRUE(leader);
        seconds(5.0);
        std::set<std::pair<int, int>> places;
        for (Zombie000Base* dancer : living(ZombieType::Z010Dancer)) {
            const double dx = dancer->global_position().x - leader->global_position().x;
            places.insert({dancer->lane, int(std::lround(dx / 10.0)) * 10});
        }
        EXPECT_EQ(places, c.places);
        zombies->death_all_zombie();
        seconds(3.0);
    }
}

// Once formed, the troupe dances as one: at every moment all five play the same step with the same
// facing; a dancer killed meanwhile is replaced at a later cycle by the leader's point.
TEST_F(CartsAndDancers, TheTroupeStepsTogetherAndAKilledDancerIsReplaced) {
    open_lawn();
    auto* leader = dynamic_cast<Zombie009Tivvet*>(spawn(ZombieType::Z009Tivvet, 2, 650.0));
    ASSERT_TRUE(leader);
    seconds(6.0);
    ASSERT_EQ(living(ZombieType::Z010Dancer).size(), 4u);
    std::set<std::string> steps_seen;
    for (int sample = 0; sample < 60; ++sample) {
        seconds(0.1);
        std::vector<Zombie000Base*> troupe = living(ZombieType::Z010Dancer);
        troupe.push_back(leader);
        const auto* lead_clips = leader->get_node_as<AnimationPlayer>("AnimationPlayer");
        steps_seen.insert(lead_clips->current_animation());
        for (Zombie000Base* member : troupe) {
            const auto* clips = member->get_node_as<AnimationPlayer>("AnimationPlayer");
            EXPECT_EQ(clips->current_animation(), lead_clips->current_animation()) << "sample " << sample;
            EXPECT_NEAR(clips->current_animation_position(), lead_clips->current_animation_position(), 0.02);
            EXPECT_EQ(member->direction_x_body(), leader->direction_x_body());
        }
    }
    EXPECT_TRUE(steps_seen.contains("armraise") && steps_seen.contains("walk"));

    Zombie000Base* fallen = living(ZombieType::Z010Dancer).front();
    const int lane = fallen->lane;
    fallen->be_attacked_bullet(5000, AttackMode::Real, true, false);
    seconds(0.5);
    EXPECT_EQ(living(ZombieType::Z010Dancer).size(), 3u);
    for (int second = 0; second < 20 && living(ZombieType::Z010Dancer).size() < 4; ++second)
        seconds(1.0);
    const std::vector<Zombie000Base*> dancers = living(ZombieType::Z010Dancer);
    ASSERT_EQ(dancers.size(), 4u);
    EXPECT_TRUE(std::ranges::any_of(dancers, [&](const Zombie000Base* d) { return d->lane == lane; }));
}

}  // namespace
}  // namespace lk::game::test
