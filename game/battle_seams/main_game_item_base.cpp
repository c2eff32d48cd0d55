/*
 * Builds the box by which detectors find a lawn item; it is there to be detected and monitors
 * nothing itself.
 */
#include "game/battle_seams/main_game_item_base.h"

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"

namespace lk::game {

Area2D* MainGameItemBase::make_detection_area(Vector2 size) {
    auto* area = make_child<Area2D>("Area2D");
    area->set_collision_layer(collision_layers::kItemDetection);
    area->set_collision_mask(0);
    area->set_monitoring(false);
    area->set_owner_object(this);
    // Raised by half its height: 80 tall gives y = -40.
    area->set_position({0.0, -size.y / 2.0});
    area->make_child<CollisionShape2D>(Shape2D::rectangle(size));
    return area;
}

}  // namespace lk::game
