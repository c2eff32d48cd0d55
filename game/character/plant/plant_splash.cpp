/*
 * Makes a splash scene, hands its ownership to the parent and returns a plain pointer to it.
 */
#include "game/character/plant/plant_splash.h"

#include "game/core/scene_registry.h"

namespace lk::game {

Node2D* add_splash(Node& parent, Vector2 global_at, int z_index) {
    std::unique_ptr<Node> node = SceneRegistry::SPLASH.instantiate();
    auto* splash = dynamic_cast<Node2D*>(node.get());
    if (!splash)
        return nullptr;
    parent.add_child(std::move(node));
    // Set after add_child, since a global position is worked out through the parent.
    splash->set_global_position(global_at);
    splash->set_z_index(z_index);
    return splash;
}

}  // namespace lk::game
