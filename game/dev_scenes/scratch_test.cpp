/*
 * Sets up two independent checks in the constructor, both reporting through print_line. The
 * overlap check runs by itself through the areas' signals. The freed-node check starts with the
 * button and relies on nodes_ holding weak references, which read as null once their node is gone.
 */
#include "game/dev_scenes/scratch_test.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/sprite_2d.h"
#include "game/ui/start_menu/menu_look.h"

namespace lk::game {

namespace {

// Used as both layer and mask of each area, so that each one detects the other.
constexpr uint32_t kLayer = 1;

// The first 7 letters of the name, "Almanac", are cut off to find the picture: "AlmanacGroundPool"
// loads "Almanac_GroundPool.svg". A name shorter than 7 characters would make substr throw.
Area2D* ground_with_area(Node2D& root, const char* name, Vector2 at) {
    auto* ground = root.make_child<Sprite2D>(name);
    ground->set_texture("assets/image/almanac/Almanac_" + std::string(name).substr(7) + ".svg");
    ground->set_position(at);
    auto* area = ground->make_child<Area2D>("Area2D");
    area->set_collision_layer(kLayer);
    area->set_collision_mask(kLayer);
    area->make_child<CollisionShape2D>(Shape2D::rectangle({200.0, 150.0}));
    return area;
}

}  // namespace

ScratchTest::ScratchTest() : Node2D("ScratchTest") {
    Area2D* pool = ground_with_area(*this, "AlmanacGroundPool", {300.0, 260.0});
    // Offset from the pool by 160 by 60, less than the 200 by 150 shapes, so the two overlap from
    // the start.
    Area2D* roof = ground_with_area(*this, "AlmanacGroundRoof", {460.0, 320.0});
    pool->area_entered.connect(this, [](Area2D* other) {
        print_line("检测到区域2 " + std::string(other->parent() ? other->parent()->name() : ""));
    });
    pool->area_exited.connect(this, [](Area2D*) { print_line("检测到区域2离开"); });
    roof->area_entered.connect(this, [pool](Area2D* other) {
        if (other == pool)
            print_line("区域2检测到区域一");
    });
    auto* first = make_child<Node>("NodeFreed");
    auto* second = make_child<Node>("NodeKept");
    nodes_ = {first, second};
    MenuLook::button(this, "Button", "点击按钮", {{320, 500}, {160, 44}})->pressed.connect(this, [this] {
        print_line("点击按钮");
        run(check_freed_nodes());
    });
}

void ScratchTest::register_scene(SceneLibrary& library) {
    if (!library.has(kScenePath))
        library.register_scene(std::string(kScenePath), [] { return std::make_unique<ScratchTest>(); });
}

Task ScratchTest::check_freed_nodes() {
    print_nodes("之前");
    // On a second press the first node is already gone, so nothing more is freed and the lists are
    // just printed again.
    if (Node* freed = nodes_.front().get())
        freed->queue_free();
    // queue_free acts only at the end of the frame; without this wait the node would still count
    // as valid below.
    co_await frames(1);
    print_nodes("之后");
    for (const WeakRef<Node>& node : nodes_)
        print_line(std::string(node ? node->name() : "节点") + (node ? " 有效" : " 已无效"));
}

// After the first press the second list reads "[<freed>, NodeKept]".
void ScratchTest::print_nodes(std::string_view when) const {
    std::string list;
    for (const WeakRef<Node>& node : nodes_)
        list += std::string(list.empty() ? "" : ", ") + (node ? node->name() : "<freed>");
    print_line(std::string(when) + ": [" + list + "]");
}

}  // namespace lk::game
