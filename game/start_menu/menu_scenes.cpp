/*
 * Fills a scene library with the builders of the start menu and the screens around it, leaving all
 * but the start menu to their own classes.
 */
#include "game/start_menu/menu_scenes.h"

#include "game/almanac/main_almanac.h"
#include "game/choose_level/choose_level_scenes.h"
#include "game/core/main_scene_registry.h"
#include "game/crazy_ulbo/crazy_ulbo.h"
#include "game/start_menu/start_menu_scene.h"
#include "game/store/store_manager.h"

namespace lk::game {

void MenuScenes::register_scenes(SceneLibrary& library) {
    // A default-made registry supplies the path, so no Global has to exist yet.
    const MainSceneRegistry screens;
    if (const std::string* path = screens.get_main_scene(MainScenes::StartMenu); path && !library.has(*path))
        library.register_scene(*path, [] { return StartMenuScene::build(); });
    ChooseLevelScenes::register_scenes(library);
    MainAlmanac::register_scene(library);
    StoreManager::register_scene(library);
    CrazyUlbo::register_scene(library);
}

}  // namespace lk::game
