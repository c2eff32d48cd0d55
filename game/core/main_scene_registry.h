#pragma once
// MainSceneRegistry: the screens of the game, each a shipped scene found through MainScenesMap, and the
// lane kind of each battle scene. A child service of Global. The numbers of MainScenes are stored in
// level records and their save names: never renumber. Both maps are settings: their defaults may be
// replaced before a screen changes.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/core/node.h"
#include "game/core/character_kinds.h"

namespace lk {
class SceneTree;
}

namespace lk::game {

enum class MainScenes : int32_t {
    MainGameFront = 0,
    MainGameBack = 1,
    MainGameRoof = 2,
    MainGameCellar = 3,
    MainGameStair = 4,
    MainGameGarage = 5,
    StartMenu = 100,
    ChooseLevelAdventure = 101,
    ChooseLevelMiniGame = 102,
    ChooseLevelPuzzle = 103,
    ChooseLevelSurvival = 104,
    ChooseLevelCustom = 105,
    ChooseLevelChallenge = 106,
    Garden = 200,
    Almanac = 201,
    Store = 202,
    Null = 999,
};

class MainSceneRegistry : public Node {
  public:
    MainSceneRegistry();

    // Screen -> scene path; Null has no entry.
    std::map<MainScenes, std::string> MainScenesMap;
    // Battle scene -> the lanes it offers.
    std::map<MainScenes, ZombieRowType> ZombieRowTypewithMainScenesMap;

    // The screen's scene path, or null when the map has no entry for it.
    const std::string* get_main_scene(MainScenes scene) const;
    // The screen's scene path, or the start menu's when the map has none (where a won battle returns).
    const std::string& get_main_scene_or_start_menu(MainScenes scene) const;
    // Changes the tree to the screen's scene at the end of the frame; false (nothing changes) when the
    // screen has no entry or its scene is not registered.
    bool change_to(SceneTree& tree, MainScenes scene) const;
    // The battle scene's lane kind; none for a screen that is no battle.
    std::optional<ZombieRowType> get_zombie_row_type(MainScenes scene) const;
};

}  // namespace lk::game
