/*
 * Creates the root services in a fixed order: event bus, sound manager, pause manager and last
 * Global, which takes over the user, save and config services. The caller gets a reference to a
 * node under the tree's root, not ownership.
 */
#include "game/core/services.h"

#include "game/core/event_bus.h"
#include "game/core/tree_pause_manager.h"

namespace lk::game {

ServiceImplementations ServiceImplementations::standard() {
    ServiceImplementations services;
    services.sound_manager = std::make_unique<SoundManager>();
    services.user_manager = std::make_unique<UserManager>();
    services.save_service = std::make_unique<SaveService>();
    services.config_service = std::make_unique<ConfigService>();
    return services;
}

Global& start_services(SceneTree& tree, ServiceImplementations implementations) {
    Node* root = tree.root();
    root->make_child<EventBus>();
    // A null sound manager is skipped; the other three go to Global as they are, null or not.
    if (implementations.sound_manager)
        root->add_child(std::move(implementations.sound_manager));
    root->make_child<TreePauseManager>();
    return *root->make_child<Global>(std::move(implementations.user_manager),
                                     std::move(implementations.save_service),
                                     std::move(implementations.config_service));
}

}  // namespace lk::game
