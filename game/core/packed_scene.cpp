/*
 * Turns a scene path into a new node through SceneLibrary, stopping early on an empty handle.
 */
#include "game/core/packed_scene.h"

#include "engine/core/log.h"
#include "engine/scene/scene_library.h"

namespace lk::game {

std::unique_ptr<Node> PackedScene::instantiate() const {
    LK_FAIL_COND_V(is_empty(), nullptr, "no scene to instance (a lookup of an empty kind)");
    return SceneLibrary::singleton().instance(path_);
}

}  // namespace lk::game
