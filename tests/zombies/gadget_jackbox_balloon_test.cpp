// The jack-in-the-box's burst and the balloon zombie's flight, on the shipped lawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gadget_fixture.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/bomb_component_jackbox.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/zombie/zombie_016_jackbox.h"
#include "game/character/zombie/zombie_017_balloon.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game::test {
namespace {

class JackboxTest : public GadgetTest {};

struct FuseCase {
    std::string name;
    double freeze_at;  // seconds into the fuse an ice burst freezes every zombie for kFreeze; < 0: none
    double pop_after;  // seconds from the start of the fuse to the burst
};

// Its fuse runs out and the box bursts: the blast takes every plant and zombie in the three lanes and
// three columns around it and nothing beyond. A zombie frozen before its fuse ends waits through the
// freeze with the time it had left.
TEST_F(JackboxTest, BurstTakesTheThreeByThreeAroundItAtTheFuse) {
    constexpr double kFuse = 1.0;
    constexpr double kFreeze = 3.0;
    const FuseCase cases[] = {
        {"the fuse runs out", -1.0, kFuse},
        {"frozen halfway: the rest of the fuse after the thaw", 0.5, kFuse + kFreeze},
    };
    for (const FuseCase& c : cases) {
        SCOPED_TRACE(c.name);
        open();
        struct Wall {
            WeakRef<Plant000Base> plant;
            bool reached;  // the blast is to take it
            std::string at;
        };
        std::vector<Wall> walls;
        for (int row = 0; row < 5; ++row) {
            for (int column = 2; column <= 6; ++column) {
                if (row == 2 && column == 4)
                    continue;
                Plant000Base* made = plant(PlantType::P004WallNut, row, column);
                ASSERT_TRUE(made);
                walls.push_back({made, row >= 1 && row <= 3 && column >= 3 && column <= 5,
                                 std::to_string(row) + "," + std::to_string(column)});
            }
        }
        auto* jack = dynamic_cast<Zombie016Jackbox*>(spawn(ZombieType::Z016Jackbox, 2, column_x(4)));
        ASSERT_TRUE(jack);
        WeakRef<Zombie000Base> near(spawn(ZombieType::Z001Norm, 1, column_x(4) + 10.0));
        WeakRef<Zombie000Base> far(spawn(ZombieType::Z001Norm, 4, column_x(4) + 10.0));
        WeakRef<Zombie000Base> jack_ref(jack);
        seconds(0.1);
        jack->bomb_component()->jack_bomb_timer().start_work(kFuse);
        if (c.freeze_at >= 0.0) {
            seconds(c.freeze_at);
            EventBus::singleton()->push_event(events::kIceAllZombie, kFreeze, 0.0);
        }
        seconds(c.pop_after - std::max(c.freeze_at, 0.0) - 0.1);
        EXPECT_FALSE(jack->is_pop) << "not before its fuse";
        seconds(0.2);
        EXPECT_TRUE(jack->is_pop);
        EXPECT_EQ(hp_of(*jack), Zombie016Jackbox::kBurstHp) << "nothing kills it while it bursts";
        seconds(1.6);
        EXPECT_FALSE(jack_ref.get()) << "gone with its blast";
        EXPECT_FALSE(near.get()) << "the zombie of the lane above goes with the blast";
        EXPECT_TRUE(far.get()) << "two lanes away it walks on";
        for (const Wall& wall : walls)
            EXPECT_EQ(wall.plant.get() == nullptr, wall.reached) << "wall at " << wall.at;
    }
}

// A vase's jack-in-the-box bursts as it comes out.
TEST_F(JackboxTest, FromAVaseItBurstsAtOnce) {
    open();
    auto* jack = dynamic_cast<Zombie016Jackbox*>(
        spawn(ZombieType::Z016Jackbox, 2, 400.0, {{Zombie000Base::E_ZInitAttr::IsPotZombie, Variant(true)}}));
    ASSERT_TRUE(jack);
    seconds(0.05);
    EXPECT_TRUE(jack->is_pop);
}

class BalloonTest : public GadgetTest {};

struct PopCase {
    std::string name;
    int scene;
    int lane;
    bool vanishes;  // popped over water
};

// It floats over a wall-nut without biting it; a cactus planted behind shoots its balloon, and it drops:
// on land it lands, then walks and eats; over the pool it is gone at once.
TEST_F(BalloonTest, FloatsOverAWallNutAndFallsToACactusSpike) {
    const PopCase cases[] = {
        {"front lawn", kFrontLawn, 2, false},
        {"back yard, over the water", kBackYard, 2, true},
    };
    for (const PopCase& c : cases) {
        SCOPED_TRACE(c.name);
        open(true, c.scene);
        if (c.vanishes)
            plant(PlantType::P017LilyPad, c.lane, 5);
        Plant000Base* wall = plant(PlantType::P004WallNut, c.lane, 5);
        ASSERT_TRUE(wall);
        const int wall_hp = hp_of(*wall);
        auto* balloon =
            dynamic_cast<Zombie017Balloon*>(spawn(ZombieType::Z017Balloon, c.lane, column_x(5) + 40.0));
        ASSERT_TRUE(balloon);
        WeakRef<Zombie000Base> ref(balloon);
        seconds(5.0);
        EXPECT_LT(balloon->global_position().x, column_x(5) - 30.0) << "past the wall-nut";
        EXPECT_EQ(hp_of(*wall), wall_hp);
        EXPECT_EQ(balloon->curr_be_attack_status(), Zombie000Base::kIsSky);
        EXPECT_FALSE(balloon->attack_component()->is_enabling());
        if (c.vanishes)
            plant(PlantType::P017LilyPad, c.lane, 0);
        plant(PlantType::P027Cactus, c.lane, 0);
        bool popped = false;
        for (int i = 0; i < 60 * 8 && !popped; ++i) {
            seconds(1.0 / 60.0);
            popped = !ref.get() || balloon->is_pop;
        }
        ASSERT_TRUE(popped);
        if (c.vanishes) {
            seconds(0.05);
            EXPECT_FALSE(ref.get());
            continue;
        }
        ASSERT_TRUE(ref.get());
        EXPECT_EQ(balloon->zombie_hp()->curr_hp_armor1(), 0);
        EXPECT_EQ(balloon->curr_be_attack_status(), Zombie000Base::kIsNorm);
        const double landed_x = balloon->global_position().x;
        seconds(0.75);
        EXPECT_FALSE(balloon->attack_component()->is_enabling()) << "landing";
        EXPECT_NEAR(balloon->global_position().x, landed_x, 0.5) << "held while it lands";
        seconds(0.45);
        EXPECT_TRUE(balloon->attack_component()->is_enabling());
        seconds(3.0);
        EXPECT_LT(balloon->global_position().x, landed_x - 10.0) << "walking on";
    }
}

// A leaf blower's gust carries a floating balloon zombie off to the right and away; one that has landed
// stays.
TEST_F(BalloonTest, TheBlowerCarriesOnlyAFloatingOneAway) {
    open();
    auto* floating = dynamic_cast<Zombie017Balloon*>(spawn(ZombieType::Z017Balloon, 1, 400.0));
    auto* landed = dynamic_cast<Zombie017Balloon*>(spawn(ZombieType::Z017Balloon, 3, 400.0));
    ASSERT_TRUE(floating && landed);
    WeakRef<Zombie000Base> away(floating), stays(landed);
    seconds(0.1);
    landed->zombie_hp()->Hp_loss(landed->zombie_hp()->curr_hp_armor1());
    seconds(1.2);
    EventBus::singleton()->push_event(events::kBloverBlowAwayInSkyZombie);
    seconds(0.5);
    ASSERT_TRUE(away.get());
    EXPECT_GT(floating->global_position().x, 700.0) << "on its way off the lawn";
    seconds(0.6);
    EXPECT_FALSE(away.get());
    EXPECT_TRUE(stays.get());
}

// An ice burst neither freezes nor hurts it while it floats: it is slowed for the freeze and the slow
// after it together.
TEST_F(BalloonTest, IceSlowsItInsteadOfFreezing) {
    open();
    auto* balloon = dynamic_cast<Zombie017Balloon*>(spawn(ZombieType::Z017Balloon, 1, 500.0));
    ASSERT_TRUE(balloon);
    seconds(0.1);
    EventBus::singleton()->push_event(events::kIceAllZombie, 4.0, 2.0);
    seconds(0.05);
    EXPECT_EQ(balloon->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceFreezeSpeed)
                  .value_or(1.0),
              1.0);
    EXPECT_EQ(hp_of(*balloon), 270);
    EXPECT_EQ(balloon->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceDecelerateSpeed),
              Character000Base::kIceDecelerateSpeed);
    seconds(5.8);
    EXPECT_EQ(balloon->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceDecelerateSpeed),
              Character000Base::kIceDecelerateSpeed)
        << "still slowed within the six seconds";
    seconds(0.4);
    EXPECT_EQ(balloon->influence_speed_factor(Character000Base::E_Influence_Speed_Factor::IceDecelerateSpeed),
              1.0);
}

}  // namespace
}  // namespace lk::game::test
