// The bobsled team on the front lawn with the real ice machine and zombie manager: a wave puts it only
// in a lane with an ice road, off the ice it wears down at every check, and how it dies decides whether
// its four riders walk on.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_013_glissor.h"
#include "game/character/zombie/zombie_014_bobsled.h"
#include "game/manager/zm_zombie_wave_create_manager.h"
#include "game/manager/zm_zombie_wave_manager.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

constexpr int kIceLane = 3;

class Bobsled : public ZombieBattleTest {
  protected:
    void SetUp() override {
        ZombieBattleTest::SetUp();
        open_lawn(kFrontLawn, "[14]");
    }
    // An ice machine that has laid its road some way into the lane.
    void lay_ice(int lane) {
        ASSERT_TRUE(spawn(ZombieType::Z013Glissor, lane, 700.0));
        seconds(8.0);
    }
    Zombie014Bobsled* sled(int lane, double x = 700.0) {
        return dynamic_cast<Zombie014Bobsled*>(spawn(ZombieType::Z014Bobsled, lane, x));
    }
    int count(ZombieType kind) const {
        const auto& all = zombies->all_zombies_1d();
        return int(std::count_if(all.begin(), all.end(), [kind](const WeakRef<Zombie000Base>& z) {
            return z.get() && z->zombie_type == kind;
        }));
    }
};

// A wave's bobsled goes to a lane with an ice road; with no road anywhere an ice machine comes instead.
TEST_F(Bobsled, AWaveBringsBobsledsOnlyOntoIce) {
    ZombieWaveCreateManager& waves = zombies->zombie_wave_manager().zombie_wave_create_manager();
    waves.create_curr_wave_all_zombies(9, true);
    EXPECT_EQ(count(ZombieType::Z014Bobsled), 0);
    EXPECT_GT(count(ZombieType::Z013Glissor), 0) << "an ice machine instead";
    lay_ice(kIceLane);
    waves.create_curr_wave_all_zombies(9, true);
    EXPECT_GT(count(ZombieType::Z014Bobsled), 0);
    // Every bobsled on a lane with a road: the one laid here, or one the first wave's machines began.
    const auto& roads = zombies->all_ice_roads();
    for (const WeakRef<Zombie000Base>& z : zombies->all_zombies_1d()) {
        if (z.get() && z->zombie_type == ZombieType::Z014Bobsled) {
            ASSERT_LT(size_t(z->lane), roads.size());
            EXPECT_TRUE(
                std::ranges::any_of(roads[size_t(z->lane)], [](const WeakRef<Node>& r) { return bool(r); }))
                << "a bobsled in lane " << z->lane << ", which has no ice road";
        }
    }
}

// Off the ice it loses 100 hit points at every check; on its lane's road it loses none.
TEST_F(Bobsled, OffTheIceItLosesHitPointsAtEveryCheck) {
    lay_ice(kIceLane);
    Zombie014Bobsled* on_ice = sled(kIceLane, 760.0);
    Zombie014Bobsled* off_ice = sled(0);
    ASSERT_TRUE(on_ice && off_ice);
    const int full = off_ice->hp_component()->curr_hp();
    seconds(2.0 * Zombie014Bobsled::kIceCheckSeconds + 0.05);
    EXPECT_TRUE(on_ice->is_on_ice());
    EXPECT_EQ(on_ice->hp_component()->curr_hp(), full);
    EXPECT_FALSE(off_ice->is_on_ice());
    EXPECT_EQ(off_ice->hp_component()->curr_hp(), full - 2 * Zombie014Bobsled::kOffIceLoss);
}

// Killed by damage it leaves four single riders in its lane; a bomb leaves none. Its sled is gone 2 s
// after its death.
TEST_F(Bobsled, ItsRidersWalkOnUnlessABombKilledIt) {
    struct Case {
        const char* name;
        void (*kill)(Zombie014Bobsled&);
        int riders;
    };
    const Case cases[] = {
        {"peas", [](Zombie014Bobsled& z) { z.hp_component()->Hp_loss(5000); }, 4},
        {"jalapeno", [](Zombie014Bobsled& z) { z.be_bomb(1800, false); }, 0},
    };
    lay_ice(kIceLane);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Zombie014Bobsled* team = sled(kIceLane, 760.0);
        ASSERT_TRUE(team);
        seconds(0.2);
        const int before = count(ZombieType::Z1001BobsledSingle);
        WeakRef<Zombie000Base> ref(team);
        c.kill(*team);
        seconds(0.1);
        EXPECT_EQ(count(ZombieType::Z1001BobsledSingle) - before, c.riders);
        for (const WeakRef<Zombie000Base>& z : zombies->all_zombies_1d()) {
            if (z.get() && z->zombie_type == ZombieType::Z1001BobsledSingle) {
                EXPECT_EQ(z->lane, kIceLane);
            }
        }
        seconds(2.1);
        EXPECT_FALSE(ref.get());
    }
}

}  // namespace
}  // namespace lk::game::test
