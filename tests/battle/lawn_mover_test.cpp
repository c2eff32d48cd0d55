#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "battle/lane_end_fixture.h"
#include "game/character/components/drop_item_component.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/lawn_mover/cellar_mower.h"
#include "game/main_game_item/lawn_mover/pool_cleaner.h"
#include "game/main_game_item/lawn_mover/roof_cleaner.h"
#include "game/main_game_item/scenery/main_game_slope.h"

namespace lk::game::test {
namespace {

using Kind = GIM_LawnMover::E_LawnMoverType;

constexpr const char* kNoPreview = R"({"look_show_zombie": false})";

const std::type_info& class_of(Kind kind) {
    switch (kind) {
        case Kind::PoolCleaner:
            return typeid(PoolCleaner);
        case Kind::RoofCleaner:
            return typeid(RoofCleaner);
        case Kind::CellarCleaner:
            return typeid(CellarMover);
        default:
            return typeid(LawnMover);
    }
}

class LawnMoverTest : public LaneEndTest {};

// Each battle scene gets one mower per lane of the kind its row of the table names, resting on the lane's
// spawn line at the mowers' x after sliding in from 100 px further left (the roof's at the slope's height).
TEST_F(LawnMoverTest, EachSceneHasItsMowersPerLane) {
    const Kind L = Kind::LawnMover, P = Kind::PoolCleaner, R = Kind::RoofCleaner, C = Kind::CellarCleaner;
    struct Case {
        MainScenes scene;
        std::vector<Kind> kinds;
    };
    const Case cases[] = {
        {MainScenes::MainGameFront, {L, L, L, L, L}}, {MainScenes::MainGameBack, {L, L, P, P, L, L}},
        {MainScenes::MainGameRoof, {R, R, R, R, R}},  {MainScenes::MainGameCellar, {C, C, C, C, C}},
        {MainScenes::MainGameStair, {C, C}},          {MainScenes::MainGameGarage, {L, L, L, L}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.scene));
        const auto table = GIM_LawnMover::kinds_for(c.scene);
        EXPECT_EQ(std::vector<Kind>(table.begin(), table.end()), c.kinds);
        MainGameManager& battle = play(kNoPreview, c.scene, 0.25);
        ASSERT_EQ(mowers().all_lawn_movers().size(), c.kinds.size());
        const double rest_x = mowers().GlobalXLawnMover;
        const MainGameSlope* slope = battle.main_game_slope();
        for (size_t lane = 0; lane < c.kinds.size(); ++lane) {
            LawnMover* mower = mowers().lawn_mover(int(lane));
            ASSERT_NE(mower, nullptr) << lane;
            EXPECT_EQ(typeid(*mower), class_of(c.kinds[lane])) << lane;
            EXPECT_EQ(mower->lane, int(lane));
            EXPECT_EQ(mower->z_index(), int(lane) * 50 + 40);
            EXPECT_NEAR(mower->global_position().x, rest_x - 50.0, 5.0) << "half-way in after 0.25 s";
            const double height = c.scene == MainScenes::MainGameRoof && slope
                                      ? slope->get_all_slope_y(mower->global_position().x)
                                      : 0.0;
            EXPECT_NEAR(mower->global_position().y, lane_point(int(lane), 0.0).y + height, 2.0) << lane;
        }
        run_for(0.3);
        EXPECT_DOUBLE_EQ(mowers().lawn_mover(0)->global_position().x, rest_x);
        EXPECT_LT(rest_x, battle.plant_cell_manager()->cell_at(0, 0)->global_position().x)
            << "left of the lawn's first column";
    }
}

// A level without mowers has none.
TEST_F(LawnMoverTest, ALevelWithoutMowersHasNone) {
    play(R"({"look_show_zombie": false, "is_lawn_mover": false})");
    EXPECT_TRUE(mowers().all_lawn_movers().empty());
}

// What starts an idle mower and what it runs over: a living zombie of its lane starts it and every zombie
// of its lane overlapping it at that moment is run over, a dead one too; a dead zombie alone, the boss, or
// a zombie of another lane standing on it start nothing.
TEST_F(LawnMoverTest, TheTriggerFilter) {
    struct Case {
        const char* what;
        int lane;
        bool no_hp;
        bool dying;
        bool boss;
        bool starts;
    };
    const Case cases[] = {
        {"a living zombie of the lane", 1, false, false, false, true},
        {"a zombie with no hit points left", 1, true, false, false, false},
        {"a dying zombie, still falling", 1, false, true, false, false},
        {"the robot boss", 1, false, false, true, false},
        {"a zombie of the next lane on the mower", 2, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(kNoPreview);
        run_for(0.6);
        LawnMover& mower = *mowers().lawn_mover(1);
        Zombie000Base& zombie = zombie_at(c.lane, mower.global_position() + Vector2{120.0, 0.0});
        if (c.no_hp)
            zombie.hp_component()->set_curr_hp(0);
        zombie.is_death = zombie.is_death || c.dying;
        if (c.boss)
            zombie.zombie_type = ZombieType::Z026Zombieboss;
        WeakRef<Zombie000Base> alive(&zombie);
        run_for(kFrame * 2);
        zombie.set_global_position(mower.global_position() + Vector2{40.0, 0.0});
        run_for(kFrame * 3);
        EXPECT_EQ(mower.is_moving(), c.starts);
        EXPECT_EQ(mower.animation(), c.starts ? "LawnMower_normal" : "");
        EXPECT_EQ(mowers().lawn_mover(0)->is_moving(), false) << "the lane above stays";
        run_for(0.5);
        EXPECT_EQ(alive.get() == nullptr, c.starts) << "run over and gone";
    }
}

// A dying zombie (dead, its remains still falling) on an idle mower does not start it, but is run over
// with the living one that does.
TEST_F(LawnMoverTest, ADeadZombieOnTheMowerIsRunOverWhenAnotherStartsIt) {
    play(kNoPreview);
    run_for(0.6);
    LawnMover& mower = *mowers().lawn_mover(3);
    Zombie000Base& dead = zombie_at(3, mower.global_position() + Vector2{35.0, 0.0});
    dead.is_death = true;
    run_for(kFrame * 3);
    EXPECT_FALSE(mower.is_moving());
    Zombie000Base& next_lane = zombie_at(4, mower.global_position() + Vector2{35.0, 0.0});
    WeakRef<Zombie000Base> dead_ref(&dead), next_lane_ref(&next_lane);
    zombie_at(3, mower.global_position() + Vector2{45.0, 0.0});
    run_for(kFrame * 3);
    EXPECT_TRUE(mower.is_moving());
    run_for(0.5);
    EXPECT_EQ(dead_ref.get(), nullptr) << "run over with the living one";
    EXPECT_NE(next_lane_ref.get(), nullptr) << "another lane's zombie is left";
}

// A zombie run over dies where it stands and drops nothing, however sure its loot was.
TEST_F(LawnMoverTest, ARunOverZombieDropsNothing) {
    int coins = 0;
    EventBus::singleton()->subscribe(events::kCreateCoin,
                                     {tree.root(), "count", [&](const VariantList&) { ++coins; }});
    play(kNoPreview);
    run_for(0.6);
    LawnMover& mower = *mowers().lawn_mover(2);
    Zombie000Base* zombie =
        zombies().create_norm_zombie(ZombieType::Z001Norm, zombies().zombie_row(2),
                                     {{Zombie000Base::E_ZInitAttr::CharacterInitType,
                                       Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
                                      {Zombie000Base::E_ZInitAttr::Lane, Variant(2)}},
                                     mower.global_position() + Vector2{40.0, 0.0});
    ASSERT_NE(zombie, nullptr);
    ASSERT_NE(zombie->drop_item_component(), nullptr);
    zombie->drop_item_component()->drop_coin_rate = 1.0;
    WeakRef<Zombie000Base> alive(zombie);
    run_for(0.5);
    EXPECT_TRUE(mower.is_moving());
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_EQ(coins, 0);
}

// A running mower drives right at 300 px/s, runs over the lane's zombies it meets and frees itself once
// it is 500 px beyond the screen.
TEST_F(LawnMoverTest, ARunningMowerClearsItsLaneAndLeaves) {
    play(kNoPreview);
    run_for(0.6);
    WeakRef<LawnMover> mower(mowers().lawn_mover(2));
    const double start_x = mower->global_position().x;
    WeakRef<Zombie000Base> far(&zombie_at(2, mower->global_position() + Vector2{400.0, 0.0}));
    zombie_at(2, mower->global_position() + Vector2{40.0, 0.0});
    run_for(1.0);
    ASSERT_NE(mower.get(), nullptr);
    EXPECT_NEAR(mower->global_position().x - start_x, 300.0, 10.0);
    EXPECT_NE(far.get(), nullptr);
    run_for(1.0);
    EXPECT_EQ(far.get(), nullptr) << "met on the way";
    EXPECT_TRUE(mower->is_moving()) << "never idle again";
    run_for(4.0);
    EXPECT_EQ(mower.get(), nullptr) << "gone beyond the grown screen";
    EXPECT_EQ(mowers().lawn_mover(2), nullptr);
}

// The pool cleaner starts on any zombie of its lane, swallows it at once and runs at a quarter speed
// until the swallow ends; splashes mark the water.
TEST_F(LawnMoverTest, ThePoolCleanerStartsSlowWhileItSwallows) {
    play(kNoPreview, MainScenes::MainGameBack);
    run_for(0.6);
    auto* cleaner = dynamic_cast<PoolCleaner*>(mowers().lawn_mover(2));
    ASSERT_NE(cleaner, nullptr);
    Zombie000Base& boss = zombie_at(2, cleaner->global_position() + Vector2{40.0, 0.0});
    boss.zombie_type = ZombieType::Z026Zombieboss;
    WeakRef<Zombie000Base> swallowed(&boss);
    run_for(kFrame * 3);
    EXPECT_TRUE(cleaner->is_moving());
    EXPECT_EQ(cleaner->animation(), "PoolCleaner_land");
    EXPECT_EQ(swallowed.get(), nullptr) << "even the boss vanishes";
    EXPECT_DOUBLE_EQ(cleaner->move_speed, 75.0);
    EXPECT_TRUE(cleaner->is_zombie());
    const double x = cleaner->global_position().x;
    run_for(0.5);
    EXPECT_NEAR(cleaner->global_position().x - x, 75.0 * 0.5, 3.0);
    run_for(PoolCleaner::kSuckSeconds);
    EXPECT_DOUBLE_EQ(cleaner->move_speed, 300.0);
    EXPECT_FALSE(cleaner->is_zombie());
    EXPECT_TRUE(cleaner->is_water()) << "out on the pool by now";
}

// Replenishing gives every lane without an idle mower a new one; a running mower runs on untracked. A
// level without mowers gets a full set. The save flags say which lanes still have an idle mower.
TEST_F(LawnMoverTest, ReplenishingAndTheSaveFlags) {
    play(kNoPreview);
    run_for(0.6);
    WeakRef<LawnMover> running(mowers().lawn_mover(0));
    zombie_at(0, running->global_position() + Vector2{40.0, 0.0});
    run_for(kFrame * 3);
    ASSERT_TRUE(running->is_moving());
    const VariantList spent = {Variant(false), Variant(true), Variant(true), Variant(true), Variant(true)};
    EXPECT_EQ(mowers().get_save_game_data_lawn_mover_manager(),
              (VariantMap{{"is_has_all_lawn_mover", Variant(spent)}}));
    EventBus::singleton()->push_event(events::kReplenishLawnMover);
    run_for(kFrame);
    LawnMover* fresh = mowers().lawn_mover(0);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, running.get());
    EXPECT_FALSE(fresh->is_moving());
    EXPECT_NE(running.get(), nullptr) << "the running one goes on";
    const VariantList full(5, Variant(true));
    EXPECT_EQ(mowers().get_save_game_data_lawn_mover_manager(),
              (VariantMap{{"is_has_all_lawn_mover", Variant(full)}}));

    play(R"({"look_show_zombie": false, "is_lawn_mover": false})");
    EventBus::singleton()->push_event(events::kReplenishLawnMover);
    run_for(kFrame);
    ASSERT_EQ(mowers().all_lawn_movers().size(), 5u);
    for (int lane = 0; lane < 5; ++lane)
        EXPECT_NE(mowers().lawn_mover(lane), nullptr) << lane;
}

// Resuming from flags: a lane whose flag is true gets its mower; false, or a list too short, leaves the
// lane spent.
TEST_F(LawnMoverTest, SaveFlagsDecideWhichLanesGetAMower) {
    struct Case {
        const char* what;
        std::vector<bool> flags;
        std::vector<bool> has;
    };
    const Case cases[] = {
        {"no flags: every lane", {}, {true, true, true, true, true}},
        {"one spent", {true, false, true, true, true}, {true, false, true, true, true}},
        {"too short: the rest spent", {true, true}, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(R"({"look_show_zombie": false, "is_lawn_mover": false})");
        mowers().create_all_lawn_movers(c.flags);
        ASSERT_EQ(mowers().all_lawn_movers().size(), 5u);
        for (int lane = 0; lane < 5; ++lane)
            EXPECT_EQ(mowers().lawn_mover(lane) != nullptr, c.has[size_t(lane)]) << lane;
    }
}

// A battle scene with fewer lanes than its row of the table is reported, and the lanes both have get
// mowers.
TEST_F(LawnMoverTest, ALaneCountThatDisagreesWithTheTableUsesTheSmaller) {
    Ref<ResourceLevelData> record = level(kNoPreview);
    Global::singleton()->game_para = Ref<RefCounted>(record.get());
    std::unique_ptr<Node> scene = SceneLibrary::singleton().instance(
        *Global::singleton()->main_scene_registry().get_main_scene(MainScenes::MainGameFront));
    Node* rows = scene->get_node("ZombieRows");
    rows->child(4)->free_now();
    lk::test::LogCapture log;
    auto* battle = static_cast<MainGameManager*>(tree.root()->add_child(std::move(scene)));
    battle_ = battle;
    EXPECT_TRUE(log.has(LogLevel::Error, "小推车数量与僵尸行数量不一致"))
        << testing::PrintToString(log.lines());
    EXPECT_EQ(mowers().all_lawn_movers().size(), 4u);
    battle->free_now();
}

}  // namespace
}  // namespace lk::game::test
