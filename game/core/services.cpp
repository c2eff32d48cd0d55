#include "game/core/services.h"

#include "game/core/event_bus.h"
#include "game/core/tree_pause_manager.h"

namespace lk::game {

Global& start_services(SceneTree& tree, ServiceImplementations implementations) {
    Node* root = tree.root();
    root->make_child<EventBus>();
    if (implementations.sound_manager)
        root->add_child(std::move(implementations.sound_manager));
    root->make_child<TreePauseManager>();
    return *root->make_child<Global>(std::move(implementations.user_manager),
                                     std::move(implementations.save_service),
                                     std::move(implementations.config_service));
}

}  // namespace lk::game
