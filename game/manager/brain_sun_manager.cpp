/*
 * Builds each falling brain from its scene; a scene whose root is no BrainSun gives null and its
 * node is freed.
 */
#include "game/manager/brain_sun_manager.h"

#include "engine/scene/scene_library.h"
#include "game/main_game_item/brain_sun.h"

namespace lk::game {

std::unique_ptr<Sun> BrainSunManager::make_pickup() const {
    std::unique_ptr<Node> node = SceneLibrary::singleton().instance(BrainSun::kScene);
    if (!dynamic_cast<BrainSun*>(node.get()))
        return nullptr;
    return std::unique_ptr<Sun>(static_cast<Sun*>(node.release()));
}

}  // namespace lk::game
