// Falling body parts: bouncing, sinking, spin, landing and fading, where an activated part goes, and the
// start motions of the arm and the head.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "character_doubles.h"
#include "game/character/resource_body_change.h"
#include "game/character/zombie/zombie_drop/zombie_arm1_drop.h"
#include "game/character/zombie/zombie_drop/zombie_drop_base.h"
#include "game/character/zombie/zombie_drop/zombie_head_drop.h"
#include "produce_fixture.h"

namespace lk::game::test {
namespace {

constexpr double kStep = 1.0 / SceneTree::kPhysicsTicksPerSecond;

class FallingPartTest : public ProduceTest {
  protected:
    // A part hanging in the tree, its picture `height` above its ground line (falling from rest).
    ZombieDropBase& part(double height = 100.0, std::unique_ptr<ZombieDropBase> made = {}) {
        // Callers can pass a subclass such as the arm or the head; otherwise the base part is
        // used. Ownership moves into the tree, so loops end each part with free_now.
        if (!made)
            made = std::make_unique<ZombieDropBase>();
        made->ground_y = 0.0;
        // The picture is looked for as the first child, so it has to be there before the part is
        // activated. Its y is negative because y grows downwards.
        made->make_child<Node2D>("Arm")->set_position({0.0, -height});
        return *enter(std::move(made));
    }
    // A zombie in `lane` with a part of its own scene.
    ZombieDropBase& zombie_part(int lane, Vector2 zombie_at = {500.0, 240.0}) {
        auto made = make_zombie(270);
        made->lane = lane;
        made->set_position(zombie_at);
        auto drop = std::make_unique<ZombieDropBase>();
        drop->set_position({0.0, -50.0});
        drop->make_child<Node2D>("Arm");
        // The pointer is kept because drop is empty after the move. The owner is set while the
        // zombie is still outside the tree, so both enter it already linked.
        ZombieDropBase* added = made->add_child(std::move(drop));
        added->set_owner(made.get());
        zombie = enter(std::move(made));
        return *added;
    }
    // A battle with lane rows, each row's ground marker 100 px lower than the last.
    void battle_with_rows(int rows) {
        open_battle();
        auto* root_of_rows = battle->make_child<Node2D>(std::string(battle_nodes::kZombieRows));
        for (int r = 0; r < rows; ++r) {
            auto* row = root_of_rows->make_child<Node2D>("ZombieRow" + std::to_string(r));
            row->make_child<Node2D>(std::string(battle_nodes::kZombieCreatePosition))
                ->set_position({800.0, 130.0 + 100.0 * r});
        }
    }
    // Looks up by child index, not by name, so it relies on battle_with_rows adding the rows in
    // lane order and on lane being below the row count.
    Node* row(int lane) const { return battle->get_node(battle_nodes::kZombieRows)->child(lane); }

