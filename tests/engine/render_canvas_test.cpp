/*
 * Builds small node trees, draws them through Canvas into a NullRenderer that records calls
 * instead of painting, and checks the order, bounds, colour and clip of those calls. A marker's
 * red channel carries its id from the tree to the recorded call, so results are looked up by id,
 * and a test whose material changes red goes by call index instead. The letterbox arithmetic is
 * also checked on its own, without a tree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/letterbox.h"
#include "engine/render/null_renderer.h"
#include "engine/render/polygon_2d.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk {
namespace {

// Each marker is a 10 x 10 square whose colour names it in the recorded calls.
class CanvasTest : public test::TreeTest {
  protected:
    Node* screen() {
        if (!screen_)
            screen_ = root()->make_child<Node>("Screen");
        return screen_;
    }

    // Red is the id, so a test that tints a marker keeps the red factor at 1.
    Polygon2D* marker(Node* parent, float id, Vector2 position = {}) {
        auto* p = parent->make_child<Polygon2D>("M" + std::to_string(int(id * 100)));
        p->set_polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
        p->set_color({id, 1.0f, 1.0f, 1.0f});
        p->set_position(position);
        return p;
    }

    // Tests that draw twice count on the second draw replacing the recorded calls, as call_of
    // returns the first match.
    void draw() { canvas.draw(tree, out); }

    // Marker ids in draw order.
    std::vector<int> order() const {
        std::vector<int> ids;
        for (const auto& c : out.calls())
            ids.push_back(int(std::lround(c.color.r * 100)));
        return ids;
    }

    const NullRenderer::Call& call_of(float id) const {
        for (const auto& c : out.calls()) {
            if (std::lround(c.color.r * 100) == std::lround(id * 100))
                return c;
        }
        // ADD_FAILURE records the miss and carries on, so a reference must still be returned; the
        // static outlives the call.
        static const NullRenderer::Call none{};
        ADD_FAILURE() << "marker " << id << " was not drawn";
        return none;
    }

    Canvas canvas;
    // As large as the canvas, so the letterbox scale is 1 and bounds read as canvas units.
    NullRenderer out{800, 600};
    Node* screen_ = nullptr;
};

// z sorts only inside one layer. Layer -1 comes first (20), then the world by z (42, 50, 43, 40,
// 41), then the CanvasLayer numbered 0 (30), then layer 2 (10). Marker 30 has z -50 and still
// follows the whole world, since its layer stays separate from it.
TEST_F(CanvasTest, SortsByLayerThenZThenTreeOrder) {
    auto* ui = screen()->make_child<CanvasLayer>("Ui");
    ui->set_layer(2);
    auto* back = screen()->make_child<CanvasLayer>("Back");
    back->set_layer(-1);
    auto* same = screen()->make_child<CanvasLayer>("Same");
    same->set_layer(0);

    marker(ui, 0.10f)->set_z_index(-100);
    marker(back, 0.20f)->set_z_index(100);
    marker(same, 0.30f)->set_z_index(-50);
    auto* parent = marker(screen(), 0.40f);
    parent->set_z_index(2);
    marker(parent, 0.41f);                   // relative: z 2, after its parent
    marker(parent, 0.42f)->set_z_index(-3);  // relative: z -1
    auto* absolute = marker(parent, 0.43f);  // absolute: z 1
    absolute->set_z_index(1);
    absolute->set_z_as_relative(false);
    marker(screen(), 0.50f);  // z 0

    draw();
    EXPECT_EQ(order(), (std::vector<int>{20, 42, 50, 43, 40, 41, 30, 10}));
}

TEST_F(CanvasTest, HiddenItemsAndLayersHideTheirSubtrees) {
    auto* hidden = marker(screen(), 0.10f);
    marker(hidden, 0.11f);
    hidden->hide();
    auto* layer = screen()->make_child<CanvasLayer>();
    marker(layer, 0.20f);
    layer->hide();
    marker(screen(), 0.30f);

    draw();
    EXPECT_EQ(order(), (std::vector<int>{30}));
}

// An item's colour is multiplied by its self_modulate and by the modulate of the chain above: for
// 20, blue is 1 x 0.5 x 0.5 = 0.25. Positions add up, so 30 lands at x 100 + 10 + 10 and y 50 + 10
// + 10.
TEST_F(CanvasTest, ColoursTransformsAndZFollowTheChainOfCanvasItems) {
    auto* parent = marker(screen(), 0.10f, {100, 50});
    parent->set_modulate({1.0f, 0.5f, 0.5f, 0.5f});
    parent->set_z_index(3);
    auto* child = marker(parent, 0.20f, {10, 10});
    child->set_self_modulate({1.0f, 1.0f, 0.5f, 1.0f});
    marker(child, 0.30f, {10, 10});
    auto* gap = parent->make_child<Node>("Gap");
    marker(gap, 0.40f, {5, 5});

    draw();
    EXPECT_EQ(call_of(0.20f).color, (Color{0.2f, 0.5f, 0.25f, 0.5f}));
    EXPECT_EQ(call_of(0.30f).color, (Color{0.3f, 0.5f, 0.5f, 0.5f}));  // self_modulate stays with its item
    EXPECT_EQ(call_of(0.30f).bounds, (Rect2{120, 70, 10, 10}));
    // A plain node in between starts the chain again: no colour, place or z from above it.
    EXPECT_EQ(call_of(0.40f).bounds, (Rect2{5, 5, 10, 10}));
    EXPECT_EQ(call_of(0.40f).color, (Color{0.4f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(order().front(), 40);  // z 0 before the parent's z 3
}

// Grey overwrites the id in red, so calls are read by index, here in tree order. Marker 30 gets
// the material through marker 20, which has none of its own.
TEST_F(CanvasTest, ImitationMaterialGoesToChildrenThatUseTheParentsMaterial) {
    auto* body = marker(screen(), 0.10f);
    body->set_material(CanvasMaterial::make_imitation());
    auto* sharing = marker(body, 0.20f);
    sharing->set_use_parent_material(true);
    auto* deeper = marker(sharing, 0.30f);
    deeper->set_use_parent_material(true);
    marker(body, 0.40f);  // keeps its own (none)

    draw();
    ASSERT_EQ(out.calls().size(), 4u);
    auto is_grey = [](Color c) { return c.r == c.g && c.g == c.b; };
    EXPECT_TRUE(is_grey(out.calls()[0].color));
    EXPECT_TRUE(is_grey(out.calls()[1].color));
    EXPECT_TRUE(is_grey(out.calls()[2].color));
    EXPECT_FALSE(is_grey(out.calls()[3].color));
    // Marker 10 is (0.1, 1, 1): 0.0299 + 0.587 + 0.114 = 0.7309.
    EXPECT_FLOAT_EQ(out.calls()[0].color.r, 0.299f * 0.1f + 0.587f + 0.114f);
}

// The cut is a height on the canvas, not within the item: at y 300 with a cut of 305, five of the
// marker's ten rows stay.
TEST_F(CanvasTest, MaskCutsItsItemAndTheChildrenSharingIt) {
    auto* body = marker(screen(), 0.10f, {0, 300});
    body->set_material(CanvasMaterial::make_mask(305.0));
    marker(body, 0.20f)->set_use_parent_material(true);
    marker(body, 0.30f);

    draw();
    EXPECT_EQ(call_of(0.10f).clip, (Rect2i{0, 0, 800, 305}));
    EXPECT_EQ(call_of(0.20f).clip, (Rect2i{0, 0, 800, 305}));
    EXPECT_EQ(call_of(0.30f).clip, (Rect2i{0, 0, 800, 600}));

    // A parameter set by name moves the cut; a copy leaves the original alone.
    Ref<CanvasMaterial> copy = body->material()->duplicate();
    EXPECT_TRUE(copy->set_shader_parameter("cutoff_y", 100));
    EXPECT_EQ(*body->material()->cutoff_y(), 305.0);
    // Marker 20 follows without being touched, as it shares whatever its parent holds. Both lie
    // wholly below the new cut, yet the call is still recorded.
    body->set_material(copy);
    draw();
    EXPECT_EQ(call_of(0.20f).clip.h, 100);
}

// An unknown name and a text given for a number each log one error and leave the cut at 10.
TEST_F(CanvasTest, UnknownMaterialParameterIsRefused) {
    Ref<CanvasMaterial> m = CanvasMaterial::make_mask(10);
    test::LogCapture log;
    EXPECT_FALSE(m->set_shader_parameter("cut", 5));
    EXPECT_FALSE(m->set_shader_parameter("cutoff_y", "low"));
    EXPECT_EQ(log.error_count(), 2);
    EXPECT_EQ(*m->cutoff_y(), 10.0);
}

// The camera's position plus offset is the top left corner of the view, here (-150, 10), so world
// (0, 0) shows at (150, -10). Zoom scales about that corner: (0 + 150) x 2 = 300 and (0 - 10) x 2
// = -20.
TEST_F(CanvasTest, CameraMovesTheWorldButNotLayers) {
    auto* cam = screen()->make_child<Camera2D>();
    cam->set_position({-150, 0});
    cam->set_offset({0, 10});
    marker(screen(), 0.10f, {0, 0});
    auto* layer = screen()->make_child<CanvasLayer>();
    layer->set_offset({5, 5});
    marker(layer, 0.20f, {0, 0});

    draw();
    EXPECT_EQ(call_of(0.10f).bounds, (Rect2{150, -10, 10, 10}));
    EXPECT_EQ(call_of(0.20f).bounds, (Rect2{5, 5, 10, 10}));

    cam->set_zoom({2, 2});
    draw();
    EXPECT_EQ(call_of(0.10f).bounds, (Rect2{300, -20, 20, 20}));
    const Vector2 world{40, 25};
    EXPECT_TRUE(
        Camera2D::screen_to_world(tree, Camera2D::world_to_screen(tree, world)).is_equal_approx(world));
}

TEST_F(CanvasTest, ALayerThatFollowsTheViewportPansWithTheWorldButSortsByItsNumber) {
    auto* cam = screen()->make_child<Camera2D>();
    cam->set_position({-150, 0});
    auto* ui = screen()->make_child<CanvasLayer>("Ui");
    ui->set_layer(-1);
    marker(ui, 0.10f, {0, 0});
    auto* ground = screen()->make_child<CanvasLayer>("Ground");
    ground->set_layer(-2);
    ground->set_follow_viewport(true);
    ground->set_offset({0, 5});
    auto* grass = marker(ground, 0.20f, {0, 0});
    marker(screen(), 0.30f, {0, 0});

    draw();
    EXPECT_EQ(order(), (std::vector<int>{20, 10, 30})) << "ground, then the interface, then the world";
    EXPECT_EQ(call_of(0.20f).bounds, (Rect2{150, 5, 10, 10})) << "placed by the camera, then its offset";
    EXPECT_EQ(call_of(0.10f).bounds, (Rect2{0, 0, 10, 10}));
    EXPECT_TRUE(grass->get_screen_transform().origin.is_equal_approx({150, 5}));
    // The item's global frame ends at its layer, so the layer's offset of 5 comes off after the
    // camera is undone.
    EXPECT_TRUE(grass->get_global_mouse_position().is_equal_approx(
        Camera2D::screen_to_world(tree, Input::singleton().get_mouse_position()) - Vector2{0, 5}));
}

// Disabling the chosen camera falls back to the enabled one. Once that is freed only the disabled
// b is left, so no camera is current and world and screen coordinates agree.
TEST_F(CanvasTest, CurrentCameraIsTheFirstEnabledUnlessAnotherIsMadeCurrent) {
    auto* a = screen()->make_child<Camera2D>("A");
    auto* b = screen()->make_child<Camera2D>("B");
    EXPECT_TRUE(a->is_current());
    b->make_current();
    EXPECT_TRUE(b->is_current());
    b->set_enabled(false);
    EXPECT_TRUE(a->is_current());
    a->free_now();
    EXPECT_EQ(Camera2D::current_for(tree), nullptr);
    EXPECT_TRUE(Camera2D::world_to_screen(tree, {3, 4}).is_equal_approx({3, 4}));
}

// The world item shows at 150 - 100 = 50; the layer item at 10 x 2 = 20, with no camera in it.
TEST_F(CanvasTest, ScreenTransformOfItemsInLayersAndTheWorld) {
    auto* cam = screen()->make_child<Camera2D>();
    cam->set_position({100, 0});
    auto* world = marker(screen(), 0.10f, {150, 20});
    auto* layer = screen()->make_child<CanvasLayer>();
    layer->set_scale({2, 2});
    auto* ui = marker(layer, 0.20f, {10, 10});
    EXPECT_TRUE(world->get_screen_transform().origin.is_equal_approx({50, 20}));
    EXPECT_TRUE(ui->get_screen_transform().origin.is_equal_approx({20, 20}));
    EXPECT_EQ(ui->get_canvas_layer(), layer);
}

// The scale is the smaller of w / 800 and h / 600, and the spare room is split into two equal
// bars: 1000 x 600 gives 1 and (1000 - 800) / 2 = 100. An output of 0 x 0 gets the scale of a 1 x
// 1 one, so it stays above zero and can be inverted.
TEST(LetterboxTest, FitsTheCanvasAndConvertsBothWays) {
    struct Case {
        int w, h;
        double scale;
        Rect2i viewport;
    };
    for (const Case& c : {Case{800, 600, 1.0, {0, 0, 800, 600}}, Case{1200, 900, 1.5, {0, 0, 1200, 900}},
                          Case{1000, 600, 1.0, {100, 0, 800, 600}}, Case{800, 1000, 1.0, {0, 200, 800, 600}},
                          Case{0, 0, 1.0 / 800, {0, 0, 1, 1}}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Letterbox box(c.w, c.h);
        EXPECT_DOUBLE_EQ(box.scale(), c.scale);
        EXPECT_EQ(box.viewport(), c.viewport);
        const Vector2 p{123.5, 456.25};
        EXPECT_TRUE(box.to_canvas(box.to_output(p)).is_equal_approx(p));
    }
}

// The left bar shifts canvas x 0 to output x 100, and the clip starts there too, which keeps
// drawing off the bars.
TEST_F(CanvasTest, LetterboxBarsClipTheCanvas) {
    NullRenderer wide(1000, 600);
    marker(screen(), 0.10f, {0, 0});
    canvas.draw(tree, wide);
    ASSERT_EQ(wide.calls().size(), 1u);
    EXPECT_EQ(wide.calls()[0].clip, (Rect2i{100, 0, 800, 600}));
    EXPECT_EQ(wide.calls()[0].bounds, (Rect2{100, 0, 10, 10}));
}

}  // namespace
}  // namespace lk

namespace lk {
namespace {

TEST_F(CanvasTest, ParticlesDrawOneQuadEachWhereTheyAre) {
    auto* emitter = screen()->make_child<ParticleEmitter2D>("Sparks");
    ParticleEmitter2D::Parameters p;
    p.amount = 5;
    // All five are born together, so one physics step is enough to have the full amount.
    p.explosiveness = 1.0;
    p.gravity = {0, 0};
    p.color = Color(0.55f, 1, 1, 1);
    p.local_coords = false;
    emitter->set_parameters(p);
    emitter->set_position({100, 50});
    driver.step_physics(1);
    emitter->set_position({300, 300});  // world-space particles stay where they were born
    draw();
    ASSERT_EQ(out.calls().size(), 5u);
    for (const auto& c : out.calls()) {
        EXPECT_NEAR(c.bounds.position.x + c.bounds.size.x / 2, 100.0 * out.output_width() / 800.0, 2.0);
        EXPECT_NEAR(c.bounds.position.y + c.bounds.size.y / 2, 50.0 * out.output_height() / 600.0, 2.0);
    }
}

}  // namespace
}  // namespace lk
