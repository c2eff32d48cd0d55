/*
 * Builds a strip of lava from two polygons and a detector, and burns what the detector reports
 * while the strip is visible. lava_show starts the burn loop, lava_hide only changes visibility,
 * and the loop reads that visibility between waits to decide whether to go on.
 */
#include "game/main_game_item/scenery/lava_field.h"

#include <memory>
#include <string>

#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/polygon_2d.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

namespace {

constexpr Color kLava{0.93f, 0.36f, 0.09f, 0.85f};
constexpr Color kCrust{0.55f, 0.16f, 0.05f, 0.9f};

}  // namespace

LavaField::LavaField(Vector2 size) : Node2D("Lava") {
    auto* pool = make_child<Polygon2D>("LavaPool");
    pool->set_polygon({{0.0, 0.0}, {size.x, 0.0}, {size.x, size.y}, {0.0, size.y}});
    pool->set_color(kLava);
    auto* crust = make_child<Polygon2D>("LavaCrust");
    crust->set_polygon({{0.0, 0.0}, {size.x, 0.0}, {size.x, size.y * 0.12}, {0.0, size.y * 0.12}});
    crust->set_color(kCrust);

    detect_component_ = make_child<DetectComponent>();
    detect_component_->is_battle_wide = true;
    auto* ray = detect_component_->make_child<Area2D>("LavaArea");
    // On no layer and not monitorable, the area finds others but is not found itself.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    ray->set_position(size * 0.5);
    ray->make_child<CollisionShape2D>(Shape2D::rectangle(size));
}

void LavaField::register_scene(SceneLibrary& library) {
    const std::string path(kScene);
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<LavaField>(); });
}

void LavaField::lava_show() {
    show();
    // Hiding and showing again within one wait leaves the old loop alive, and it simply carries
    // on; a second loop beside it would double the damage.
    if (is_burning_)
        return;
    is_burning_ = true;
    run(burn());
}

void LavaField::lava_hide() {
    hide();
}

Task LavaField::burn() {
    while (visible()) {
        co_await wait(kBurnSeconds);
        for (Character000Base* enemy : detect_component_->get_all_enemy_can_be_attacked())
            enemy->be_attacked_bullet(kBurn, AttackMode::Real, true, true);
    }
    // Cleared only once the loop has ended, so the next lava_show can start a new one.
    is_burning_ = false;
}

}  // namespace lk::game
