/*
 * Builds the detector as a chain: the component under the plant, an area under the component, the
 * box shape in the area.
 */
#include "game/character/plant/plant_ray_detector.h"

#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "game/character/character_000_base.h"
#include "game/character/character_scene_builder.h"

namespace lk::game {

DetectComponent* add_ray_detector(Character000Base& plant, Vector2 at, Vector2 size, int zombie_status) {
    auto detect = std::make_unique<DetectComponent>();
    detect->can_attack_zombie_status = zombie_status;
    DetectComponent* added = CharacterSceneBuilder::add_owned(plant, std::move(detect), plant);
    auto ray = std::make_unique<Area2D>("Ray");
    ray->set_position(at);
    // On no layer and not monitorable, so other areas do not detect the ray itself.
    ray->set_collision_layer(0);
    ray->set_monitorable(false);
    ray->add_child(std::make_unique<CollisionShape2D>(Shape2D::rectangle(size)));
    Area2D* ray_added = CharacterSceneBuilder::add_owned(*added, std::move(ray), plant);
    // The shape went in with plain add_child, so its owner is set by hand.
    ray_added->child(0)->set_owner(&plant);
    return added;
}

}  // namespace lk::game
