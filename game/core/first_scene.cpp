/*
 * Looks up the start menu's path through Global and gives an empty string when either lookup
 * yields null.
 */
#include "game/core/first_scene.h"

#include "game/core/global.h"

namespace lk::game {

std::string first_scene_path() {
    const Global* global = Global::singleton();
    if (!global)
        return {};
    const std::string* path = global->main_scene_registry().get_main_scene(MainScenes::StartMenu);
    return path ? *path : std::string();
}

}  // namespace lk::game
