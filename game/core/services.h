#pragma once
// Booting the process-wide services, before the first screen. start_services adds them under the tree's
// root, in this order, and they live until the tree is destroyed:
//   EventBus, SoundManager, TreePauseManager, Global (whose children start first).
// EventBus and SoundManager come before Global, since applying a profile's settings sets bus volumes and
// publishes an event. SceneRegistry and GlobalUtils are tables and helpers without state, so there is
// nothing to make for them; the table of all cards, built with the cards, belongs between
// TreePauseManager and Global. Each service is then found through its singleton().
#include <memory>

#include "engine/time/scene_tree.h"
#include "game/core/config_service.h"
#include "game/core/global.h"
#include "game/core/save_service.h"
#include "game/core/sound_manager.h"
#include "game/core/user_manager.h"

namespace lk::game {

// The sound and profile services to boot. Any may be null: a missing SoundManager is simply absent,
// missing profile services leave start-up without a profile. Tests put stand-ins here.
struct ServiceImplementations {
    std::unique_ptr<SoundManager> sound_manager;
    std::unique_ptr<UserManager> user_manager;
    std::unique_ptr<SaveService> save_service;
    std::unique_ptr<ConfigService> config_service;

    // The game's own: sound on the engine's audio, profiles in the data folder.
    static ServiceImplementations standard();
};

// Boots the services into the tree; returns the state holder.
Global& start_services(SceneTree& tree,
                       ServiceImplementations implementations = ServiceImplementations::standard());

}  // namespace lk::game
