// The machines blowing apart at their last stage and under a mower, and what a mower leaves of an
// armoured zombie.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/character/components/glissor_death_bomb.h"
#include "game/character/components/zombie_death_bomb.h"
#include "game/character/zombie/zombie_013_glissor.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/gim_lawn_mover.h"
#include "zombie_battle_fixture.h"

namespace lk::game::test {
namespace {

class DeathBlasts : public ZombieBattleTest {
  protected:
    template <typename F>
    bool steps_until(int limit, F holds) {
        for (int i = 0; i < limit && !holds(); ++i)
            seconds(1.0 / 60.0);
        return holds();
    }
    template <typename T>
    T* in_row(int lane) const {
        for (Node* child : zombies->zombie_row(lane)->children())
            if (auto* found = dynamic_cast<T*>(child))
                return found;
        return nullptr;
    }
};

// The ice machine shot to its last stage throws its parts up: each flies at most 56.25 px (150 px/s
// braked by 200 px/s²) and keeps turning until the blast frees itself at the end of its first emitter.
TEST_F(DeathBlasts, AMachinePartFliesAtMostItsReachAndTurnsUntilTheBlastEnds) {
    open_lawn();
    Zombie000Base* machine = spawn(ZombieType::Z013Glissor, 2, 650.0);
    seconds(0.05);
    machine->be_attacked_bullet(hp(machine).get_all_hp());
    seconds(1.0 / 30.0);
    WeakRef<GlissorDeathBomb> blast(in_row<GlissorDeathBomb>(2));
    ASSERT_TRUE(blast) << "the blast left the machine for its lane";
    EXPECT_TRUE(blast->is_activate && blast->visible());
    ASSERT_EQ(blast->flying_parts().size(), Zombie013Glissor::kMachineParts.size());
    const double smoke = blast->emitter(0).parameters().lifetime;
    std::vector<Vector2> start;
    std::vector<double> turned;
    for (const auto& flying : blast->flying_parts()) {
        start.push_back(flying.part->global_position());
        turned.push_back(flying.part->rotation());
    }
    const double reach =
        GlissorDeathBomb::kSpeed * GlissorDeathBomb::kSpeed / (2.0 * GlissorDeathBomb::kBraking);
    double farthest = 0.0;
    int steps = 0;
    while (blast && steps < 600) {
        seconds(1.0 / 60.0);
        ++steps;
        if (!blast)
            break;
        for (size_t i = 0; i < start.size(); ++i) {
            const Node2D* part = blast->flying_parts()[i].part.get();
            farthest = std::max(farthest, (part->global_position() - start[i]).length());
            if (std::abs(blast->flying_parts()[i].spin) > 1.0) {
                EXPECT_NE(part->rotation(), turned[i]) << "still turning at step " << steps;
            }
            turned[i] = part->rotation();
        }
    }
    EXPECT_FALSE(blast) << "freed";
    EXPECT_LE(farthest, reach + 2.6) << "at most 56.25 px, and a step's flight";
    EXPECT_GT(farthest, reach * 0.8);
    EXPECT_NEAR(steps / 60.0, smoke, 0.1) << "freed when the first emitter has finished";
}

// A machine that drives onto its lane's mower is blown apart in shards and smoke instead of scattering
// limbs; the blast stays in the lane until the longer of its two emitters, the smoke, has finished.
TEST_F(DeathBlasts, TheMowedBlastLastsUntilTheLongerEmitterEnds) {
    open_lawn();
    for (ZombieType kind : {ZombieType::Z023Catapult, ZombieType::Z013Glissor}) {
        SCOPED_TRACE(int(kind));
        const int lane = kind == ZombieType::Z023Catapult ? 1 : 3;
        LawnMover* mower = battle->game_item_manager()->gim_lawn_mover().lawn_mover(lane);
        ASSERT_NE(mower, nullptr);
        Zombie000Base* machine = spawn(kind, lane, mower->global_position().x + 40.0);
        WeakRef<Zombie000Base> ref(machine);
        WeakRef<ZombieDeathBomb> blast(
            machine->get_node_as<ZombieDeathBomb>(Zombie000Base::kZombieDeathBomb));
        ASSERT_TRUE(blast);
        ASSERT_TRUE(steps_until(120, [&] { return !ref; })) << "run over";
        EXPECT_TRUE(mower->is_moving());
        ASSERT_TRUE(blast);
        EXPECT_EQ(blast->parent(), zombies->zombie_row(lane));
        EXPECT_EQ(in_row<GlissorDeathBomb>(lane), nullptr) << "a mower leaves no stage blast";
        const double smoke = blast->smoke().parameters().lifetime;
        ASSERT_LT(blast->shards().parameters().lifetime, smoke);
        bool shards_done = false;
        blast->shards().finished.connect(tree.root(), [&shards_done] { shards_done = true; });
        int steps = 0;
        while (blast && steps < 600) {
            seconds(1.0 / 60.0);
            ++steps;
        }
        EXPECT_TRUE(shards_done) << "the shorter emitter ended first";
        EXPECT_NEAR(steps / 60.0, smoke, 0.1);
    }
}

// An armoured zombie keeps hit points under its armour while it turns over under a mower; blows that
// reach it then find its stages passed, never looking for the limbs the scatter has taken, and both
// limbs still pop in its lane.
TEST_F(DeathBlasts, AMowedArmouredZombieHitWhileItTurnsOverLosesNoLimbs) {
    open_lawn();
    auto* mower = tree.root()->add_child(std::make_unique<Node2D>("Mower"));
    for (ZombieType kind : {ZombieType::Z017Balloon, ZombieType::Z005Bucket}) {
        SCOPED_TRACE(int(kind));
        Zombie000Base* zombie = spawn(kind, 0, 500.0);
        seconds(0.05);
        ASSERT_GT(hp(zombie).curr_hp_armor1(), 0);
        WeakRef<Node> arm(zombie->get_node("Body/BodyCorrect/ZombieArm1Drop"));
        WeakRef<Node> head(zombie->get_node("Body/BodyCorrect/ZombieHeadDrop"));
        lk::test::LogCapture log;
        mower->set_global_position({480.0, zombie->global_position().y});
        zombie->be_mowered_run(*mower);
        WeakRef<Zombie000Base> ref(zombie);
        while (ref) {
            ref->be_attacked_bullet(100);
            seconds(1.0 / 60.0);
        }
        EXPECT_FALSE(log.contains("body change")) << "no stage looked for a limb the scatter took";
        ASSERT_TRUE(arm && head);
        EXPECT_EQ(arm->parent(), zombies->zombie_row(0));
        EXPECT_EQ(head->parent(), zombies->zombie_row(0));
    }
}

}  // namespace
}  // namespace lk::game::test
