#include "game/start_menu/menu_scenes.h"

#include "engine/core/log.h"
#include "game/choose_level/choose_level_scenes.h"
#include "game/core/global.h"
#include "game/start_menu/start_menu_scene.h"

namespace lk::game {

void MenuScenes::register_scenes(SceneLibrary& library) {
    const Global* global = Global::singleton();
    LK_FAIL_COND(!global, "the menus are registered with the services running");
    if (const std::string* path = global->main_scene_registry().get_main_scene(MainScenes::StartMenu);
        path && !library.has(*path))
        library.register_scene(*path, [] { return StartMenuScene::build(); });
    ChooseLevelScenes::register_scenes(library);
}

}  // namespace lk::game
