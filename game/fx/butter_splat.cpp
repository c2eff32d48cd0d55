/*
 * A sprite at depth 5 that can register its own factory under the scene path; a path already
 * registered is left alone.
 */
#include "game/fx/butter_splat.h"

#include "game/core/scene_registry.h"

namespace lk::game {

ButterSplat::ButterSplat() : Sprite2D("ButterSplat") {
    set_texture(kTexture);
    set_z_index(5);
}

void ButterSplat::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::BUTTER_SPLAT.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<ButterSplat>(); });
}

}  // namespace lk::game
