/*
 * Checks the node tree: lifecycle order, sibling names, paths, ownership, groups, deferred work,
 * pausing, and the transforms passed down to 2D children. The tests share a fixture that supplies
 * the tree, its root, a driver that advances physics steps and a list named events. Probe nodes
 * append their hooks to that list, so a test can compare the exact order of calls. Adding a node
 * to the tree already logs entries, so tests that step the driver clear the list first. The later
 * tests use Node2D and mix reads with changes, because a global transform is worked out only when
 * read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <numbers>
#include <string>
#include <utility>

#include "engine/render/node_2d.h"
#include "support/log_capture.h"
#include "support/time_budget.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using test::TreeTest;

// Records its lifecycle into a shared list as "<hook>:<name>".
class Probe : public Node2D {
  public:
    // The list is borrowed, not owned. It must outlive the node, because freeing a node inside the
    // tree still writes its exit entry.
    Probe(std::string name, std::vector<std::string>* log) : Node2D(std::move(name)), log_(log) {}
    void _enter_tree() override { log_->push_back("enter:" + name()); }
    void _ready() override { log_->push_back("ready:" + name()); }
    void _exit_tree() override { log_->push_back("exit:" + name()); }
    void _physics_process(double) override {
        // The entry is written before the callback runs, so whatever the callback causes is listed
        // after it, as in "physics:First", "exit:Second".
        log_->push_back("physics:" + name());
        // Calling an empty std::function throws, and most probes have no callback.
        if (on_physics)
            on_physics();
    }
    // Lets a test change the tree from inside a step, while the step is still going through its
    // nodes.
    std::function<void()> on_physics;

  private:
    std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

TEST_F(TreeTest, LifecycleOrderIsParentsFirstThenChildrenFirstThenChildrenFirstOut) {
    // The branch is built outside the tree, so no hook runs until add_child below. That call then
    // has to enter and ready all four nodes at once.
    auto a = std::make_unique<Probe>("A", &events);
    Probe* b = a->make_child<Probe>("B", &events);
    b->make_child<Probe>("C", &events);
    a->make_child<Probe>("D", &events);

    // add_child takes over ownership and returns a plain pointer, which is how the test still
    // reaches the node after the move.
    Node* added = root()->add_child(std::move(a));
    EXPECT_EQ(events,
              (Log{"enter:A", "enter:B", "enter:C", "enter:D", "ready:C", "ready:B", "ready:D", "ready:A"}));

    events.clear();
    added->free_now();
    // The exact reverse of the enter order: the last child D leaves first, and a parent leaves
    // only after its children.
    EXPECT_EQ(events, (Log{"exit:D", "exit:C", "exit:B", "exit:A"}));
}

TEST_F(TreeTest, ReadyRunsOnceAcrossReentry) {
    Probe* p = root()->make_child<Probe>("P", &events);
    // remove_child hands ownership back, so the node stays alive outside the tree while held.
    // Dropping the result would free it.
    auto held = root()->remove_child(p);
    root()->add_child(std::move(held));
    // The second entry into the tree adds "enter:P" but no second "ready:P".
    EXPECT_EQ(events, (Log{"enter:P", "ready:P", "exit:P", "enter:P"}));
}

TEST_F(TreeTest, SiblingNamesStayUnique) {
    Node* a = root()->make_child<Node>("Item");
    Node* b = root()->make_child<Node>("Item");
    Node* c = root()->make_child<Node>("Item");
    EXPECT_EQ(a->name(), "Item");
    EXPECT_EQ(b->name(), "Item2");
    EXPECT_EQ(c->name(), "Item3");
    // The node's own current name still counts as taken while a new one is picked: "Item", "Item2"
    // and its own "Item3" are in use, so it becomes "Item4".
    c->set_name("Item");
    EXPECT_EQ(c->name(), "Item4");
}

TEST_F(TreeTest, AFreedSiblingNameIsTakenAgainSmallestFirst) {
    std::vector<Node*> items;
    for (int i = 0; i < 6; ++i)
        items.push_back(root()->make_child<Node>("Item"));
    // The first node has no number, so index 4 holds "Item5" and index 2 holds "Item3".
    ASSERT_EQ(items[4]->name(), "Item5");
    // The higher number is freed first, so handing out "Item3" before "Item5" shows that the
    // smallest gap wins and not the one freed earliest. The returned owners are dropped, which
    // frees the nodes.
    root()->remove_child(items[4]);
    root()->remove_child(items[2]);
    EXPECT_EQ(root()->make_child<Node>("Item")->name(), "Item3");
    EXPECT_EQ(root()->make_child<Node>("Item")->name(), "Item5");
    // Both gaps are filled again and "Item6" was never freed, so numbering goes on at 7.
    EXPECT_EQ(root()->make_child<Node>("Item")->name(), "Item7");
    // A rename frees the old name; a name that only looks like a suffix ("Item02") frees nothing.
    items[1]->set_name("Other");
    // If "Item02" were read as the number 2, renaming it would upset the count for "Item2", which
    // the rename above has just freed.
    root()->make_child<Node>("Item02")->set_name("Gone");
    EXPECT_EQ(root()->make_child<Node>("Item")->name(), "Item2");
    // "Item" and "Item2" to "Item7" are all in use by now.
    EXPECT_EQ(root()->make_child<Node>("Item")->name(), "Item8");
}

// Naming a child looks its siblings' names up, never scans them: many like-named or distinct children
// (a long list, a battle's shots) are added, found and removed in linear time.
TEST_F(TreeTest, ManyChildrenAreNamedAndFoundInLinearTime) {
    // Large enough to tell the two costs apart: comparing each new name with all earlier siblings
    // would take about 5 billion comparisons for one parent.
    constexpr int kChildren = 100000;
    const auto start = test::process_cpu_time();
    Node* same = root()->make_child<Node>("Same");
    Node* distinct = root()->make_child<Node>("Distinct");
    for (int i = 0; i < kChildren; ++i) {
        same->make_child<Node>("Shot");
        distinct->make_child<Node>("p" + std::to_string(i));
    }
    // Index -1 is the last child. The first is plain "Shot" and the second "Shot2", so the number
    // equals the count of children.
    EXPECT_EQ(same->child(-1)->name(), "Shot" + std::to_string(kChildren));
    EXPECT_EQ(distinct->child(-1)->name(), "p" + std::to_string(kChildren - 1));
    EXPECT_EQ(distinct->get_node("p77777"), distinct->child(77777));
    // "Shot500" is the 500th child, which is index 499. The "p" names start at 0, so there the
    // number and the index agree.
    EXPECT_EQ(same->find_child("Shot500", false), same->child(499));
    // Freeing from the back keeps the remaining indexes valid, since no child has to move down.
    for (int i = kChildren - 1; i >= 0; --i)
        distinct->child(i)->free_now();
    EXPECT_EQ(distinct->child_count(), 0);
    EXPECT_EQ(distinct->make_child<Node>("p5")->name(), "p5") << "a freed name is free again";
    // One budget covers adding, looking up and freeing together, so a slow path in one of them is
    // enough to fail.
    EXPECT_LT(test::process_cpu_time() - start, test::kLinearTimeBudget);
}

TEST_F(TreeTest, PathsUniqueNamesAndOwnerScenes) {
    // A scene built elsewhere and instanced: its root owns its nodes.
    auto scene = std::make_unique<Node>("Zombie");
    Node* body = scene->make_child<Node>("Body");
    Node* correct = body->make_child<Node>("BodyCorrect");
    Node* marker = correct->make_child<Node>("Marker2DBullet");
    // An owner has to be an ancestor, so this can be done only after the nodes are attached below
    // the scene's root.
    for (Node* n : {body, correct, marker})
        n->set_owner(scene.get());
    marker->set_unique_name_in_owner(true);
    // Only ownership moves here; the nodes stay where they are in memory, so the pointers taken
    // above remain good.
    Node* zombie = root()->add_child(std::move(scene));

    struct Case {
        Node* from;
        const char* path;
        Node* expected;
    };
    // A path is resolved from the node it is asked on: "../.." from the marker goes to BodyCorrect
    // and then Body. A leading "/root" starts at the top of the tree instead, and "%" looks among
    // the names marked unique in the owner's scene. A failed lookup gives null.
    const Case cases[] = {
        {zombie, "Body/BodyCorrect/Marker2DBullet", marker},
        {zombie, "%Marker2DBullet", marker},
        {body, "%Marker2DBullet", marker},  // any node of the scene finds its unique names
        {marker, "../..", body},
        {marker, "/root/Zombie/Body", body},
        {zombie, "Body/Missing", nullptr},
        {zombie, "%Body", nullptr},  // not marked unique
        {zombie, "", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.from->get_node(c.path), c.expected) << c.path;
    EXPECT_EQ(marker->get_path(), "/root/Zombie/Body/BodyCorrect/Marker2DBullet");

    // Taken out of the scene, a node no longer answers to the scene's unique names.
    auto taken = correct->remove_child(marker);
    // The removed node is held in a local, so it is still alive to be asked for its owner.
    EXPECT_EQ(taken->owner(), nullptr);
    EXPECT_EQ(zombie->get_node("%Marker2DBullet"), nullptr);
}

TEST_F(TreeTest, SetOwnerRefusesNonAncestor) {
    test::LogCapture log;
    Node* a = root()->make_child<Node>("A");
    Node* b = root()->make_child<Node>("B");
    // B is a sibling of A, not an ancestor. The call leaves the owner null and logs one error.
    a->set_owner(b);
    EXPECT_EQ(a->owner(), nullptr);
    EXPECT_EQ(log.error_count(), 1);
}

TEST_F(TreeTest, AddChildRefusesCyclesAndSecondParents) {
    test::LogCapture log;
    Node* a = root()->make_child<Node>("A");
    Node* b = a->make_child<Node>("B");
    // A node cannot be its own parent, and moving A under its child B would close a loop cut off
    // from the root. Both must be refused before anything is detached, since the parents below are
    // unchanged.
    b->reparent(b);
    a->reparent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(a->parent(), root());
    EXPECT_EQ(log.error_count(), 2);
}

TEST_F(TreeTest, QueueFreeDuringIterationFreesAtStepEnd) {
    Probe* first = root()->make_child<Probe>("First", &events);
    Probe* second = root()->make_child<Probe>("Second", &events);
    Probe* third = root()->make_child<Probe>("Third", &events);
    for (Probe* p : {first, second, third})
        p->set_physics_process(true);
    // Weak references turn false once their node is freed, so the test can ask about the nodes
    // without touching freed memory.
    WeakRef<Node> second_ref = second, third_ref = third;
    // The first hook queues both others and frees nothing yet: both still run this step.
    first->on_physics = [&] {
        second->queue_free();
        third->queue_free();
        third->queue_free();  // twice is harmless
    };
    events.clear();
    driver.step_physics();
    // Both queued nodes still run their hook, and the exits come only after the last one.
    // "exit:Third" appears once although the node was queued twice.
    EXPECT_EQ(events, (Log{"physics:First", "physics:Second", "physics:Third", "exit:Second", "exit:Third"}));
    EXPECT_FALSE(second_ref);
    EXPECT_FALSE(third_ref);

    events.clear();
    // The callback holds plain pointers to the two nodes that are now freed, so it must be gone
    // before the next step runs it again.
    first->on_physics = nullptr;
    driver.step_physics();
    EXPECT_EQ(events, (Log{"physics:First"}));
}

TEST_F(TreeTest, FreeNowDuringIterationSkipsTheFreedNode) {
    Probe* first = root()->make_child<Probe>("First", &events);
    Probe* second = root()->make_child<Probe>("Second", &events);
    first->set_physics_process(true);
    second->set_physics_process(true);
    // Unlike queue_free, this takes effect at once, in the middle of the step and before the
    // second node's turn.
    first->on_physics = [&] { second->free_now(); };
    events.clear();
    driver.step_physics();
    // The exit is logged straight after the first hook, and no "physics:Second" follows: the step
    // must not call a node that was freed before its turn.
    EXPECT_EQ(events, (Log{"physics:First", "exit:Second"}));
}

TEST_F(TreeTest, CallDeferredRunsAtStepEndAndSkipsFreedNodes) {
    Node* keep = root()->make_child<Node>("Keep");
    Node* gone = root()->make_child<Node>("Gone");
    keep->call_deferred([&] { events.push_back("keep"); });
    gone->call_deferred([&] { events.push_back("gone"); });
    // A deferred call made from inside a deferred call still runs at the end of the same step, so
    // a single step yields both "keep" and "chained".
    keep->call_deferred([&] { keep->call_deferred([&] { events.push_back("chained"); }); });
    // The callback was queued before its node was freed. It belongs to the node and is dropped
    // with it.
    gone->free_now();
    // Deferring alone runs nothing, and neither does freeing the node.
    EXPECT_TRUE(events.empty());
    driver.step_physics();
    EXPECT_EQ(events, (Log{"keep", "chained"}));
}

TEST_F(TreeTest, GroupsAndCallGroup) {
    Node* a = root()->make_child<Node>("A");
    Node* b = root()->make_child<Node>("B");
    Node* c = root()->make_child<Node>("C");
    for (Node* n : {a, b, c})
        n->add_to_group("zombie");
    int hits = 0;
    // The method captures locals of this test by reference, so it may be called only while the
    // test is running.
    a->register_method("hit", [&](const VariantList& args) {
        hits += int(args.at(0).to_int());
        b->free_now();  // a member freed by an earlier call is skipped
        return Variant();
    });
    b->register_method("hit", [&](const VariantList&) {
        // Records the failure without leaving the function, so the method can still return the
        // Variant its signature asks for.
        ADD_FAILURE() << "freed member called";
        return Variant();
    });
    EXPECT_EQ(tree.get_nodes_in_group("zombie"), (std::vector<Node*>{a, b, c}));
    // The result counts the members whose method ran. A is called, B is freed during that call and
    // C lacks the method, so it is 1 and not 3.
    EXPECT_EQ(tree.call_group("zombie", "hit", {Variant(5)}), 1);  // c has no such method
    EXPECT_EQ(hits, 5);
    // The freed member has also left the group, while C stays in it even though it could not
    // answer the call.
    EXPECT_EQ(tree.get_nodes_in_group("zombie"), (std::vector<Node*>{a, c}));
    a->remove_from_group("zombie");
    EXPECT_EQ(tree.get_first_node_in_group("zombie"), c);

    // Groups follow the node out of the tree and back in.
    auto held = root()->remove_child(c);
    // C was the last member left, and a group with no member inside the tree no longer exists for
    // the tree.
    EXPECT_FALSE(tree.has_group("zombie"));
    root()->add_child(std::move(held));
    EXPECT_TRUE(tree.has_group("zombie"));
}

TEST_F(TreeTest, CallByNameReportsUnknownMethod) {
    test::LogCapture log;
    Node* n = root()->make_child<Node>("N");
    n->register_method("twice", [](const VariantList& a) { return Variant(a.at(0).to_int() * 2); });
    EXPECT_EQ(n->call("twice", {Variant(21)}).to_int(), 42);
    // An unknown method is no hard failure: the call returns a null Variant and logs the name that
    // was asked for.
    EXPECT_TRUE(n->call("missing").is_null());
    EXPECT_TRUE(log.contains("no method \"missing\""));
}

TEST_F(TreeTest, ProcessModesInheritDownTheTree) {
    struct Case {
        ProcessMode parent;
        ProcessMode child;
        bool runs_unpaused;
        bool runs_paused;
    };
    // Inherit takes the parent's answer; with no other mode set above, a node runs only while the
    // tree is not paused. The last two rows show that a mode set on the child wins over the
    // parent's, so an Always child runs even below a Disabled parent.
    const Case cases[] = {
        {ProcessMode::Inherit, ProcessMode::Inherit, true, false},
        {ProcessMode::Always, ProcessMode::Inherit, true, true},
        {ProcessMode::WhenPaused, ProcessMode::Inherit, false, true},
        {ProcessMode::Disabled, ProcessMode::Inherit, false, false},
        {ProcessMode::Always, ProcessMode::Pausable, true, false},
        {ProcessMode::Disabled, ProcessMode::Always, true, true},
    };
    for (const auto& c : cases) {
        Node* parent = root()->make_child<Node>("P");
        Node* child = parent->make_child<Node>("C");
        child->set_process_mode(c.child);
        parent->set_process_mode(c.parent);  // set after the child: the change must reach it
        // The previous case left the tree paused, so the state is set anew each time.
        tree.set_paused(false);
        EXPECT_EQ(child->can_process(), c.runs_unpaused) << int(c.parent) << "/" << int(c.child);
        tree.set_paused(true);
        EXPECT_EQ(child->can_process(), c.runs_paused) << int(c.parent) << "/" << int(c.child);
        // Frees the child as well, so each case starts without the nodes of the one before.
        parent->free_now();
    }
}

TEST_F(TreeTest, PausedTreeRunsOnlyNodesThatRunWhenPaused) {
    Probe* pausable = root()->make_child<Probe>("Pausable", &events);
    Probe* always = root()->make_child<Probe>("Always", &events);
    always->set_process_mode(ProcessMode::Always);
    pausable->set_physics_process(true);
    always->set_physics_process(true);
    tree.set_paused(true);
    // Drops the enter and ready entries that adding the two probes produced.
    events.clear();
    driver.step_physics();
    EXPECT_EQ(events, (Log{"physics:Always"}));
}

// A hook may pause or resume the tree, or change a later node's mode or parent, in the middle of a
// step: each node's hook asks the mode and the pause state as they stand when the step reaches it. A
// node that rejoins the step's list (a new parent) waits for the next step.
TEST_F(TreeTest, HooksHeedModeAndPauseChangesMadeEarlierInTheSameStep) {
    struct Case {
        const char* name;
        bool start_paused;
        // What the first hook does to the tree, the node after it ("Later") and a Disabled node.
        std::function<void(SceneTree&, Probe& later, Node& disabled)> change;
        Log this_step;  // hooks run in the step the change is made in
        Log next_step;
    };
    // Nodes are reached in the order First, Later, WhenPaused, Child. In the first case First
    // pauses the tree, so Later is skipped although it could have run when the step began, and
    // WhenPaused runs although it could not have. Leaving a pause gives the opposite result.
    const Case cases[] = {
        {"a pause taken",
         false,
         [](SceneTree& t, Probe&, Node&) { t.set_paused(true); },
         {"physics:First", "physics:WhenPaused"},
         {"physics:First", "physics:WhenPaused"}},
        {"a pause left",
         true,
         [](SceneTree& t, Probe&, Node&) { t.set_paused(false); },
         {"physics:First", "physics:Later"},
         {"physics:First", "physics:Later"}},
        {"the later node disabled",
         false,
         [](SceneTree&, Probe& later, Node&) { later.set_process_mode(ProcessMode::Disabled); },
         {"physics:First"},
         {"physics:First"}},
        {"the later node set to run when paused",
         true,
         [](SceneTree&, Probe& later, Node&) { later.set_process_mode(ProcessMode::WhenPaused); },
         {"physics:First", "physics:Later", "physics:WhenPaused"},
         {"physics:First", "physics:Later", "physics:WhenPaused"}},
        {"the later node moved under a disabled parent",
         false,
         [](SceneTree&, Probe& later, Node& disabled) { later.reparent(&disabled, false); },
         {"physics:First", "exit:Later", "enter:Later"},
         {"physics:First"}},
        {"the disabled parent set to inherit",
         false,
         [](SceneTree&, Probe&, Node& disabled) { disabled.set_process_mode(ProcessMode::Inherit); },
         {"physics:First", "physics:Later", "physics:Child"},
         {"physics:First", "physics:Later", "physics:Child"}},
        {"the later node moved under a parent that then runs",
         false,
         [](SceneTree&, Probe& later, Node& disabled) {
             // Moving Later takes it out of the step's list and puts it back at the end. It
             // therefore misses this step even though its new parent runs by then, and in the next
             // step it comes after Child.
             later.reparent(&disabled, false);
             disabled.set_process_mode(ProcessMode::Inherit);
         },
         {"physics:First", "exit:Later", "enter:Later", "physics:Child"},
         {"physics:First", "physics:Child", "physics:Later"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Probe* first = root()->make_child<Probe>("First", &events);
        // First has to run in paused and unpaused cases alike, because its hook is what makes the
        // change.
        first->set_process_mode(ProcessMode::Always);
        Probe* later = root()->make_child<Probe>("Later", &events);
        Probe* when_paused = root()->make_child<Probe>("WhenPaused", &events);
        when_paused->set_process_mode(ProcessMode::WhenPaused);
        Node* disabled = root()->make_child<Node>("Disabled");
        disabled->set_process_mode(ProcessMode::Disabled);
        Probe* child = disabled->make_child<Probe>("Child", &events);
        // Physics is switched on in tree order, with Child last. Disabled is a plain Node with no
        // hook to record.
        for (Probe* p : {first, later, when_paused, child})
            p->set_physics_process(true);
        tree.set_paused(c.start_paused);
        bool changed = false;
        // The callback captures locals of this loop pass by reference. That holds because First is
        // freed before the pass ends.
        first->on_physics = [&] {
            // exchange returns the old value and sets the flag, so the change is made in the first
            // step only. The second step then shows the lasting result.
            if (!std::exchange(changed, true))
                c.change(tree, *later, *disabled);
        };
        events.clear();
        driver.step_physics();
        EXPECT_EQ(events, c.this_step);
        events.clear();
        driver.step_physics();
        EXPECT_EQ(events, c.next_step);
        // Later may have gone under the disabled node, and with it.
        if (later->parent() == root())
            later->free_now();
        // The casts give the list one element type, which a braced list in a range-for needs.
        // Freeing Disabled takes Child with it.
        for (Node* n : {static_cast<Node*>(first), static_cast<Node*>(when_paused), disabled})
            n->free_now();
        // Two cases start paused, so the tree is set back before the next nodes are made.
        tree.set_paused(false);
    }
}

TEST_F(TreeTest, ReparentKeepsGlobalTransform) {
    auto* a = root()->make_child<Node2D>("A");
    // The two parents differ in position, rotation and scale, so a local transform carried over
    // unchanged would put the child somewhere else under B.
    a->set_position({100, 50});
    a->set_rotation(0.5);
    auto* b = root()->make_child<Node2D>("B");
    b->set_position({-30, 10});
    b->set_scale({2, 2});
    auto* child = a->make_child<Node2D>("Child");
    child->set_position({10, 0});
    const Transform2D before = child->get_global_transform();

    // By default the global transform is kept and the local one worked out again: the child stays
    // near (108.78, 54.79), which under B is about (69.39, 22.40).
    child->reparent(b);
    EXPECT_EQ(child->parent(), b);
    EXPECT_TRUE(child->get_global_transform().is_equal_approx(before));

    // With false the local transform is kept instead, so the child still has the position it was
    // given under B and its place on screen changes.
    child->reparent(a, false);
    EXPECT_TRUE(child->position().is_equal_approx(b->to_local(before.origin)));
}

TEST_F(TreeTest, GlobalTransformFollowsAncestorChanges) {
    auto* a = root()->make_child<Node2D>("A");
    auto* mid = a->make_child<Node2D>("Mid");
    auto* leaf = mid->make_child<Node2D>("Leaf");
    leaf->set_position({1, 0});
    // Reading first makes the tree work out the global once. The changes below must then replace
    // that result, not just be seen by a first read.
    EXPECT_TRUE(leaf->global_position().is_equal_approx({1, 0}));
    a->set_position({10, 0});
    mid->set_scale({3, 3});
    // The leaf's 1 is scaled by 3 in Mid and moved by 10 in A: 10 + 3 * 1 = 13.
    EXPECT_TRUE(leaf->global_position().is_equal_approx({13, 0}));
    leaf->set_global_position({19, 6});
    // Setting a global position is turned back through the ancestors: (19 - 10) / 3 = 3 and 6 / 3
    // = 2.
    EXPECT_TRUE(leaf->position().is_equal_approx({3, 2}));
}

// Globals are worked out when read, so the order of reads must not matter: a parent read (and so
// brought up to date) before its children still passes an ancestor's change down to each of them.
TEST_F(TreeTest, GlobalTransformsFollowEveryChangeWhateverOrderTheyAreReadIn) {
    auto* a = root()->make_child<Node2D>("A");
    auto* mid = a->make_child<Node2D>("Mid");
    auto* first = mid->make_child<Node2D>("First");
    auto* second = mid->make_child<Node2D>("Second");
    first->set_position({1, 0});
    second->set_position({0, 1});
    EXPECT_TRUE(first->global_position().is_equal_approx({1, 0}));

    a->set_position({10, 0});
    // This read brings Mid up to date while its children are still stale. If a child judged its
    // own state by whether its parent needs work, it would now miss A's move.
    EXPECT_TRUE(mid->global_position().is_equal_approx({10, 0}));
    EXPECT_TRUE(second->global_position().is_equal_approx({10, 1}));
    EXPECT_TRUE(first->global_position().is_equal_approx({11, 0}));

    // A change to one child must show in that child and leave its sibling's global as it was.
    second->set_position({0, 2});
    EXPECT_TRUE(first->global_position().is_equal_approx({11, 0}));
    EXPECT_TRUE(second->global_position().is_equal_approx({10, 2}));

    // Moved under a plain node, the chain ends there: the global is the local one.
    auto* plain = root()->make_child<Node>("Plain");
    first->reparent(plain, false);
    // A plain Node has no transform, so A's offset of 10 no longer counts and the local (1, 0) is
    // the global one.
    EXPECT_TRUE(first->global_position().is_equal_approx({1, 0}));
    first->reparent(second, false);
    // Second is at (10, 2), and the kept local position (1, 0) is added to it.
    EXPECT_TRUE(first->global_position().is_equal_approx({11, 2}));
}

// A new rotation or scale leaves the local transform to be built when read; every setter after it,
// and a whole transform set over it, must still show.
TEST_F(TreeTest, ALocalTransformBuiltWhenReadTakesEverySetterBeforeIt) {
    auto* parent = root()->make_child<Node2D>("Parent");
    auto* child = parent->make_child<Node2D>("Child");
    child->set_position({1, 0});
    parent->set_rotation(std::numbers::pi / 2);
    parent->set_scale({2, 2});
    parent->set_position({10, 0});
    // Scale applies first, then rotation, then position: (1, 0) becomes (2, 0), a quarter turn
    // makes it (0, 2), and the offset gives (10, 2). The order in which the setters were called
    // does not matter.
    EXPECT_TRUE(child->global_position().is_equal_approx({10, 2}));
    EXPECT_TRUE(parent->get_transform().is_equal_approx(
        Transform2D::from_parts({10, 0}, std::numbers::pi / 2, {2, 2})));

    // The axes (1, 0) and (1, 1) are not at right angles, so rotation and scale alone cannot
    // express this transform. Rebuilding it from those parts would lose the skew.
    const Transform2D skewed{Vector2{1, 0}, Vector2{1, 1}, Vector2{5, 5}};
    // Leaves a rebuild pending on purpose; the whole transform set next must win over it.
    parent->set_rotation(1.0);
    parent->set_transform(skewed);
    EXPECT_TRUE(parent->get_transform().is_equal_approx(skewed));
    // The child's (1, 0) follows the first axis, so it lands at (5, 5) + (1, 0).
    EXPECT_TRUE(child->global_position().is_equal_approx({6, 5}));

    // Only the origin changes. The axes set above have to survive, which puts the child at (1, 0).
    parent->set_position({0, 0});
    EXPECT_TRUE(child->global_position().is_equal_approx({1, 0}));
    // A new scale does rebuild the axes from parts, so the expected value uses the rotation the
    // parent reports and carries no skew.
    parent->set_scale({1, 3});
    EXPECT_TRUE(child->global_position().is_equal_approx(
        Transform2D::from_parts({0, 0}, parent->rotation(), {1, 3}).xform({1, 0})));
}

// Placement records are reused once their item is freed: the next item made starts from a fresh one,
// neither placed where the freed item was nor hanging from its parent.
TEST_F(TreeTest, AnItemMadeAfterOneIsFreedStartsUnplaced) {
    auto* parent = root()->make_child<Node2D>("Parent");
    parent->set_position({50, 5});
    auto* gone = parent->make_child<Node2D>("Gone");
    gone->set_position({7, 8});
    gone->set_rotation(1.0);
    gone->set_scale({2, 3});
    // Besides checking 50 + 7 and 5 + 8, this read fills in the global transform, so the record
    // holds a worked-out result when its node is freed.
    EXPECT_TRUE(gone->global_position().is_equal_approx({57, 13}));
    gone->free_now();

    // Made directly under the root, not under Parent, so a link left over from the freed node
    // would show as an offset of (50, 5).
    auto* fresh = root()->make_child<Node2D>("Fresh");
    EXPECT_EQ(fresh->position(), Vector2{});
    EXPECT_EQ(fresh->rotation(), 0.0);
    EXPECT_EQ(fresh->scale(), (Vector2{1, 1}));
    EXPECT_EQ(fresh->global_position(), Vector2{});
    // A change after the first read checks the link to the parent once more: a stale one would
    // give (51, 7) here.
    fresh->set_position({1, 2});
    EXPECT_EQ(fresh->global_position(), (Vector2{1, 2}));
}

}  // namespace
}  // namespace lk
