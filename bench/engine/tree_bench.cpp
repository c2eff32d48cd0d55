// One fixed step of a tree whose nodes all have a physics hook.
#include <benchmark/benchmark.h>

#include "engine/time/scene_tree.h"

namespace {

class Counter : public lk::Node {
  public:
    using lk::Node::Node;
    void _physics_process(double delta) override { total_ += delta; }
    double total_ = 0.0;
};

void BM_TreePhysicsStep(benchmark::State& state) {
    lk::SceneTree tree;
    // A realistic shape: a few hundred parents with children beneath, not one flat list.
    const int64_t n = state.range(0);
    lk::Node* parent = nullptr;
    for (int64_t i = 0; i < n; ++i) {
        if (i % 32 == 0)
            parent = tree.root()->make_child<lk::Node>("Group");
        parent->make_child<Counter>("Item")->set_physics_process(true);
    }
    for (auto _ : state)
        tree.step_physics();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TreePhysicsStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A battle's projectile container: n like-named children, one shot made and the oldest freed per step.
void BM_AddLikeNamedChild(benchmark::State& state) {
    lk::SceneTree tree;
    lk::Node* container = tree.root()->make_child<lk::Node>("Bullets");
    for (int64_t i = 0; i < state.range(0); ++i)
        container->make_child<lk::Node>("Bullet");
    for (auto _ : state) {
        container->remove_child(container->child(0));
        benchmark::DoNotOptimize(container->make_child<lk::Node>("Bullet"));
    }
}
BENCHMARK(BM_AddLikeNamedChild)->Arg(500)->Unit(benchmark::kMicrosecond);

// n like-named children added to an empty node, each named apart from its siblings: O(n) in all.
void BM_AddLikeNamedChildren(benchmark::State& state) {
    for (auto _ : state) {
        lk::Node container("Bullets");
        for (int64_t i = 0; i < state.range(0); ++i)
            container.make_child<lk::Node>("Bullet");
        benchmark::DoNotOptimize(container.child(-1));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddLikeNamedChildren)
    ->RangeMultiplier(4)
    ->Range(256, 16384)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
