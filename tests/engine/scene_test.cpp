/*
 * Drives a scene tree one physics step at a time and checks when the current screen is replaced,
 * kept or freed; a separate test sets node properties by name. A change is only a request until
 * the step runs, so the scene tests ask, step, then look. Most screens come from factories that
 * SetUp() registers by path.
 */
#include <gtest/gtest.h>

#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

using test::TreeTest;

class SceneTest : public TreeTest {
  protected:
    void SetUp() override {
        SceneLibrary::singleton().register_scene("scenes/test/a",
                                                 [] { return std::make_unique<Node>("ScreenA"); });
        SceneLibrary::singleton().register_scene("scenes/test/b", [] {
            auto root = std::make_unique<Node2D>("ScreenB");
            // The child gives this screen more than one node; the child count of 1 checked later
            // is that of the tree's root, not of the screen.
            root->make_child<Node>("Child")->set_owner(root.get());
            return root;
        });
    }
};

TEST_F(SceneTest, ChangeSceneAtFrameEndFreesTheOldScreenWhole) {
    tree.change_scene("scenes/test/a");
    EXPECT_EQ(tree.current_scene(), nullptr);
    driver.step_physics();
    ASSERT_NE(tree.current_scene(), nullptr);
    // A weak reference, since the node is destroyed by the next change and a plain pointer could
    // not tell.
    WeakRef<Node> a = tree.current_scene();
    EXPECT_EQ(a->name(), "ScreenA");

    tree.change_scene("scenes/test/b");
    driver.step_physics();
    EXPECT_FALSE(a);
    EXPECT_EQ(tree.current_scene()->name(), "ScreenB");
    EXPECT_EQ(root()->child_count(), 1);

    WeakRef<Node> b = tree.current_scene();
    // Reloading builds a new node from the same path: the old one is gone though name and path
    // stay equal.
    tree.reload_current_scene();
    driver.step_physics();
    EXPECT_FALSE(b);
    EXPECT_EQ(tree.current_scene()->name(), "ScreenB");
    EXPECT_EQ(tree.current_scene_path(), "scenes/test/b");
}

TEST_F(SceneTest, UnknownPathKeepsTheCurrentScreen) {
    test::LogCapture log;
    tree.change_scene("scenes/test/a");
    driver.step_physics();
    Node* a = tree.current_scene();
    tree.change_scene("scenes/test/missing");
    driver.step_physics();
    EXPECT_EQ(tree.current_scene(), a);
    EXPECT_TRUE(log.contains("scenes/test/missing"));
}

// A screen asked for in the frame the program quits in (a battle's end opening the next screen) would
// never show: it is not made, whichever came first, and the running screen stays until the end.
TEST_F(SceneTest, AChangeWaitingWhenTheTreeQuitsIsNotMade) {
    int made = 0;
    SceneLibrary::singleton().register_scene("scenes/test/counted", [&made] {
        ++made;
        return std::make_unique<Node>("Counted");
    });
    tree.change_scene("scenes/test/a");
    driver.step_physics();
    Node* a = tree.current_scene();
    // One request comes before quit() and one after it, the first by path and the second by node;
    // neither may bring a screen in.
    tree.change_scene("scenes/test/counted");
    tree.quit();
    tree.change_scene_to(std::make_unique<Node>("Handed"));
    driver.step_physics();
    EXPECT_EQ(made, 0);
    EXPECT_EQ(tree.current_scene(), a);
    EXPECT_EQ(root()->child_count(), 1);
}

TEST(Properties, ByNameWithTypeChecks) {
    Node2D n("N");
    struct Case {
        const char* name;
        Variant value;
        bool accepted;
    };
    // Rows run in order on one node, so the checks below see the last accepted value: rotation
    // goes from 1.5 to 2, an integer being taken for a number, while position keeps (3, 4) after 5
    // is refused.
    const Case cases[] = {
        {"position", Vector2{3, 4}, true},
        {"position", 5, false},
        {"rotation", 1.5, true},
        {"rotation", 2, true},
        {"visible", false, true},
        {"visible", "no", false},
        {"modulate", Color(2, 2, 2), true},
        {"z_index", 3, true},
        {"unknown", 1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(n.set_property(c.name, c.value), c.accepted) << c.name;
    EXPECT_EQ(n.position(), (Vector2{3, 4}));
    EXPECT_EQ(n.rotation(), 2.0);
    EXPECT_FALSE(n.visible());
    EXPECT_EQ(n.z_index(), 3);
    EXPECT_EQ(n.get_property("modulate"), Variant(Color(2, 2, 2)));
    EXPECT_TRUE(n.get_property("unknown").is_null());
}

}  // namespace
}  // namespace lk
