#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

// Areas named after what they stand for, whose events are written to `events` as "Watcher+Other"
// and "Watcher-Other".
class AreaTest : public test::TreeTest {
  protected:
    Area2D* make_area(const std::string& name, Vector2 at, Shape2D shape, uint32_t layer = 1,
                      uint32_t mask = 1, Node* parent = nullptr) {
        auto area = std::make_unique<Area2D>(name);
        area->set_position(at);
        area->set_collision_layer(layer);
        area->set_collision_mask(mask);
        area->make_child<CollisionShape2D>(std::move(shape));
        record(area.get());
        return (parent ? parent : root())->add_child(std::move(area));
    }
    Area2D* box(const std::string& name, Vector2 at, uint32_t layer = 1, uint32_t mask = 1) {
        return make_area(name, at, Shape2D::rectangle({20, 20}), layer, mask);
    }
    void record(Area2D* a) {
        a->area_entered.connect([this, a](Area2D* o) { events.push_back(a->name() + "+" + o->name()); });
        a->area_exited.connect([this, a](Area2D* o) { events.push_back(a->name() + "-" + o->name()); });
    }
    static std::vector<std::string> names(const std::vector<Area2D*>& areas) {
        std::vector<std::string> out;
        for (const Area2D* a : areas)
            out.push_back(a->name());
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(AreaTest, LayerAndMaskTruthTable) {
    struct Case {
        uint32_t a_layer, a_mask, b_layer, b_mask;
        bool a_monitoring, b_monitorable;
        bool a_sees_b, b_sees_a;
    };
    const Case cases[] = {
        {1, 1, 1, 1, true, true, true, true},
        {2, 4, 4, 2, true, true, true, true},        // each on the other's mask
        {2, 4, 8, 2, true, true, false, true},       // B's layer is not on A's mask
        {2, 0, 4, 2, true, true, false, true},       // an empty mask sees nothing
        {0, 4, 4, 2, true, true, true, false},       // an empty layer is seen by nobody
        {2, 4 | 16, 16, 2, true, true, true, true},  // one shared bit is enough
        {2, 4, 4, 2, false, true, false, true},      // A not monitoring: only B watches
        {2, 4, 4, 2, true, false, false, true},      // B not monitorable: A cannot see it
        {512, 256 | 1024, 1024, 512, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.a_layer << "/" << c.a_mask << " " << c.b_layer << "/" << c.b_mask << " monitoring "
                     << c.a_monitoring << " monitorable " << c.b_monitorable);
        Node* scene = root()->make_child<Node>("Scene");
        auto a = std::make_unique<Area2D>("A");
        auto b = std::make_unique<Area2D>("B");
        a->set_collision_layer(c.a_layer);
        a->set_collision_mask(c.a_mask);
        a->set_monitoring(c.a_monitoring);  // outside the tree: at once
        b->set_collision_layer(c.b_layer);
        b->set_collision_mask(c.b_mask);
        b->set_monitorable(c.b_monitorable);
        a->make_child<CollisionShape2D>(Shape2D::rectangle({10, 10}));
        b->make_child<CollisionShape2D>(Shape2D::rectangle({10, 10}));
        Area2D* pa = scene->add_child(std::move(a));
        Area2D* pb = scene->add_child(std::move(b));
        driver.step_physics();
        EXPECT_EQ(pa->overlaps_area(pb), c.a_sees_b);
        EXPECT_EQ(pb->overlaps_area(pa), c.b_sees_a);
        scene->free_now();
    }
}

TEST_F(AreaTest, EntersAndExitsFollowMovementAfterEachStep) {
    Area2D* ray = make_area("Ray", {0, 0}, Shape2D::segment({0, 0}, {300, 0}));
    Area2D* zombie = box("Zombie", {400, 0});
    driver.step_physics();
    EXPECT_TRUE(events.empty());
    zombie->set_position({290, 0});
    EXPECT_TRUE(events.empty());  // nothing until the step has run
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray+Zombie", "Zombie+Ray"}));
    EXPECT_EQ(names(ray->get_overlapping_areas()), Names{"Zombie"});
    zombie->set_position({0, 50});
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray+Zombie", "Zombie+Ray", "Ray-Zombie", "Zombie-Ray"}));
    EXPECT_FALSE(ray->has_overlapping_areas());
}

TEST_F(AreaTest, ShapesFollowTheirNodesRotationAndScale) {
    Node2D* body = root()->make_child<Node2D>("Body");
    Area2D* ray = make_area("Ray", {0, 0}, Shape2D::segment({0, 0}, {100, 0}), 1, 1, body);
    box("Ahead", {150, 0});
    box("Above", {50, -60});
    driver.step_physics();
    EXPECT_TRUE(events.empty());
    body->set_scale({1.5, 1});  // a parent's scale stretches the ray to 150
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray+Ahead", "Ahead+Ray"}));
    events.clear();
    body->set_scale({1, 1});
    ray->set_rotation(-std::atan2(60.0, 50.0));  // now it points at the box above
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray-Ahead", "Ahead-Ray", "Ray+Above", "Above+Ray"}));
    events.clear();
    ray->set_rotation(0);
    ray->shapes()[0]->set_position({0, -60});  // the shape node moves alone
    driver.step_physics();
    EXPECT_TRUE(events.empty());  // still on the box above, through the shape's own offset
    ray->shapes()[0]->set_disabled(true);
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray-Above", "Above-Ray"}));
}

TEST_F(AreaTest, MonitoringOffForgetsAtFrameEndAndOnReportsWhatIsThere) {
    Area2D* ray = box("Ray", {0, 0}, 1, 4);
    ray->set_monitorable(false);
    box("Zombie", {5, 0}, 4, 0);
    driver.step_physics();
    ASSERT_EQ(events, Names{"Ray+Zombie"});

    ray->set_monitoring(false);
    EXPECT_TRUE(ray->monitoring());  // not before the end of the frame
    EXPECT_EQ(events.size(), 1u);
    driver.step_physics();  // the step still sees it watching; the frame's end switches it off
    EXPECT_FALSE(ray->monitoring());
    EXPECT_EQ(events, (Names{"Ray+Zombie", "Ray-Zombie"}));
    EXPECT_FALSE(ray->has_overlapping_areas());
    driver.step_physics(3);
    EXPECT_EQ(events.size(), 2u);

    ray->set_monitoring(true);
    driver.step_physics();  // switched on at the end of this step
    EXPECT_EQ(events.size(), 2u);
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray+Zombie", "Ray-Zombie", "Ray+Zombie"}));
}

TEST_F(AreaTest, MonitoringOffAndOnInOneFrameReportsTheOverlapAgain) {
    Area2D* ray = box("Ray", {0, 0}, 1, 4);
    ray->set_monitorable(false);
    box("Zombie", {5, 0}, 4, 0);
    driver.step_physics();
    ray->set_monitoring(false);
    ray->set_monitoring(true);
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray+Zombie", "Ray-Zombie"}));
    EXPECT_TRUE(ray->monitoring());
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Ray+Zombie", "Ray-Zombie", "Ray+Zombie"}));
}

TEST_F(AreaTest, MonitorableChangesReachEveryWatcherAtTheNextStep) {
    box("PlantRay", {0, 0}, 0, 4);
    box("Pea", {10, 0}, 0, 4);
    Area2D* zombie = box("Zombie", {5, 0}, 4, 0);
    driver.step_physics();
    ASSERT_EQ(events, (Names{"PlantRay+Zombie", "Pea+Zombie"}));
    events.clear();
    zombie->set_monitorable(false);
    driver.step_physics();  // applied at this step's end
    EXPECT_TRUE(events.empty());
    driver.step_physics();
    EXPECT_EQ(events, (Names{"PlantRay-Zombie", "Pea-Zombie"}));
    events.clear();
    zombie->set_monitorable(true);
    driver.step_physics(2);
    EXPECT_EQ(events, (Names{"PlantRay+Zombie", "Pea+Zombie"}));
}

TEST_F(AreaTest, OverlapOrderIsEntryOrderThenCreationOrder) {
    Area2D* watcher = make_area("Watcher", {0, 0}, Shape2D::rectangle({1000, 100}), 0, 1);
    // Made in the order Early, Late, Third; Late and Early enter the tree the other way round.
    auto early = std::make_unique<Area2D>("Early");
    auto late = std::make_unique<Area2D>("Late");
    Area2D* third = box("Third", {0, 0});
    driver.step_physics();
    for (auto* a : {late.get(), early.get()}) {
        a->make_child<CollisionShape2D>(Shape2D::circle(5));
        a->set_position({100, 0});
    }
    root()->add_child(std::move(late));
    root()->add_child(std::move(early));
    driver.step_physics();
    EXPECT_EQ(names(watcher->get_overlapping_areas()), (Names{"Third", "Early", "Late"}));
    EXPECT_EQ(events, (Names{"Watcher+Third", "Watcher+Early", "Watcher+Late"}));

    // Leaving and coming back moves an area to the end.
    events.clear();
    third->set_position({0, 500});
    driver.step_physics();
    third->set_position({0, 0});
    driver.step_physics();
    EXPECT_EQ(names(watcher->get_overlapping_areas()), (Names{"Early", "Late", "Third"}));
    EXPECT_EQ(events, (Names{"Watcher-Third", "Watcher+Third"}));
}

TEST_F(AreaTest, AStepEmitsAllExitsBeforeAnyEnter) {
    Area2D* second = box("Second", {0, 0}, 0, 1);
    box("First", {100, 0}, 0, 1);  // made later, but its exit still comes first
    Area2D* mover = box("Mover", {100, 0}, 1, 0);
    driver.step_physics();
    ASSERT_EQ(events, Names{"First+Mover"});
    events.clear();
    mover->set_position({0, 0});
    driver.step_physics();
    EXPECT_EQ(events, (Names{"First-Mover", "Second+Mover"}));
    EXPECT_TRUE(second->overlaps_area(mover));
}

TEST_F(AreaTest, AFreedAreaLeavesEveryListAtOnce) {
    Area2D* ray = box("Ray", {0, 0});
    Area2D* zombie = box("Zombie", {5, 0});
    driver.step_physics();
    events.clear();
    zombie->queue_free();
    driver.step_physics();  // freed at the end of this step
    EXPECT_EQ(events, (Names{"Ray-Zombie", "Zombie-Ray"}));
    EXPECT_FALSE(ray->has_overlapping_areas());
    EXPECT_EQ(PhysicsWorld::of(tree).area_count(), 1);
}

// The watchers began to overlap in another order than they were made; they hear of the area leaving
// in the order they were made, and one that a handler frees before its turn hears nothing.
TEST_F(AreaTest, AnAreaLeavingTellsItsWatchersInCreationOrder) {
    Area2D* first = box("First", {500, 0}, 0, 1);
    Area2D* second = box("Second", {500, 0}, 0, 1);
    Area2D* third = box("Third", {500, 0}, 0, 1);
    Area2D* fourth = box("Fourth", {500, 0}, 0, 1);
    Area2D* zombie = box("Zombie", {0, 0}, 1, 0);
    for (Area2D* watcher : {fourth, second, third, first}) {
        watcher->set_position({0, 0});
        driver.step_physics();
    }
    first->area_exited.connect([third](Area2D*) { third->free_now(); });
    events.clear();
    zombie->free_now();
    EXPECT_EQ(events, (Names{"First-Zombie", "Second-Zombie", "Fourth-Zombie"}));
    for (Area2D* watcher : {first, second, fourth})
        EXPECT_FALSE(watcher->has_overlapping_areas());
    driver.step_physics();
    EXPECT_EQ(PhysicsWorld::of(tree).area_count(), 3);
}

TEST_F(AreaTest, HandlersMayFreeAreasWhileEventsAreEmitted) {
    Area2D* watcher = box("Watcher", {0, 0}, 0, 1);
    Area2D* first = box("First", {500, 0}, 1, 0);
    Area2D* second = box("Second", {500, 0}, 1, 0);
    watcher->area_entered.connect([second](Area2D* o) {
        if (o->name() == "First")
            second->free_now();
    });
    driver.step_physics();
    first->set_position({0, 0});
    second->set_position({0, 0});
    driver.step_physics();
    // Second died before its turn: it is never reported, not even as leaving.
    EXPECT_EQ(events, Names{"Watcher+First"});
    EXPECT_EQ(names(watcher->get_overlapping_areas()), Names{"First"});
}

TEST_F(AreaTest, APausedAreaKeepsItsListWhileOthersGoOn) {
    Area2D* paused_ray = box("Paused", {0, 0}, 0, 1);
    Area2D* always_ray = box("Always", {0, 0}, 0, 1);
    always_ray->set_process_mode(ProcessMode::Always);
    Area2D* zombie = box("Zombie", {5, 0});
    driver.step_physics();
    events.clear();
    tree.set_paused(true);
    zombie->set_position({500, 0});
    driver.step_physics();
    EXPECT_EQ(events, Names{"Always-Zombie"});
    EXPECT_TRUE(paused_ray->overlaps_area(zombie));
    tree.set_paused(false);
    driver.step_physics();
    EXPECT_EQ(events, (Names{"Always-Zombie", "Paused-Zombie"}));
}

TEST_F(AreaTest, ImmediateQuerySeesWhatOverlapsNow) {
    Area2D* far = box("Far", {0, 300}, 4);
    box("Near", {30, 0}, 4);
    box("Plant", {0, 0}, 2);
    Area2D* hidden = box("Hidden", {0, 0}, 4);
    hidden->set_monitorable(false);
    driver.step_physics();  // the monitorable change applies

    // A blast made this frame knows nothing from the steps yet, but can ask.
    Area2D* blast = make_area("Blast", {0, 0}, Shape2D::circle(50), 0, 4);
    blast->set_monitoring(false);
    EXPECT_FALSE(blast->has_overlapping_areas());
    std::vector<Area2D*> hit;
    blast->intersect_areas(hit);
    EXPECT_EQ(names(hit), Names{"Near"});
    far->set_position({0, 40});  // moved after the last step: the query still sees it
    blast->intersect_areas(hit);
    EXPECT_EQ(names(hit), (Names{"Far", "Near"}));

    PhysicsWorld::of(tree).intersect_shape(Shape2D::rectangle({10, 10}),
                                           Transform2D::from_parts({0, 0}, 0, {1, 1}), 2 | 4, hit);
    EXPECT_EQ(names(hit), Names{"Plant"});

    std::vector<Area2D*> outside{far};
    Area2D loose("Loose");
    loose.intersect_areas(outside);
    EXPECT_TRUE(outside.empty());
}

TEST_F(AreaTest, OwnerObjectDefaultsToTheSceneOwner) {
    Node* zombie = root()->make_child<Node2D>("Zombie");
    Area2D* hurt_box = make_area("HurtBox", {0, 0}, Shape2D::rectangle({10, 10}), 1, 1, zombie);
    hurt_box->set_owner(zombie);
    EXPECT_EQ(hurt_box->owner_object(), zombie);
    Node* item = root()->make_child<Node>("Item");
    hurt_box->set_owner_object(item);
    EXPECT_EQ(hurt_box->owner_object_as<Node>(), item);
    item->free_now();
    EXPECT_EQ(hurt_box->owner_object(), nullptr);
}

// Changes that reach an area from elsewhere, made once it has stood still long enough to be kept from
// step to step, are seen at the next step.
TEST_F(AreaTest, AStillAreaSeesChangesThatReachItFromElsewhere) {
    struct Case {
        const char* what;
        double start_x;  // B's local position under its parent P
        std::function<void(Node2D& p, Node2D& q, CollisionShape2D& shape)> change;
        Names events;
    };
    const Case cases[] = {
        {"its parent moved",
         60.0,
         [](Node2D& p, Node2D&, CollisionShape2D&) {
             p.set_position({-60, 0});
         },
         {"A+B"}},
        {"its grandparent moved",
         60.0,
         [](Node2D& p, Node2D&, CollisionShape2D&) {
             static_cast<Node2D*>(p.parent())->set_position({-60, 0});
         },
         {"A+B"}},
        {"its grandparent moved away, then its parent back past it, in one step",
         60.0,
         [](Node2D& p, Node2D&, CollisionShape2D&) {
             static_cast<Node2D*>(p.parent())->set_position({500, 0});
             p.set_position({-560, 0});
         },
         {"A+B"}},
        {"its parent re-parented",
         60.0,
         [](Node2D& p, Node2D& q, CollisionShape2D&) { p.reparent(&q, false); },
         {"A+B"}},
        {"its shape moved alone",
         60.0,
         [](Node2D&, Node2D&, CollisionShape2D& s) {
             s.set_position({-60, 0});
         },
         {"A+B"}},
        {"its shape disabled",
         0.0,
         [](Node2D&, Node2D&, CollisionShape2D& s) { s.set_disabled(true); },
         {"A-B"}},
        {"its shape resized",
         60.0,
         [](Node2D&, Node2D&, CollisionShape2D& s) {
             s.set_shape(Shape2D::rectangle({200, 20}));
         },
         {"A+B"}},
        {"its shape removed", 0.0, [](Node2D&, Node2D&, CollisionShape2D& s) { s.free_now(); }, {"A-B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* scene = root()->make_child<Node2D>("Scene");
        auto* p = scene->make_child<Node2D>("GP")->make_child<Node2D>("P");
        auto* q = scene->make_child<Node2D>("Q");
        q->set_position({-60, 0});
        make_area("A", {0, 0}, Shape2D::rectangle({20, 20}), 0, 1, scene);
        Area2D* b = make_area("B", {c.start_x, 0}, Shape2D::rectangle({20, 20}), 1, 0, p);
        for (int i = 0; i < 120; ++i)
            driver.step_physics();
        events.clear();
        c.change(*p, *q, *b->shapes()[0]);
        driver.step_physics();
        EXPECT_EQ(events, c.events);
        scene->free_now();
        events.clear();
    }
}

TEST_F(AreaTest, PropertiesByName) {
    Area2D* a = box("A", {0, 0});
    EXPECT_TRUE(a->set_property("collision_layer", 512));
    EXPECT_TRUE(a->set_property("collision_mask", 4 | 16));
    EXPECT_FALSE(a->set_property("collision_mask", "four"));
    EXPECT_EQ(a->collision_layer(), 512u);
    EXPECT_EQ(a->get_property("collision_mask").to_int(), 20);
    EXPECT_TRUE(a->set_property("monitoring", false));
    driver.step_physics();
    EXPECT_EQ(a->get_property("monitoring"), Variant(false));
    EXPECT_TRUE(a->shapes()[0]->set_property("disabled", true));
    EXPECT_TRUE(a->shapes()[0]->disabled());
}

// Builds the same scene in a tree with the grid and one testing every pair, changes both alike step
// after step (change(step, tree, areas) may free an area, leaving null in its place, or add one) and
// checks that the grid finds exactly the overlaps, in the same order, and no more candidates. Returns
// the overlaps seen in all.
template <class Build, class Change>
int expect_grid_agrees_through(Build build, Change change, int steps) {
    SceneTree grid_tree, brute_tree;
    std::vector<Area2D*> grid, brute;
    PhysicsWorld::of(grid_tree).set_broad_phase(PhysicsWorld::BroadPhase::Grid);
    PhysicsWorld::of(brute_tree).set_broad_phase(PhysicsWorld::BroadPhase::BruteForce);
    build(grid_tree, grid);
    build(brute_tree, brute);
    int total = 0;
    for (int step = 0; step < steps; ++step) {
        change(step, grid_tree, grid);
        change(step, brute_tree, brute);
        grid_tree.step_physics();
        brute_tree.step_physics();
        EXPECT_EQ(grid.size(), brute.size());
        for (size_t i = 0; i < grid.size(); ++i) {
            if (!grid[i] || !brute[i])
                continue;
            const auto& g = grid[i]->get_overlapping_areas();
            const auto& b = brute[i]->get_overlapping_areas();
            EXPECT_EQ(g.size(), b.size()) << "area " << i << " at step " << step;
            if (g.size() != b.size())
                return total;
            for (size_t k = 0; k < g.size(); ++k)
                EXPECT_EQ(g[k]->name(), b[k]->name()) << "area " << i << " at step " << step;
            total += int(g.size());
        }
        EXPECT_LE(PhysicsWorld::of(grid_tree).candidate_pairs(),
                  PhysicsWorld::of(brute_tree).candidate_pairs());
    }
    return total;
}

// The same with every area moved by move(i, area) before each step.
template <class Build, class Move>
int expect_grid_agrees(Build build, Move move, int steps) {
    return expect_grid_agrees_through(
        build,
        [&move](int, SceneTree&, std::vector<Area2D*>& areas) {
            for (size_t i = 0; i < areas.size(); ++i)
                move(i, *areas[i]);
        },
        steps);
}

// A random field of every shape, turned every way, with every mix of layer and mask.
TEST(PhysicsWorld, GridAgreesWithAllPairs) {
    auto build = [](SceneTree& tree, std::vector<Area2D*>& areas) {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> pos(-200, 1200), angle(-3.2, 3.2), size(1, 150);
        std::uniform_int_distribution<int> kind(0, 3), bits(0, 7);
        for (int i = 0; i < 300; ++i) {
            auto* a = tree.root()->make_child<Area2D>("A" + std::to_string(i));
            a->set_position({pos(rng), pos(rng) * 0.5});
            a->set_rotation(angle(rng));
            a->set_collision_layer(uint32_t(bits(rng)));
            a->set_collision_mask(uint32_t(bits(rng)));
            Shape2D s;
            // Every 25th is big (a lane-long ray or a sensor over much of the field): those stay out of
            // the grid's cells and must still meet everything they touch.
            const int which = i % 25 == 0 ? 4 + (i / 25) % 2 : kind(rng);
            switch (which) {
                case 4:
                    s = Shape2D::segment({0, 0}, {1000, 0});
                    break;
                case 5:
                    s = Shape2D::rectangle({700, 400});
                    break;
                case 0:
                    s = Shape2D::rectangle({size(rng), size(rng)});
                    break;
                case 1:
                    s = Shape2D::circle(size(rng) * 0.5);
                    break;
                case 2:
                    s = Shape2D::segment({0, 0}, {size(rng) * 4, 0});
                    break;
                default:
                    s = Shape2D::convex_polygon({{0, 0}, {size(rng), 0}, {0, size(rng)}});
            }
            a->make_child<CollisionShape2D>(std::move(s));
            areas.push_back(a);
        }
    };
    auto move = [](size_t i, Area2D& a) {
        a.translate({double(int(i % 7) - 3) * 9, double(int(i % 5) - 2) * 5});
    };
    EXPECT_GT(expect_grid_agrees(build, move, 20), 1000);  // the scene is dense enough to mean something
}

// What the grid keeps from step to step stays right while areas move, stop, start again, are freed
// and added, change bits, shapes and parents, and the tree pauses with some areas running through it.
TEST(PhysicsWorld, GridAgreesWithAllPairsAcrossStepsOfChange) {
    auto add_area = [](Node& parent, std::vector<Area2D*>& areas) {
        const int i = int(areas.size());
        auto* a = parent.make_child<Area2D>("A" + std::to_string(i));
        a->set_position({double(i * 37 % 900), double(i * 53 % 400)});
        a->set_collision_layer(uint32_t(1 + i % 3));
        a->set_collision_mask(uint32_t(i % 4));
        if (i % 13 == 0)
            a->set_process_mode(ProcessMode::Always);
        a->make_child<CollisionShape2D>(i % 5 == 0 ? Shape2D::circle(30.0)
                                                   : Shape2D::rectangle({40.0 + i % 7 * 10, 30.0}));
        areas.push_back(a);
    };
    // Four groups per tree, the last inside the first, so moving or re-parenting one moves many areas.
    std::map<const SceneTree*, std::array<Node2D*, 4>> groups;
    auto build = [&](SceneTree& tree, std::vector<Area2D*>& areas) {
        auto& g = groups[&tree];
        for (int k = 0; k < 4; ++k) {
            Node* parent = k == 3 ? static_cast<Node*>(g[0]) : tree.root();
            g[size_t(k)] = parent->make_child<Node2D>("G" + std::to_string(k));
        }
        for (int i = 0; i < 240; ++i)
            add_area(*g[size_t(i % 4)], areas);
    };
    auto group = [&groups](const SceneTree& tree, int k) -> Node2D& { return *groups[&tree][size_t(k)]; };
    auto change = [&](int step, SceneTree& tree, std::vector<Area2D*>& areas) {
        for (size_t i = 0; i < areas.size(); ++i) {
            Area2D* a = areas[i];
            if (!a)
                continue;
            // A third walk in turns (moving, stopping, starting again); the rest stand still.
            if (i % 3 == 0 && (step / 4 + int(i)) % 3 != 0)
                a->translate({-6.0, double(int(i % 5) - 2)});
            if (step % 7 == 3 && i % 31 == size_t(step % 31)) {
                a->free_now();
                areas[i] = nullptr;
            } else if (step == 12 && i % 11 == 0) {
                a->set_collision_layer(a->collision_layer() ^ 6u);
            } else if (step == 14 && i % 9 == 0) {
                a->set_collision_mask(a->collision_mask() ^ 5u);
            } else if (step == 26 && i % 17 == 0) {
                a->shapes()[0]->set_disabled(true);
            } else if (step == 30 && i % 19 == 0) {
                a->shapes()[0]->set_shape(Shape2D::rectangle({120.0, 60.0}));
            } else if (step == 32 && i % 23 == 0) {
                a->shapes()[0]->set_position({25.0, -15.0});
            } else if (step == 34 && i % 29 == 0) {
                a->set_monitoring(false);
            }
        }
        if (step % 5 == 1)
            add_area(group(tree, step % 4), areas);
        if (step == 16)
            tree.set_paused(true);
        if (step == 20)
            tree.set_paused(false);
        if (step == 22)
            group(tree, 1).translate({80.0, 40.0});
        if (step == 24)
            group(tree, 3).set_position({-50.0, 30.0});
        if (step == 28)
            group(tree, 2).reparent(&group(tree, 1), false);
        if (step == 36)
            group(tree, 0).set_process_mode(ProcessMode::Disabled);
        if (step == 40)
            group(tree, 0).set_process_mode(ProcessMode::Inherit);
    };
    EXPECT_GT(expect_grid_agrees_through(build, change, 90), 3000);
}

// A crowd that starts walking all at once stops the world hearing of moves, and once it stands still
// for a while the world listens again; the grid agrees with every pair throughout, while areas are
// freed and added and a few walk on.
TEST(PhysicsWorld, GridAgreesWithAllPairsAsACrowdStartsAndStopsWalking) {
    auto add_area = [](SceneTree& tree, std::vector<Area2D*>& areas) {
        const int i = int(areas.size());
        auto* a = tree.root()->make_child<Area2D>("C" + std::to_string(i));
        a->set_position({double(i * 41 % 1000), double(i * 59 % 450)});
        a->set_collision_layer(uint32_t(1 + i % 3));
        a->set_collision_mask(uint32_t(i % 4));
        a->make_child<CollisionShape2D>(i % 4 == 0 ? Shape2D::circle(25.0)
                                                   : Shape2D::rectangle({45.0, 30.0}));
        areas.push_back(a);
    };
    auto build = [&](SceneTree& tree, std::vector<Area2D*>& areas) {
        for (int i = 0; i < 300; ++i)
            add_area(tree, areas);
    };
    // Steps 10 to 39 and 90 on: four in five walk; otherwise one in twenty.
    auto crowd_walks = [](int step) { return (step >= 10 && step < 40) || step >= 90; };
    std::vector<bool> listening;  // the grid world's, before each step
    auto change = [&](int step, SceneTree& tree, std::vector<Area2D*>& areas) {
        PhysicsWorld& world = PhysicsWorld::of(tree);
        if (world.broad_phase() == PhysicsWorld::BroadPhase::Grid)
            listening.push_back(world.listens_for_moves());
        const size_t walkers = crowd_walks(step) ? 5 : 20;
        for (size_t i = 0; i < areas.size(); ++i) {
            Area2D* a = areas[i];
            if (!a)
                continue;
            if (step % 9 == 4 && i % 37 == size_t(step % 37)) {
                a->free_now();
                areas[i] = nullptr;
            } else if (walkers == 5 ? i % 5 != 0 : i % 20 == 0) {
                a->translate({-7.0, double(int(i % 5) - 2) * 2.0});
            }
        }
        if (step % 6 == 2)
            add_area(tree, areas);
    };
    EXPECT_GT(expect_grid_agrees_through(build, change, 110), 3000);
    ASSERT_EQ(listening.size(), 110u);
    EXPECT_TRUE(listening[10]);
    EXPECT_FALSE(listening[20]) << "a walking crowd stops the world listening";
    EXPECT_FALSE(listening[50]) << "a few steps of calm are not enough";
    EXPECT_TRUE(listening[85]) << "a long calm starts it again";
    EXPECT_FALSE(listening[105]);
}

// While one world does not listen for moves no world hears of them: a move in another tree then, or
// just before the first starts listening again, still reaches that tree's overlaps.
TEST(PhysicsWorld, AMoveMadeWhileNotListeningIsSeenAfterListeningAgain) {
    SceneTree crowd_tree, pair_tree;
    std::vector<Area2D*> crowd;
    for (int i = 0; i < 100; ++i) {
        auto* a = crowd_tree.root()->make_child<Area2D>("C" + std::to_string(i));
        a->set_position({double(i) * 50.0, 0.0});
        a->make_child<CollisionShape2D>(Shape2D::rectangle({20.0, 20.0}));
        crowd.push_back(a);
    }
    auto* watcher = pair_tree.root()->make_child<Area2D>("W");
    watcher->make_child<CollisionShape2D>(Shape2D::rectangle({20.0, 20.0}));
    auto* target = pair_tree.root()->make_child<Area2D>("T");
    target->set_position({200.0, 0.0});
    target->make_child<CollisionShape2D>(Shape2D::rectangle({20.0, 20.0}));
    auto step_both = [&] {
        crowd_tree.step_physics();
        pair_tree.step_physics();
    };
    PhysicsWorld& crowd_world = PhysicsWorld::of(crowd_tree);
    step_both();
    for (int step = 0; step < 10 && crowd_world.listens_for_moves(); ++step) {
        for (Area2D* a : crowd)
            a->translate({0.0, 1.0});
        step_both();
    }
    ASSERT_FALSE(crowd_world.listens_for_moves());
    EXPECT_TRUE(PhysicsWorld::of(pair_tree).listens_for_moves());

    target->set_position({5.0, 0.0});
    step_both();
    EXPECT_TRUE(watcher->overlaps_area(target)) << "moved while no world listened";

    // The crowd stands still until its world listens again; the target leaves just before.
    for (int step = 0; step < PhysicsWorld::kCalmSteps * 2 && !crowd_world.listens_for_moves(); ++step) {
        pair_tree.step_physics();
        target->set_position({200.0, 0.0});
        crowd_tree.step_physics();
    }
    ASSERT_TRUE(crowd_world.listens_for_moves());
    pair_tree.step_physics();
    EXPECT_FALSE(watcher->overlaps_area(target)) << "moved just before the world listened again";

    // Listening again, moves are heard as before, in both worlds.
    target->set_position({10.0, 0.0});
    crowd[0]->set_position({0.0, 500.0});
    crowd[1]->set_position({0.0, 505.0});
    step_both();
    EXPECT_TRUE(watcher->overlaps_area(target));
    EXPECT_TRUE(crowd[0]->overlaps_area(crowd[1]));
}

// A crowd packed into a few cells, as a late wave stands at the plants: many boxes share a left edge,
// many only touch (which is no overlap), and watchers, watched-only areas and watchers-only on several
// layers mix in each cell. They walk left together, so the ties stay.
TEST(PhysicsWorld, GridAgreesWithAllPairsInAPackedCrowd) {
    auto build = [](SceneTree& tree, std::vector<Area2D*>& areas) {
        for (int i = 0; i < 400; ++i) {
            auto* a = tree.root()->make_child<Area2D>("Z" + std::to_string(i));
            // Columns 10 apart of boxes 10 or 25 wide: equal left edges, touching and overlapping ones.
            a->set_position({double(i % 12) * 10.0, double(i % 5) * 100.0 + double(i % 3) * 7.0});
            const int role = i % 4;  // both ways, watches only, watched only on layer 2 or on layer 4
            a->set_collision_layer(role == 1 ? 0u : role == 3 ? 4u : 2u | uint32_t(i % 2));
            a->set_collision_mask(role >= 2 ? 0u : 1u | 2u | 4u);
            const double w = i % 2 == 0 ? 10.0 : 25.0;
            a->make_child<CollisionShape2D>(i % 9 == 0 ? Shape2D::circle(w * 0.5)
                                                       : Shape2D::rectangle({w, 30.0}));
            areas.push_back(a);
        }
    };
    auto move = [](size_t, Area2D& a) { a.translate({-1.5, 0.0}); };
    EXPECT_GT(expect_grid_agrees(build, move, 10), 4000);
}

// Some watchers look for a layer no area has (swimmers on a lawn with no water) and some areas sit on
// a layer no one watches; after the first step one area takes the looked-for layer and is found.
TEST(PhysicsWorld, GridAgreesWithAllPairsWhenSomeBitsFindNoAnswer) {
    auto build = [](SceneTree& tree, std::vector<Area2D*>& areas) {
        constexpr uint32_t kLayers[] = {1u, 16u, 1u | 16u, 0u};
        constexpr uint32_t kMasks[] = {1u, 8u, 1u | 8u, 0u};
        for (int i = 0; i < 200; ++i) {
            auto* a = tree.root()->make_child<Area2D>("B" + std::to_string(i));
            a->set_position({double(i % 20) * 15.0, double(i / 20) * 20.0});
            a->set_collision_layer(kLayers[i % 4]);
            a->set_collision_mask(kMasks[(i / 4) % 4]);
            a->make_child<CollisionShape2D>(Shape2D::rectangle({30.0, 30.0}));
            areas.push_back(a);
        }
    };
    auto move = [](size_t i, Area2D& a) {
        a.translate({double(int(i % 3) - 1) * 4.0, 0.0});
        if (i == 0)
            a.set_collision_layer(8u);
    };
    EXPECT_GT(expect_grid_agrees(build, move, 5), 1000);
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

// An area thrown to a position the grid cannot hold is reported once and overlaps nothing there; the
// others go on, and the area comes back when it returns.
TEST_F(AreaTest, AnAreaAtAHugeOrNonFinitePositionIsLeftOutAndReported) {
    const double inf = std::numeric_limits<double>::infinity();
    for (Vector2 wild : {Vector2{2e11, 0.0}, Vector2{0.0, -5e12}, Vector2{inf, 0.0}, Vector2{-inf, -inf},
                         Vector2{std::nan(""), 10.0}}) {
        SCOPED_TRACE(testing::PrintToString(std::vector<double>{wild.x, wild.y}));
        events.clear();
        Area2D* a = box("A", {0, 0});
        box("B", {5, 5});
        Area2D* far = box("Far", {1000, 0});
        box("Near", {1005, 0});
        driver.step_physics();
        EXPECT_EQ(events.size(), 4u);
        events.clear();
        lk::test::LogCapture log;
        far->set_position(wild);
        driver.step_physics(3);
        EXPECT_EQ(log.error_count(), 1) << "reported once";
        EXPECT_TRUE(log.contains("Far"));
        EXPECT_EQ(events, (Names{"Far-Near", "Near-Far"}));
        EXPECT_EQ(names(a->get_overlapping_areas()), Names{"B"}) << "the others go on";
        events.clear();
        far->set_position({1000, 0});
        driver.step_physics();
        EXPECT_EQ(events, (Names{"Far+Near", "Near+Far"}));
        for (int i = root()->child_count() - 1; i >= 0; --i)
            root()->child(i)->free_now();
    }
}

}  // namespace
}  // namespace lk
