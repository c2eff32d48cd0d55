/*
 * Builds the test screen's node tree in code and registers its builder with the scene library.
 * Children are made from back to front, because items of equal z draw in tree order. The caller
 * owns the returned root, and through it the whole tree; the raw pointers here serve only to set
 * the nodes up.
 */
#include "engine/platform/test_screen.h"

#include <memory>
#include <string>

#include "engine/render/canvas_material.h"
#include "engine/render/line_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/ui/button.h"
#include "engine/ui/color_rect.h"
#include "engine/ui/label.h"
#include "engine/ui/line_edit.h"

namespace lk {

namespace {

using L = TestScreenLayout;

// The place is relative to the parent. The node is returned so that a caller can chain one more
// setting.
Sprite2D* sprite(Node* parent, const std::string& name, std::string_view texture, Vector2 at) {
    auto* s = parent->make_child<Sprite2D>(name);
    s->set_texture(texture);
    s->set_position(at);
    return s;
}

}  // namespace

std::unique_ptr<Node> build_test_screen() {
    auto screen = std::make_unique<Node2D>("EngineTestScreen");
    Node* root = screen.get();

    auto* backdrop = root->make_child<ColorRect>("Backdrop");
    backdrop->set_anchors_and_offsets_preset(Control::Preset::FullRect);
    backdrop->set_color({0.16f, 0.2f, 0.26f, 1.0f});
    // The backdrop fills the whole screen, so it is kept out of mouse handling.
    backdrop->set_mouse_filter(Control::MouseFilter::Ignore);

    auto* ground = root->make_child<Line2D>("Ground");
    ground->set_points({{60, 300}, {740, 300}});
    ground->set_width(6);
    ground->set_default_color({0.36f, 0.6f, 0.25f, 1.0f});

    sprite(root, "Plain", "assets/test/tile.svg", {L::kPlainX, L::kSpriteY});
    sprite(root, "Bright", "assets/test/tile.svg", {L::kBrightX, L::kSpriteY})->set_modulate({2, 2, 2, 1});
    sprite(root, "Grey", "assets/test/flower.svg", {L::kGreyX, L::kSpriteY})
        ->set_material(CanvasMaterial::make_imitation());
    Sprite2D* masked = sprite(root, "Masked", "assets/test/flower.svg", {L::kMaskedX, L::kSpriteY});
    // The cut is a canvas height, not one local to the sprite. It equals kSpriteY, so it runs
    // through the sprite's own position.
    masked->set_material(CanvasMaterial::make_mask(L::kMaskCut));
    // Sits at 560 + 70 = 630 on the canvas. Without the parent's material it would draw uncut.
    sprite(masked, "Leaf", "assets/test/tile.svg", {70, 0})->set_use_parent_material(true);

    auto* title = root->make_child<Label>("Title");
    title->set_text("草坪守护者 · 引擎测试");
    title->set_font_size(32);
    title->set_outline_size(2);
    title->set_font_color({1.0f, 0.92f, 0.55f, 1.0f});
    title->set_horizontal_alignment(HorizontalAlignment::Center);
    title->set_rect({0, 40, 800, 50});

    auto* count = root->make_child<Label>("Count");
    count->set_text("按下次数：0");
    count->set_rect({300, 470, 200, 30});
    count->set_horizontal_alignment(HorizontalAlignment::Center);

    auto* button = root->make_child<Button>("Button");
    button->set_text("按钮 Button");
    button->set_rect({300, 400, 200, 50});
    // The count lives behind a shared pointer because a lambda that is not mutable cannot change
    // its own captures; copies of the handler also share the one count. It is raised before it is
    // printed, so the first press shows 1.
    button->pressed.connect(count, [count, presses = std::make_shared<int>(0)] {
        count->set_text("按下次数：" + std::to_string(++*presses));
    });

    auto* field = root->make_child<LineEdit>("Name");
    field->set_placeholder_text("名字 / name");
    field->set_rect({300, 520, 200, 40});

    return screen;
}

void register_test_screen(SceneLibrary& library) {
    // Hands over the function, not a finished tree.
    library.register_scene(std::string(kTestScreenPath), build_test_screen);
}

}  // namespace lk
