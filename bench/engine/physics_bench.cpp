// A crowded battle on 6 lanes, 1,000 overlap areas, every one of them moving: per lane 9 plants
// (detection box, hurt box and a detector ray across the lawn), zombies walking left (detection box,
// on-attack box, hurt box and a short bite ray) and peas flying right. One iteration moves every area
// (not timed: that is game code) and runs a physics step.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/time/scene_tree.h"

namespace {

constexpr int kLanes = 6;
constexpr int kPlantsPerLane = 9;
constexpr double kLaneHeight = 100.0;
constexpr double kLawnWidth = 1000.0;

struct Mover {
    lk::Area2D* area;
    double speed;  // pixels per step
};

class Battle {
  public:
    explicit Battle(int64_t count) {
        std::mt19937 rng(42);
        std::uniform_real_distribution<double> x(0.0, kLawnWidth), jitter(-15.0, 15.0);
        for (int lane = 0; lane < kLanes; ++lane) {
            const double y = (lane + 0.5) * kLaneHeight;
            for (int col = 0; col < kPlantsPerLane; ++col) {
                const lk::Vector2 at{40.0 + col * 80.0, y};
                add(at, lk::Shape2D::rectangle({40, 60}), 2, 0, 0.01);
                add(at, lk::Shape2D::rectangle({30, 50}), 256, 0, 0.01);
                add(at, lk::Shape2D::segment({0, 0}, {kLawnWidth, 0}), 0, 4, 0.01);
            }
        }
        // Zombies take four areas each; peas fill up the rest.
        while (int64_t(movers_.size()) + 4 <= count * 2 / 3) {
            const lk::Vector2 at{x(rng), (int(movers_.size()) % kLanes + 0.5) * kLaneHeight + jitter(rng)};
            add(at, lk::Shape2D::rectangle({30, 80}), 4, 0, -0.4);
            add(at + lk::Vector2{-20, 0}, lk::Shape2D::rectangle({30, 80}), 16, 0, -0.4);
            add(at, lk::Shape2D::rectangle({25, 70}), 512, 0, -0.4);
            add(at, lk::Shape2D::segment({0, 0}, {-40, 0}), 0, 2, -0.4);
        }
        while (int64_t(movers_.size()) < count) {
            const lk::Vector2 at{x(rng), (int(movers_.size()) % kLanes + 0.5) * kLaneHeight};
            add(at, lk::Shape2D::circle(8), 0, 512, 5.0);
        }
    }

    void move() {
        for (const Mover& m : movers_) {
            lk::Vector2 p = m.area->position();
            p.x += m.speed;
            if (p.x < 0.0)
                p.x += kLawnWidth;
            if (p.x > kLawnWidth)
                p.x -= kLawnWidth;
            m.area->set_position(p);
        }
    }

    lk::SceneTree tree;

  private:
    void add(lk::Vector2 at, lk::Shape2D shape, uint32_t layer, uint32_t mask, double speed) {
        auto* area = tree.root()->make_child<lk::Area2D>("Area" + std::to_string(movers_.size()));
        area->set_position(at);
        area->set_collision_layer(layer);
        area->set_collision_mask(mask);
        area->set_monitoring(mask != 0);
        area->set_monitorable(layer != 0);
        area->make_child<lk::CollisionShape2D>(std::move(shape));
        movers_.push_back({area, speed});
    }

    std::vector<Mover> movers_;
};

void run_battle(benchmark::State& state, lk::PhysicsWorld::BroadPhase mode) {
    Battle battle(state.range(0));
    lk::PhysicsWorld& world = lk::PhysicsWorld::of(battle.tree);
    world.set_broad_phase(mode);
    battle.tree.step_physics();  // grow the buffers
    for (auto _ : state) {
        state.PauseTiming();
        battle.move();
        state.ResumeTiming();
        battle.tree.step_physics();
    }
    state.counters["candidate_pairs"] = world.candidate_pairs();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_PhysicsStep(benchmark::State& state) {
    run_battle(state, lk::PhysicsWorld::BroadPhase::Grid);
}
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepBruteForce(benchmark::State& state) {
    run_battle(state, lk::PhysicsWorld::BroadPhase::BruteForce);
}
BENCHMARK(BM_PhysicsStepBruteForce)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
