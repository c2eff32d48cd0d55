/*
 * Exercises the bomb components on their own, each carried by a bare plant or an ordinary zombie
 * instead of being planted on a lawn. Area bombs are judged by which zombies lose health, the ice
 * and lane-fire bombs by the events they publish, and the jack-in-the-box by its fuse timer as
 * well as its blast. Cases that need overlaps lay out a blast area and zombies, run one physics
 * frame, and only then set the bomb off. Loops over several cases shut the services down and boot
 * them again, so one case's bodies cannot be hit by the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "bomb_fixture.h"
#include "game/character/components/bomb_component_ice.h"
#include "game/character/components/bomb_component_jackbox.h"
#include "game/character/components/bomb_component_jalapeno.h"
#include "game/character/components/bomb_component_norm.h"
#include "game/core/event_names.h"

namespace lk::game::test {
namespace {

// An area bomb in lane 2 whose blast covers every lane, with a zombie in each of the five lanes.
class AreaBombTest : public BombTest {
  protected:
    // Appends five zombies on each call and never clears the list, so a test that calls it
    // repeatedly must empty `zombies` first or the indices stop matching lanes.
    BombComponentNorm* bomb(int bomb_lane, int value = 1800) {
        auto component = std::make_unique<BombComponentNorm>();
        component->bomb_lane = bomb_lane;
        component->bomb_value = value;
        BombComponentNorm* added = owner_with(std::move(component));
        give_blast_area(*added, {300.0, 700.0});
        for (int lane = 0; lane < 5; ++lane)
            zombies.push_back(zombie_at(lane, 420.0));
        // The area has to see the zombies' hurt boxes before the blast asks for them; without this
        // frame a bomb set off at once could find nobody.
        driver.frame(SceneTree::kPhysicsStep);
        return added;
    }
    // Uses the index in `zombies` as the lane, which holds because `bomb` adds lanes 0 to 4 in
    // order. It reads the zombies directly, so they must still exist: the callers deal 20 damage,
    // leaving 250 of 270.
    std::set<int> lanes_hit() const {
        std::set<int> hit;
        for (size_t lane = 0; lane < zombies.size(); ++lane) {
            if (hp_of(*zombies[lane]) < full_hp)
                hit.insert(int(lane));
        }
        return hit;
    }

    std::vector<Zombie000Base*> zombies;
    const int full_hp = 270;
};

TEST_F(AreaBombTest, TheLaneRadiusChoosesTheLanesReached) {
    struct Case {
        int bomb_lane;
        std::set<int> hit;
    };
    // With the bomb in lane 2, a radius r of 0 or more takes the lanes with |lane - 2| <= r, so 1
    // gives lanes 1 to 3, while -1 lifts the limit.
    const Case cases[] = {
        {-1, {0, 1, 2, 3, 4}},
        {0, {2}},
        {1, {1, 2, 3}},
        {2, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bomb_lane);
        // The pointers of the previous case belong to a tree that `shut_down` has taken apart, so
        // they are dropped before new zombies are added.
        zombies.clear();
        bomb(c.bomb_lane, 20)->bomb_once();
        EXPECT_EQ(lanes_hit(), c.hit);
        shut_down();
        boot();
    }
}

// Asks four times, twice directly, once through the death check and once a second later. One
// signal, one sound and a single loss of 20 (270 to 250) show that only the first request counted.
TEST_F(AreaBombTest, GoesOffOnceWhateverIsAsked) {
    BombComponentNorm* b = bomb(-1, 20);
    int emitted = 0;
    b->signal_bomb_once.connect(tree.root(), [&] { ++emitted; });
    b->bomb_once();
    b->bomb_once();
    b->judge_death_bomb();
    seconds(1.0);
    b->bomb_once();
    EXPECT_TRUE(b->is_bomb());
    EXPECT_EQ(emitted, 1);
    EXPECT_EQ(hp_of(*zombies[2]), full_hp - 20);
    EXPECT_EQ(starts_of("cherrybomb"), 1);
}

// Each row asks for the death blast first and the direct one second. The middle row shows that a
// death that sets nothing off leaves the bomb unspent: no lane is hit at first, then all five are.
TEST_F(AreaBombTest, TheDeathSettingAndTheSwitchDecide) {
    struct Case {
        const char* name;
        bool auto_in_death;
        bool disabled;
        bool goes_off_at_death;
        bool goes_off_when_asked;
    };
    const Case cases[] = {
        {"auto", true, false, true, true},
        {"not at death", false, false, false, true},
        {"disabled", true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zombies.clear();
        BombComponentNorm* b = bomb(-1, 20);
        b->is_auto_bomb_in_death = c.auto_in_death;
        if (c.disabled)
            b->disable_component(ComponentNormBase::E_IsEnableFactor::Death);
        b->judge_death_bomb();
        EXPECT_EQ(b->is_bomb(), c.goes_off_at_death);
        EXPECT_EQ(lanes_hit().size(), c.goes_off_at_death ? 5u : 0u);
        b->bomb_once();
        EXPECT_EQ(b->is_bomb(), c.goes_off_when_asked);
        EXPECT_EQ(lanes_hit().size(), c.goes_off_when_asked ? 5u : 0u);
        shut_down();
        boot();
    }
}

// Ordinary targets are bit 1 of the mask; a zombie under ground is struck only when its own status
// bit is added.
TEST_F(AreaBombTest, TheStatusMaskSparesZombiesUnderGround) {
    struct Case {
        int mask;
        bool hit;
    };
    for (const Case c : {Case{1, false}, Case{1 | Zombie000Base::kIsDownGround, true}}) {
        SCOPED_TRACE(c.mask);
        zombies.clear();
        auto component = std::make_unique<BombComponentNorm>();
        component->can_attack_zombie_status = c.mask;
        component->bomb_value = 20;
        BombComponentNorm* b = owner_with(std::move(component));
        give_blast_area(*b, {300.0, 300.0});
        Zombie000Base* digger = zombie_at(2, 420.0);
        driver.frame(SceneTree::kPhysicsStep);
        // The status changes after the overlap frame, so the zombie already lies within the area
        // and the mask alone decides whether it is hurt.
        digger->set_curr_be_attack_status(Zombie000Base::kIsDownGround);
        b->bomb_once();
        EXPECT_EQ(hp_of(*digger) < full_hp, c.hit);
        shut_down();
        boot();
    }
}

// The area is 300 wide and centred on the owner at x 400, so it spans 250 to 550: the zombies at
// 420 are inside, the one at 700 is not. The owner keeps its 300 health because the area looks
// only for zombie hurt boxes.
TEST_F(AreaBombTest, ABlastKillsTheZombiesInItsAreaOnly) {
    BombComponentNorm* b = bomb(-1);
    Zombie000Base* far = zombie_at(2, 700.0);
    driver.frame(SceneTree::kPhysicsStep);
    b->bomb_once();
    for (Zombie000Base* z : zombies)
        EXPECT_TRUE(z->is_death);
    EXPECT_FALSE(far->is_death);
    EXPECT_EQ(owner->hp_component()->curr_hp(), 300);
}

// No blast area or zombie is needed here: the component's whole effect is one event carrying two
// numbers, which the bus recorder captures.
TEST_F(BombTest, TheIceBombFreezesEveryZombieThroughTheBus) {
    record(events::kIceAllZombie.name);
    BombComponentIce* ice = owner_with(std::make_unique<BombComponentIce>());
    ice->bomb_once();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].args.at(0).to_real(), 3.0);
    EXPECT_EQ(published[0].args.at(1).to_real(), 5.0);
}

// All three recorders append to the same list, so the positions in `published` give the order of
// publication. The 3 in every event is the lane handed to `owner_with`.
TEST_F(BombTest, TheLaneFireNamesItsRowInThreeEventsInOrder) {
    for (std::string_view e : {events::kJalapenoBombEffect.name, events::kJalapenoBombLaneZombie.name,
                               events::kJalapenoBombItemLane.name})
        record(e);
    auto component = std::make_unique<BombComponentJalapeno>();
    component->is_enable_default = false;  // the lane fire ignores it
    owner_with(std::move(component), 3)->bomb_once();
    ASSERT_EQ(published.size(), 3u);
    EXPECT_EQ(published[0].name, events::kJalapenoBombEffect.name);
    EXPECT_EQ(published[1].name, events::kJalapenoBombLaneZombie.name);
    EXPECT_EQ(published[2].name, events::kJalapenoBombItemLane.name);
    for (const Published& p : published)
        EXPECT_EQ(p.args.at(0).to_int(), 3);
}

class JackboxTest : public BombTest {
  protected:
    // The component is attached in the callback that runs before the zombie enters the tree, so
    // its chance is already set when the fuse is drawn. `jack` is filled in during `zombie_at` and
    // is valid once that returns.
    BombComponentJackbox* jack_in(int lane, int probability = 5, bool figure = false) {
        BombComponentJackbox* jack = nullptr;
        zombie = zombie_at(
            lane, 420.0,
            [&](Zombie000Base& z) {
                auto component = std::make_unique<BombComponentJackbox>();
                component->probability_early_bomb = probability;
                jack = CharacterSceneBuilder::add_owned(z, std::move(component), z);
            },
            figure);
        return jack;
    }
    Zombie000Base* zombie = nullptr;
};

TEST_F(JackboxTest, TheFuseIsDrawnFromTheRangeItsChanceChooses) {
    struct Case {
        int probability;
        double low;
        double high;
    };
    // Chances of 0 and 100 leave no doubt which range is used: the long one for 0, the short one
    // for 100.
    for (const Case c : {Case{0, 20.22, 35.68}, Case{100, 4.4, 7.45}}) {
        SCOPED_TRACE(c.probability);
        // The length is random, so twenty fresh zombies are tried per chance, each freed before
        // the next.
        for (int i = 0; i < 20; ++i) {
            BombComponentJackbox* jack = jack_in(2, c.probability);
            EXPECT_GE(jack->wait_time_bomb(), c.low);
            EXPECT_LE(jack->wait_time_bomb(), c.high);
            EXPECT_FALSE(jack->jack_bomb_timer().is_stopped());
            zombie->free_now();
        }
    }
}

TEST_F(JackboxTest, AFigureNeverLightsItsFuse) {
    BombComponentJackbox* jack = jack_in(2, 100, true);
    EXPECT_TRUE(jack->jack_bomb_timer().is_stopped());
    int pops = 0;
    jack->signal_trigger_bomb.connect(tree.root(), [&] { ++pops; });
    seconds(10.0);
    EXPECT_EQ(pops, 0);
}

// For a fuse of 5 s: 2 s burn, 30 frozen seconds take nothing off the remaining 3, then 2.9 s
// leave it just short and the last 0.2 s carry it past the end.
TEST_F(JackboxTest, FrozenTheFuseHoldsAndThawedItGoesOnWithWhatWasLeft) {
    BombComponentJackbox* jack = jack_in(2, 100);
    int pops = 0;
    jack->signal_trigger_bomb.connect(tree.root(), [&] { ++pops; });
    const double fuse = jack->wait_time_bomb();
    seconds(2.0);
    jack->owner_update_speed(0.0);
    seconds(30.0);
    EXPECT_EQ(pops, 0);
    EXPECT_NEAR(jack->jack_bomb_timer().work_left(), fuse - 2.0, 0.02);
    jack->owner_update_speed(1.0);
    seconds(fuse - 2.0 - 0.1);
    EXPECT_EQ(pops, 0);
    seconds(0.2);
    EXPECT_EQ(pops, 1);
}

TEST_F(JackboxTest, DisablingStopsTheFuseForGood) {
    BombComponentJackbox* jack = jack_in(2, 100);
    jack->disable_component(ComponentNormBase::E_IsEnableFactor::Lose);
    // A speed change normally resumes the timer, so one is sent after the disabling to show that
    // it does not relight the fuse.
    jack->owner_update_speed(0.5);
    EXPECT_TRUE(jack->jack_bomb_timer().is_stopped());
}

TEST_F(JackboxTest, TheBlastRemovesEveryCharacterWithinOneLane) {
    std::vector<Zombie000Base*> others;
    for (int lane = 0; lane < 5; ++lane)
        others.push_back(zombie_at(lane, 440.0));
    auto plant = PlantCharacter::make(300, 3);
    plant->set_position({430.0, 300.0});
    PlantCharacter* near_plant = tree.root()->add_child(std::move(plant));
    BombComponentJackbox* jack = jack_in(2);
    give_blast_area(*jack, {300.0, 700.0});
    // The fixture's area looks only for zombies; plants are added before the frame so that their
    // overlaps are registered too.
    jack->bomb_area()->set_collision_mask(collision_layers::kZombieHurt | collision_layers::kPlantHurt);
    driver.frame(SceneTree::kPhysicsStep);
    jack->bomb_once();
    // The jack stands in lane 2, so lanes 1 to 3 go. The plant in lane 3 goes with them, but the
    // zombie carrying the jack is spared by its own blast.
    const bool removed[] = {false, true, true, true, false};
    for (int lane = 0; lane < 5; ++lane)
        EXPECT_EQ(others[size_t(lane)]->is_death, removed[lane]) << "lane " << lane;
    EXPECT_TRUE(near_plant->is_death);
    EXPECT_FALSE(zombie->is_death);
}

}  // namespace
}  // namespace lk::game::test
