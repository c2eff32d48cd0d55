/*
 * Builds the two sides of a detection test: an item box that can be found but looks for nothing,
 * and a ray that looks but cannot be found.
 */
#include "detect_doubles.h"

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"

namespace lk::game::test {

TestItem::TestItem(E_ItemType type) : MainGameItemBase("TestItem", type) {
    auto* box = make_child<Area2D>("ItemBox");
    box->set_collision_layer(collision_layers::kItemDetection);
    box->set_collision_mask(0);
    box->set_monitoring(false);
    // Centred here, the 110 high box spans y -115 to -5, so a default ray at -70 to -50 crosses
    // it.
    box->set_position({0, -60});
    box->make_child<CollisionShape2D>(Shape2D::rectangle({40, 110}));
    box->set_owner_object(this);
}

Area2D* add_ray(DetectComponent& detector, Character000Base& character, Vector2 offset, Vector2 size) {
    auto ray = std::make_unique<Area2D>("Ray");
    // The mask is left to the detector, whose update_curr_collision_lay writes it to its rays.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    ray->set_position(offset);
    Area2D* added = CharacterSceneBuilder::add_owned(detector, std::move(ray), character);
    CharacterSceneBuilder::add_owned(*added, std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)),
                                     character);
    return added;
}

}  // namespace lk::game::test
