/*
 * Looks screens up in two maps that the constructor fills and that may be edited later. The path
 * lookup is the base: the start-menu fallback and the scene change both go through it, so a
 * replaced entry takes effect in each. A missing entry is an ordinary answer, given as null, false
 * or an empty optional, and no lookup inserts one.
 */
#include "game/core/main_scene_registry.h"

#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"

namespace lk::game {

// A path here must match the name its scene is registered under, or change_to refuses it. Only the
// six battle scenes get a lane kind.
MainSceneRegistry::MainSceneRegistry()
    : Node("MainSceneRegistry"),
      MainScenesMap{
          {MainScenes::MainGameFront, "scenes/main/MainGame01Front"},
          {MainScenes::MainGameBack, "scenes/main/MainGame02Back"},
          {MainScenes::MainGameRoof, "scenes/main/MainGame03Roof"},
          {MainScenes::MainGameCellar, "scenes/main/MainGame04Cellar"},
          {MainScenes::MainGameStair, "scenes/main/MainGame05Stair"},
          {MainScenes::MainGameGarage, "scenes/main/MainGame06Garage"},
          {MainScenes::StartMenu, "scenes/main/01StartMenu"},
          {MainScenes::ChooseLevelAdventure, "scenes/main/02AdventureChooesLevel"},
          {MainScenes::ChooseLevelMiniGame, "scenes/main/03MiniGameChooesLevel"},
          {MainScenes::ChooseLevelPuzzle, "scenes/main/04PuzzleChooesLevel"},
          {MainScenes::ChooseLevelSurvival, "scenes/main/05SurvivalChooesLevel"},
          {MainScenes::ChooseLevelCustom, "scenes/main/06CustomChooesLevel"},
          {MainScenes::ChooseLevelChallenge, "scenes/main/13ChallengeChooesLevel"},
          {MainScenes::Garden, "scenes/main/10Garden"},
          {MainScenes::Almanac, "scenes/main/11Almanac"},
          {MainScenes::Store, "scenes/main/12Store"},
      },
      ZombieRowTypewithMainScenesMap{
          {MainScenes::MainGameFront, ZombieRowType::Land}, {MainScenes::MainGameBack, ZombieRowType::Both},
          {MainScenes::MainGameRoof, ZombieRowType::Land},  {MainScenes::MainGameCellar, ZombieRowType::Land},
          {MainScenes::MainGameStair, ZombieRowType::Land}, {MainScenes::MainGameGarage, ZombieRowType::Land},
      } {}

const std::string* MainSceneRegistry::get_main_scene(MainScenes scene) const {
    auto it = MainScenesMap.find(scene);
    // The pointer leads into the map, so it is valid only while the entry stays there.
    return it == MainScenesMap.end() ? nullptr : &it->second;
}

const std::string& MainSceneRegistry::get_main_scene_or_start_menu(MainScenes scene) const {
    if (const std::string* path = get_main_scene(scene))
        return *path;
    // Static because a reference is returned: a local string would be gone by then. It serves when
    // the map has lost its start menu entry too.
    static const std::string kStartMenu = "scenes/main/01StartMenu";
    const std::string* start = get_main_scene(MainScenes::StartMenu);
    return start ? *start : kStartMenu;
}

bool MainSceneRegistry::change_to(SceneTree& tree, MainScenes scene) const {
    const std::string* path = get_main_scene(scene);
    // The null test must come first, as the path is read right after it.
    if (!path || !SceneLibrary::singleton().has(*path))
        return false;
    tree.change_scene(*path);
    return true;
}

std::optional<ZombieRowType> MainSceneRegistry::get_zombie_row_type(MainScenes scene) const {
    auto it = ZombieRowTypewithMainScenesMap.find(scene);
    if (it == ZombieRowTypewithMainScenesMap.end())
        return std::nullopt;
    return it->second;
}

}  // namespace lk::game
