#include <gtest/gtest.h>

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include <memory>
#include <string>

#include "boss_battle_fixture.h"
#include "engine/input/input_event.h"
#include "game/character/zombie/boss/boss_clone.h"
#include "game/character/zombie/boss/boss_dev_keys.h"
#include "game/character/zombie/boss/boss_rv.h"

namespace lk::game::test {
namespace {

// Something earlier in the routing (a hook of the interface) that takes every key.
class KeyTaker : public Node {
  public:
    KeyTaker() : Node("KeyTaker") { set_process_input(true); }
    void _input(InputEvent& event) override {
        if (event.as<InputEventKey>())
            event.accept();
    }
};

class BossKeys : public BossBattleTest {
  protected:
    void key(SDL_Keycode code, bool pressed) {
        InputEventKey event(code, SDL_SCANCODE_UNKNOWN, pressed);
        tree.push_input(event);
        seconds(0.05);
    }
    void stroke(SDL_Keycode code) {
        key(code, true);
        key(code, false);
    }
};

struct KeyCase {
    SDL_Keycode key;
    const char* state;
};

class BossKeyStarts : public BossKeys, public ::testing::WithParamInterface<KeyCase> {};

// P on an idle boss drops the bungee zombies, K hurls the RV, its boxes off; a release alone does
// nothing.
TEST_P(BossKeyStarts, AKeyStartsItsSequenceOnAReadyBoss) {
    Zombie026Boss& robot = enter_with_stand_ins();
    ASSERT_EQ(state(robot), "Idle");
    key(GetParam().key, false);
    EXPECT_EQ(state(robot), "Idle") << "a release";
    stroke(GetParam().key);
    EXPECT_EQ(state(robot), GetParam().state);
    EXPECT_TRUE(robot._is_bungee_active || robot._is_rv_active);
    EXPECT_FALSE(hurt_box_on(robot));
}

INSTANTIATE_TEST_SUITE_P(Keys, BossKeyStarts,
                         ::testing::Values(KeyCase{BungeeController::kKey, "BungeeEnter"},
                                           KeyCase{RVKey::kKey, "RV"}));

// The keys do nothing while the boss is busy (its head down, or another sequence running), and nothing
// when another part of the interface took the press.
TEST_F(BossKeys, AKeyDoesNothingWhileTheBossIsBusyOrThePressWasTaken) {
    Zombie026Boss& robot = enter_with_stand_ins();
    tree.root()->add_child(std::make_unique<KeyTaker>());
    stroke(BungeeController::kKey);
    stroke(RVKey::kKey);
    EXPECT_EQ(state(robot), "Idle") << "the press was taken";
    tree.root()->get_node("KeyTaker")->queue_free();
    seconds(0.1);

    ASSERT_TRUE(until([&robot] { return state(robot) == "HeadIdle"; }, 55.0));
    stroke(BungeeController::kKey);
    stroke(RVKey::kKey);
    EXPECT_EQ(state(robot), "HeadIdle");
    EXPECT_FALSE(robot._is_bungee_active || robot._is_rv_active);
    ASSERT_TRUE(until([&robot] { return state(robot) == "Idle"; }, 15.0));

    stroke(RVKey::kKey);
    ASSERT_EQ(state(robot), "RV");
    stroke(BungeeController::kKey);
    EXPECT_EQ(state(robot), "RV") << "one sequence at a time";
    EXPECT_FALSE(robot._is_bungee_active);
}

// Each stand-in carries copies of the keys: its bungee key says once that its parent is no boss, its RV
// key keeps quiet, and neither acts.
TEST_F(BossKeys, TheStandInsKeysReportAndStayInert) {
    lk::test::LogCapture logs;
    play(kBossLevel);
    ASSERT_TRUE(until([this] { return boss() != nullptr && !boss()->clones().empty(); }, 20.0));
    int reports = 0;
    for (const std::string& line : logs.lines())
        reports += line == "error: " + std::string(BungeeController::kNotBossError);
    EXPECT_EQ(reports, int(boss()->clones().size()));
    EXPECT_EQ(logs.error_count() - reports, 0) << "the RV key keeps quiet";
    for (const WeakRef<BossClone>& ref : boss()->clones()) {
        EXPECT_EQ(ref->get_node_as<BungeeController>("BungeeController")->boss(), nullptr);
        EXPECT_EQ(ref->get_node_as<RVKey>("RVKey")->boss(), nullptr);
    }
}

}  // namespace
}  // namespace lk::game::test
