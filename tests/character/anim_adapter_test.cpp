/*
 * Drives the animation adapters over small hand-built rigs and reads back the speed the engine
 * nodes end up with. A table pairs a builder, which puts the animation nodes and then the adapter
 * under a fresh character, with a reader that finds those nodes by path, so one test body can run
 * the same speed sequence over tree-based and player-based adapters. The other tests build their
 * adapters outside the table: one without machinery, the bobsled with its four players, and the
 * boss with its state machine.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "character_fixture.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend_tree.h"
#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_node_time_scale.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/animation_tree.h"
#include "game/character/components/anim_component_bobsled.h"
#include "game/character/components/anim_component_empty.h"
#include "game/character/components/anim_component_norm.h"
#include "game/character/components/anim_component_player.h"
#include "game/character/components/boss_anim_component.h"
#include "support/log_capture.h"

namespace lk::game::test {
namespace {

// Differs from 1.0, so an adapter that went back to 1 in place of the speed it found would fail
// the restore check.
constexpr double kOrigin = 1.2;

// The clip lasts 0.5 s whatever its name, so the 0.6 s waits below outlast one play of it.
Ref<AnimationClip> clip(const std::string& name, bool loop) {
    return Ref<AnimationClip>::make(name, 0.5, loop);
}

// A character's animation machinery with one adapter, and a reader of the speed it plays at.
struct Rig {
    std::string name;
    std::function<AnimComponentBase*(Node& character)> build;
    // Needs build to have run on the same character. It gives a list because the bobsled has one
    // speed per rider, the other rigs just one.
    std::function<std::vector<double>(Node& character)> speeds;
    bool scales;  // follows the owner's speed product
};

// Feeds StateMachine into input 0 of TimeScale and TimeScale into the output, so one scale governs
// whichever state is playing. The node names matter, as tree_scale finds the value through them.
AnimationTree* add_tree(Node& character, double scale) {
    auto* tree = character.make_child<AnimationTree>("AnimationTree");
    auto* blend = tree->make_root<AnimationNodeBlendTree>();
    auto* machine = blend->make_node<AnimationNodeStateMachine>("StateMachine");
    machine->make_state<AnimationNodeAnimation>("HeadIdle", clip("HeadIdle", true));
    machine->make_state<AnimationNodeAnimation>("Stomp1", clip("Stomp1", false));
    blend->make_node<AnimationNodeTimeScale>("TimeScale")->set_scale(scale);
    blend->connect_node("TimeScale", 0, "StateMachine");
    blend->connect_output("TimeScale");
    tree->set_active(true);
    return tree;
}

double tree_scale(Node& character) {
    return character.get_node_as<AnimationTree>("AnimationTree")
        ->get_parameter("parameters/TimeScale/scale")
        .to_real();
}

const std::vector<Rig>& rigs() {
    // Built once, on first use. The lambdas capture nothing, so a recipe can run on any number of
    // characters.
    static const std::vector<Rig> all = {
        {"Norm",
         [](Node& c) -> AnimComponentBase* {
             add_tree(c, kOrigin);
             return c.make_child<AnimComponentNorm>();
         },
         [](Node& c) { return std::vector<double>{tree_scale(c)}; }, true},
        {"Player",
         [](Node& c) -> AnimComponentBase* {
             // The speed goes in before the adapter is made, because the test asks for the origin
             // speed straight after build.
             c.make_child<AnimationPlayer>()->set_speed_scale(kOrigin);
             return c.make_child<AnimComponentPlayer>();
         },
         [](Node& c) {
             return std::vector<double>{c.get_node_as<AnimationPlayer>("AnimationPlayer")->speed_scale()};
         },
         true},
        {"Bobsled",
         [](Node& c) -> AnimComponentBase* {
             // These names must match the reader's list below, which reaches each player by the
             // path rider/AnimationPlayer.
             for (const char* rider : {"Body", "Body2", "Body3", "Body4"})
                 c.make_child<Node2D>(rider)->make_child<AnimationPlayer>()->set_speed_scale(kOrigin);
             return c.make_child<AnimComponentBobsled>();
         },
         [](Node& c) {
             std::vector<double> s;
             for (const char* rider : {"Body", "Body2", "Body3", "Body4"})
                 s.push_back(
                     c.get_node_as<AnimationPlayer>(std::string(rider) + "/AnimationPlayer")->speed_scale());
             return s;
         },
         true},
        {"Boss",
         [](Node& c) -> AnimComponentBase* {
             // Starts at 1.0 and not at kOrigin: the test expects 1.0 wherever scales is false.
             add_tree(c, 1.0);
             return c.make_child<BossAnimComponent>();
         },
         [](Node& c) { return std::vector<double>{tree_scale(c)}; }, false},
    };
    return all;
}

class AnimAdapters : public CharacterTest {};

// The owner's product scales the origin speed; 0 holds the pose and 1 afterwards gives back exactly the
// origin speed. The boss's adapter leaves its pace to its own controller.
TEST_F(AnimAdapters, ProductZeroThenOneRestoresTheOriginSpeed) {
    for (const Rig& rig : rigs()) {
        SCOPED_TRACE(rig.name);
        auto* character = root()->make_child<Node2D>("Character");
        AnimComponentBase* adapter = rig.build(*character);
        const double origin = rig.scales ? kOrigin : 1.0;
        EXPECT_EQ(adapter->get_animation_origin_speed(), origin);
        // An origin of 1.2 gives 0.6 here. The comparison can be exact, since halving such a
        // double loses no digits.
        adapter->owner_update_speed(0.5);
        for (double s : rig.speeds(*character))
            EXPECT_EQ(s, rig.scales ? kOrigin * 0.5 : 1.0);
        // Zero is the hard case: 1.2 can't be won back by multiplying a current speed of 0, so the
        // origin has to be kept apart from the speed being played.
        adapter->owner_update_speed(0.0);
        for (double s : rig.speeds(*character))
            EXPECT_EQ(s, rig.scales ? 0.0 : 1.0);
        adapter->owner_update_speed(1.0);
        for (double s : rig.speeds(*character))
            EXPECT_EQ(s, origin);
        // This speed is set, not multiplied: the result is 3.0 and not 1.2 * 3.0 = 3.6, and the
        // boss's rig follows it as well.
        adapter->update_anim_speed_scale(3.0);
        for (double s : rig.speeds(*character))
            EXPECT_EQ(s, 3.0);
        EXPECT_EQ(adapter->get_animation_origin_speed(),
                  origin);  // an absolute speed leaves the origin alone
        adapter->stop_anim();
        // Freed at once, so the next rig is built under a new Character with none left over from
        // this pass.
        character->free_now();
    }
}

TEST_F(AnimAdapters, EmptyAdapterHasNoOriginSpeed) {
    auto* adapter = root()->make_child<AnimComponentEmpty>();
    // The capture starts before the query, because the error is expected from asking for the
    // speed.
    lk::test::LogCapture log;
    EXPECT_EQ(adapter->get_animation_origin_speed(), AnimComponentBase::kUnsetOriginSpeed);
    EXPECT_TRUE(log.has(LogLevel::Error, "动画速度为-1"));
}

// Finished notices come from the adapter's machinery; the bobsled's only from the player of "Body".
TEST_F(AnimAdapters, FinishedNoticeAndBobsledStop) {
    auto* character = root()->make_child<Node2D>("Character");
    std::vector<AnimationPlayer*> players;
    for (const char* rider : {"Body", "Body2", "Body3", "Body4"}) {
        auto* player = character->make_child<Node2D>(rider)->make_child<AnimationPlayer>();
        player->add_animation("jump", clip("jump", false));
        players.push_back(player);
    }
    auto* adapter = character->make_child<AnimComponentBobsled>();
    std::vector<std::string> finished;
    adapter->signal_animation_finished.connect([&](const std::string& name) { finished.push_back(name); });
    // Body2 plays first, while the list is still empty, so a notice from the wrong rider would
    // show. The wait is 36 steps, past the 30 that the clip takes.
    players[1]->play("jump");
    seconds(0.6);
    EXPECT_TRUE(finished.empty());
    players[0]->play("jump");
    seconds(0.6);
    EXPECT_EQ(finished, (std::vector<std::string>{"jump"}));
    // Two of the riders have not played yet and the others have finished; without this restart the
    // check after the stop would pass on players that were idle anyway.
    for (AnimationPlayer* p : players)
        p->play("jump", 0.0);
    adapter->stop_anim();
    for (AnimationPlayer* p : players)
        EXPECT_FALSE(p->is_playing());
}

TEST_F(AnimAdapters, BossStates) {
    auto* character = root()->make_child<Node2D>("Character");
    add_tree(*character, 1.0);
    auto* boss = character->make_child<BossAnimComponent>();
    EXPECT_EQ(boss->get_current_state(), "");  // nothing plays before the first step
    // The machine enters its state during a physics step, so each request below is also given one
    // step before the state is read.
    seconds(1.0 / 60.0);
    EXPECT_TRUE(boss->is_in_state("HeadIdle"));
    EXPECT_TRUE(boss->is_head_animation());
    EXPECT_TRUE(boss->should_decelerate());
    boss->travel_to("Spawn1");  // a state the machine lacks: nothing happens
    seconds(1.0 / 60.0);
    EXPECT_TRUE(boss->is_in_state("HeadIdle"));
    boss->travel_to("Stomp1");
    seconds(1.0 / 60.0);
    EXPECT_TRUE(boss->current_state_begins_with("Stomp"));
    EXPECT_FALSE(boss->is_head_animation());
    // The boss ignores the owner's product, yet stop_anim must still take its scale from 1.0 to 0.
    boss->stop_anim();
    EXPECT_EQ(tree_scale(*character), 0.0);
}

}  // namespace
}  // namespace lk::game::test
