#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/battle_seams/zombie_row.h"
#include "game/character/components/attack_component_base.h"
#include "game/core/global.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

using Reason = ComponentNormBase::E_IsEnableFactor;
using Factor = Character000Base::E_Influence_Speed_Factor;

struct Case {
    std::string name;
    int scene;
    std::vector<std::pair<int, ZombieRowType>> retyped;  // lanes given another type for the case
    int lane;
    std::set<int> lanes_after;  // every lane the zombie may end in; both seen over eight zombies
};

class GarlicLanes : public ZombieBattleTest {};

// After 0.5 s of stop a zombie that bit garlic glides over 1 s to a random neighbouring lane of its
// own row type, not biting until it is there; with no such lane it stays where it is and walks on.
TEST_F(GarlicLanes, NeighbouringLanesOfTheZombiesRowType) {
    const Case cases[] = {
        {"front lawn, middle lane: either neighbour", kFrontLawn, {}, 2, {1, 3}},
        {"front lawn, top lane: only the one below", kFrontLawn, {}, 0, {1}},
        {"front lawn, bottom lane: only the one above", kFrontLawn, {}, 4, {3}},
        {"back yard, water lane 2: only the other water lane", kBackYard, {}, 2, {3}},
        {"back yard, land lane 1: only the land above, not the water below", kBackYard, {}, 1, {0}},
        {"back yard, land lane 5 at the bottom: only the land lane 4", kBackYard, {}, 5, {4}},
        {"five lanes, the only land lane: no neighbour, it stays",
         kFrontLawn,
         {{0, ZombieRowType::Pool},
          {1, ZombieRowType::Pool},
          {3, ZombieRowType::Pool},
          {4, ZombieRowType::Pool}},
         2,
         {2}},
        {"six lanes, the only water lane: no neighbour, it stays",
         kBackYard,
         {{3, ZombieRowType::Land}},
         2,
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_lawn(c.scene);
        for (auto [lane, type] : c.retyped)
            zombies->zombie_row(lane)->zombie_row_type = type;
        std::set<int> seen;
        for (int i = 0; i < 8; ++i) {
            Zombie000Base* zombie = spawn(ZombieType::Z001Norm, c.lane, 700.0 - 30.0 * i);
            ASSERT_TRUE(zombie);
            seconds(0.1);
            const ZombieRowType own = zombie->curr_zombie_row_type;
            zombie->update_lane_on_eat_garlic();
            EXPECT_EQ(zombie->influence_speed_factor(Factor::EatGarlic), 0.0);
            seconds(0.45);
            EXPECT_EQ(zombie->lane, c.lane) << "still stopped";
            seconds(0.1);
            EXPECT_EQ(zombie->influence_speed_factor(Factor::EatGarlic), 1.0);
            const int after = zombie->lane;
            seen.insert(after);
            EXPECT_TRUE(c.lanes_after.contains(after)) << after;
            const bool moved = after != c.lane;
            EXPECT_EQ(zombie->attack_component()->is_enable_factor(Reason::Garlic) == false, moved);
            EXPECT_EQ(zombie->attack_component()->is_enabling(), !moved);
            seconds(1.05);
            EXPECT_TRUE(zombie->attack_component()->is_enabling());
            EXPECT_EQ(zombie->parent(), zombies->zombie_row(after));
            EXPECT_NEAR(zombie->position().y,
                        zombies->zombie_row(after)->zombie_create_position().position().y, 1e-6);
            EXPECT_EQ(zombie->curr_zombie_row_type, own);
            const auto& listed = zombies->all_zombies_2d()[size_t(after)];
            EXPECT_TRUE(
                std::ranges::any_of(listed, [zombie](const auto& ref) { return ref.get() == zombie; }));
            zombie->character_death_disappear();
            seconds(0.05);
        }
        // A lane that cannot be reached is never seen, both reachable ones are (eight tries).
        if (c.lanes_after.size() == 2 && !c.lanes_after.contains(c.lane)) {
            EXPECT_EQ(seen, c.lanes_after);
        }
        battle->free_now();
    }
}

// In a garage a zombie of another lane that reaches x 400 glides into lane 1 over 1.5 s, not biting
// on the way; one already in lane 1, or still right of 400, stays where it is.
TEST_F(GarlicLanes, TheGarageFunnelsZombiesIntoLaneOne) {
    {
        lk::test::LogCapture quiet;
        play(
            R"({"look_show_zombie": false, "game_sences": 5, "game_BG": 8, "max_wave": 10, "start_time": 1000,
                 "zombie_refresh_types": [1]})");
    }
    seconds(0.1);
    ASSERT_TRUE(Global::singleton()->is_garage);
    Zombie000Base* funnelled = spawn(ZombieType::Z001Norm, 3, 398.0);
    Zombie000Base* far = spawn(ZombieType::Z001Norm, 2, 700.0);
    Zombie000Base* middle = spawn(ZombieType::Z001Norm, 1, 300.0);
    seconds(0.1);
    EXPECT_EQ(funnelled->lane, 1);
    EXPECT_EQ(funnelled->parent(), zombies->zombie_row(1));
    EXPECT_FALSE(funnelled->attack_component()->is_enabling());
    seconds(1.0);
    EXPECT_FALSE(funnelled->attack_component()->is_enabling()) << "still gliding";
    seconds(0.5);
    EXPECT_TRUE(funnelled->attack_component()->is_enabling());
    EXPECT_NEAR(funnelled->position().y, zombies->zombie_row(1)->zombie_create_position().position().y, 1e-6);
    EXPECT_EQ(far->lane, 2);
    EXPECT_EQ(middle->lane, 1);
    EXPECT_EQ(middle->parent(), zombies->zombie_row(1));
}

}  // namespace
}  // namespace lk::game::test