    // Replaced at each zombie_part call, so it is the zombie of the latest part only.
    TestZombie* zombie = nullptr;
};

// Without gravity for the one step, the part meets the ground at exactly `contact` px/s.
TEST_F(FallingPartTest, APartBouncesOnlyWhenItComesDownFasterThan30PixelsPerSecond) {
    struct Case {
        double contact;
        bool bounces;
        double after;  // vertical speed after the contact
    };
    // A bounce returns half the contact speed upwards, 40 becoming -20. Exactly 30 already lands,
    // so the limit itself does not bounce.
    const Case cases[] = {{40.0, true, -20.0}, {200.0, true, -100.0}, {30.0, false, 0.0}, {10.0, false, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.contact) + " px/s");
        // Only 0.01 px is left to fall, so even 10 px/s reaches the ground within the single step.
        ZombieDropBase& p = part(0.01);
        p.acitvate_it();
        // These values are written after acitvate_it, which sets a velocity of its own.
        p.gravity = 0.0;
        p.velocity = {12.0, c.contact};
        p.rotation_speed = 1.0;
        seconds(kStep);
        EXPECT_EQ(p.landed(), !c.bounces);
        EXPECT_NEAR(p.velocity.y, c.after, 1e-9);
        EXPECT_DOUBLE_EQ(p.drop_body()->position().y, 0.0) << "put on the ground";
        EXPECT_DOUBLE_EQ(p.velocity.x, c.bounces ? 12.0 : 0.0);
        EXPECT_NEAR(p.rotation_speed, c.bounces ? 1.0 - 0.1 * kStep : 0.0, 1e-12);
        p.free_now();
    }
}

TEST_F(FallingPartTest, APartOfASwimmingZombieSinks200PixelsAndLandsWithoutBouncing) {
    ZombieDropBase& p = zombie_part(0);
    // Has to come before acitvate_it, where the part takes over the swimming state and the lower
    // ground line.
    zombie->is_swimming = true;
    p.acitvate_it();
    EXPECT_TRUE(p.is_swimming());
    EXPECT_DOUBLE_EQ(p.ground_y, ZombieDropBase::kSwimGroundY);
    double deepest = 0.0;
    bool bounced = false;
    seconds_until(
        [&] {
            // The condition also samples the fall each time it is evaluated, so an upward movement
            // or a dip below the ground line is still known after the landing.
            bounced |= p.velocity.y < 0.0;
            deepest = std::max(deepest, p.drop_body()->position().y);
            return p.landed();
        },
        5.0);
    EXPECT_TRUE(p.landed());
    EXPECT_FALSE(bounced);
    EXPECT_DOUBLE_EQ(deepest, 200.0);
}

TEST_F(FallingPartTest, TheSpinSlowsUntilBelowTheFloorThenStays) {
    struct Case {
        double spin;
        double after_two_seconds;
    };
    // Spin loses 0.1 per second in size, whatever its sign: 0.5 falls to 0.3 in two seconds and
    // -2.0 becomes -1.8. At 0.15 it is already below the floor of 0.2 and stays.
    const Case cases[] = {{0.5, 0.3}, {-0.5, -0.3}, {0.15, 0.15}, {-2.0, -1.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("spin " + std::to_string(c.spin));
        // High enough that the part cannot land during the 22 s, which would zero the spin.
        ZombieDropBase& p = part(1e9);
        p.acitvate_it();
        p.rotation_speed = c.spin;
        seconds(2.0);
        EXPECT_NEAR(p.rotation_speed, c.after_two_seconds, 1e-9);
        seconds(20.0);
        if (std::abs(c.spin) < 0.2) {
            EXPECT_DOUBLE_EQ(p.rotation_speed, c.spin);
        } else {
            EXPECT_LT(std::abs(p.rotation_speed), 0.2);
            // The last reduction starts at 0.2 or just above and takes 0.1 * kStep, so the spin
            // ends less than one such step below 0.2. Even 2.0 gets there after about 18 s.
            EXPECT_GT(std::abs(p.rotation_speed), 0.2 - 0.1 * kStep - 1e-9);
            EXPECT_EQ(std::signbit(p.rotation_speed), std::signbit(c.spin));
        }
        p.free_now();
    }
}

TEST_F(FallingPartTest, ALandedPartStaysStillFadesOutInOneSecondAndIsGone) {
    ZombieDropBase& p = part(50.0);
    p.acitvate_it();
    p.velocity.x = 25.0;
    ASSERT_GT(seconds_until([&] { return p.landed(); }, 10.0), 0.0);
    // Once the fade is over, p and body no longer point to live objects, so the end of the test
    // may ask only the weak reference.
    WeakRef<ZombieDropBase> alive(&p);
    Node2D* body = p.drop_body();
    const Vector2 rest = body->position();
    const double rotation = body->rotation();
    EXPECT_EQ(p.velocity, Vector2{});
    EXPECT_DOUBLE_EQ(p.rotation_speed, 0.0);
    driver.advance(0.5);
    ASSERT_TRUE(alive);
    EXPECT_EQ(body->position(), rest);
    EXPECT_DOUBLE_EQ(body->rotation(), rotation);
    EXPECT_NEAR(body->modulate().a, 0.5, 0.05);
    driver.advance(0.5 + 2 * kStep);
    EXPECT_FALSE(alive);
}

TEST_F(FallingPartTest, AnActivatedPartLeavesTheZombieForItsLane) {
    struct Case {
        const char* what;
        int rows;  // -1: no battle
        int lane;
        bool rising;
        const char* parent;
        double ground_y;
    };
    const Case cases[] = {
        {"its lane's row", 3, 1, false, "ZombieRow1", 0.0},
        {"no row for its lane", 2, 4, false, "MainGame", 0.0},
        {"no rows at all", 0, 0, false, "MainGame", 0.0},
        {"outside a battle", -1, 1, false, "TestZombie", 0.0},
        // the row's marker at global y 230, the part at 240 - 50: its ground line is 40 px lower
        {"rising out of the ground", 3, 1, true, "ZombieRow1", 40.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A count of 0 still opens a battle, with an empty rows node; only -1 leaves it out.
        if (c.rows >= 0)
            battle_with_rows(c.rows);
        ZombieDropBase& p = zombie_part(c.lane);
        zombie->is_body_up_from_ground = c.rising;
        // TestZombie in the table stands for the zombie itself, whose actual name in the tree is
        // read here.
        const std::string zombie_name = zombie->name();
        const Vector2 on_screen = p.global_position();
        p.acitvate_it(-35.0);
        ASSERT_NE(p.parent(), nullptr);
        EXPECT_EQ(p.parent()->name(), std::string(c.parent) == "TestZombie" ? zombie_name : c.parent);
        EXPECT_EQ(p.global_position(), on_screen) << "keeps its place on screen";
        EXPECT_DOUBLE_EQ(p.ground_y, c.ground_y);
        EXPECT_DOUBLE_EQ(p.velocity.x, -35.0);
        EXPECT_TRUE(p.is_active());
        WeakRef<ZombieDropBase> alive(&p);
        // In a battle the part now hangs under the row or the battle and survives; otherwise it is
        // still the zombie's child and goes with it.
        zombie->free_now();
        EXPECT_EQ(bool(alive), c.rows >= 0) << "outlives the zombie in a battle";
        if (alive)
            alive->free_now();
        if (battle)
            battle->free_now();
        battle = nullptr;
        // Together with the null battle above, this keeps one case's battle out of the next: the
        // case outside a battle runs after three that had one.
        Global::singleton()->set_main_game(nullptr);
    }
}

TEST_F(FallingPartTest, AMowerThrowsThePartUpAndBackFromWhereItPassed) {
    battle_with_rows(3);
    ZombieDropBase& p = zombie_part(2);
    p.acitvate_it_on_ground(120.0);
    EXPECT_EQ(p.parent(), row(2));
    EXPECT_DOUBLE_EQ(p.drop_body()->global_position().x, 120.0);
    EXPECT_DOUBLE_EQ(p.drop_body()->position().y, ZombieDropBase::kOnGroundY);
    // The sideways speed is random, so only its range is checked; the upward speed is fixed,
    // negative y being up.
    EXPECT_GE(p.velocity.x, -50.0);
    EXPECT_LE(p.velocity.x, -30.0);
    EXPECT_DOUBLE_EQ(p.velocity.y, -500.0);
    EXPECT_DOUBLE_EQ(p.ground_y, 0.0) << "unchanged";
    EXPECT_TRUE(p.is_active());
}

// A part draws its motion when it is set falling: one that stays on its zombie (or on a card's picture)
// does not move and takes no random number.
TEST_F(FallingPartTest, ArmsAndHeadsStartWithTheirOwnMotion) {
    for (int i = 0; i < 20; ++i) {
        ZombieDropBase& arm = part(1e9, std::make_unique<ZombieArm1Drop>());
        ZombieDropBase& head = part(1e9, std::make_unique<ZombieHeadDrop>());
        EXPECT_EQ(arm.velocity, Vector2{});
        EXPECT_EQ(head.velocity, Vector2{});
        arm.acitvate_it(0.0);
        head.acitvate_it(0.0);
        EXPECT_GE(arm.x_v, -15.0);
        EXPECT_LE(arm.x_v, 15.0);
        EXPECT_EQ(arm.velocity, (Vector2{arm.x_v, 0.0}));
        EXPECT_GE(arm.rotation_speed, -2.0);
        EXPECT_LE(arm.rotation_speed, 2.0);
        EXPECT_GE(head.x_v, -70.0);
        EXPECT_LE(head.x_v, 70.0);
        EXPECT_EQ(head.velocity.x, head.x_v);
        EXPECT_GE(head.velocity.y, -200.0);
        EXPECT_LE(head.velocity.y, -100.0);
        // The head's spin is derived from its sideways speed and turns with it: 70 px/s gives 1.4.
        // The arm's spin is checked only against its own range.
        EXPECT_DOUBLE_EQ(head.rotation_speed, head.x_v / 50.0);
        arm.free_now();
        head.free_now();
    }
}

// Hit-point stages and the mower reach the parts by name.
TEST_F(FallingPartTest, BodyChangesAndMowersActivateThePartByName) {
    battle_with_rows(2);
    ZombieDropBase& p = zombie_part(1);
    p.set_name("Zombie_outerarm_drop");
    auto change = Ref<ResourceBodyChange>::make();
    change->node_drop = "Zombie_outerarm_drop";
    change->update_body(zombie);
    EXPECT_TRUE(p.is_active());
    EXPECT_EQ(p.parent(), row(1));

    ZombieDropBase& head = zombie_part(0);
    // A call by name finds the method through this string, so its spelling has to match the
    // registered one; a mismatch would show only at run time.
    head.call("acitvate_it", {Variant(20.0)});
    EXPECT_DOUBLE_EQ(head.velocity.x, 20.0);
    ZombieDropBase& mowed = zombie_part(0);
    mowed.call("acitvate_it_on_ground", {Variant(150.0)});
    EXPECT_DOUBLE_EQ(mowed.drop_body()->global_position().x, 150.0);

    lk::test::LogCapture log;
    ZombieDropBase& wrong = zombie_part(0);
    wrong.call("acitvate_it_on_ground", {Variant("far")});
    EXPECT_TRUE(log.contains("needs a global x"));
    EXPECT_FALSE(wrong.is_active());
}

TEST_F(FallingPartTest, APartWithoutAPictureIsReportedAndStaysInactive) {
    lk::test::LogCapture log;
    ZombieDropBase* p = enter(std::make_unique<ZombieDropBase>());
    p->acitvate_it();
    p->acitvate_it_on_ground(100.0);
    EXPECT_EQ(log.error_count(), 2);
    EXPECT_TRUE(log.contains("has no picture as its first child"));
    EXPECT_FALSE(p->is_active());
    // Nothing is checked after this: the inactive part just has to get through a second of steps
    // with no picture to move.
    seconds(1.0);
}

}  // namespace
}  // namespace lk::game::test
