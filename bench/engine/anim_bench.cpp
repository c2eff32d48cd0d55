// Characters animated by clips like the game's: a walk cycle moving three body parts (position,
// rotation, tint) with a call key, one player each. One iteration advances every player by a step.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/animation_player.h"
#include "engine/render/node_2d.h"
#include "engine/time/scene_tree.h"

namespace {

// Times AnimationPlayer::advance over a crowd of small node trees. Every player is given the same
// clip and sits under its own zombie, whose child names match the clip's track paths and whose
// registered step method has the name in the clip's call key. All setup comes before the timed
// loop, which advances the players one after another by the physics step.
lk::Ref<lk::AnimationClip> walk_clip() {
    auto clip = lk::Ref<lk::AnimationClip>::make("walk", 1.0, true);
    const int body = clip->add_value_track("Body", "position");
    const int head = clip->add_value_track("Body/Head", "rotation");
    const int arm = clip->add_value_track("Body/Arm", "modulate");
    const int ground = clip->add_value_track("Body/_ground", "position");
    // Nine keys stand 0.125 apart from 0 to 1. Even keys hold one pose and odd keys the other, so
    // key 8 matches key 0 and the cycle closes; only _ground differs, sliding evenly to x = -30.
    for (int k = 0; k <= 8; ++k) {
        const double t = k / 8.0;
        clip->add_value_key(body, t, lk::Vector2{0, k % 2 ? -2.0 : 0.0});
        clip->add_value_key(head, t, k % 2 ? 0.1 : -0.1);
        clip->add_value_key(arm, t, lk::Color{1, 1, k % 2 ? 0.8f : 1.0f});
        clip->add_value_key(ground, t, lk::Vector2{-30.0 * t, 0});
    }
    clip->add_method_key(clip->add_method_track("."), 0.5, "step");
    return clip;
}

void BM_AnimationAdvance(benchmark::State& state) {
    lk::SceneTree tree;
    const auto clip = walk_clip();
    int steps = 0;
    std::vector<lk::AnimationPlayer*> players;
    for (int64_t i = 0; i < state.range(0); ++i) {
        auto* zombie = tree.root()->make_child<lk::Node2D>("Zombie" + std::to_string(i));
        auto* body = zombie->make_child<lk::Node2D>("Body");
        body->make_child<lk::Node2D>("Head");
        body->make_child<lk::Node2D>("Arm");
        body->make_child<lk::Node2D>("_ground");
        zombie->register_method("step", [&steps](const lk::VariantList&) {
            ++steps;
            return lk::Variant();
        });
        auto* player = zombie->make_child<lk::AnimationPlayer>();
        // The tree is never stepped here, so the advance calls below are what moves the players.
        player->set_process_callback(lk::AnimationPlayer::ProcessCallback::Manual);
        player->add_animation("walk", clip);
        // Player 75 gets 15 / 60 = 0.25, the same as player 15.
        player->play("walk", double(i % 60) / 60.0);
        players.push_back(player);
    }
    for (auto _ : state) {
        for (lk::AnimationPlayer* p : players)
            p->advance(lk::SceneTree::kPhysicsStep);
    }
    benchmark::DoNotOptimize(steps);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimationAdvance)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
