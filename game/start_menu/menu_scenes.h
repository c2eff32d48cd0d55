#pragma once
// MenuScenes: registers the screens around the battle under their MainScenesMap paths: the start menu
// (StartMenuScene) and the level-choice screens (ChooseLevelScenes), at the registry's default paths; a
// path that already has a builder keeps it.
#include "engine/scene/scene_library.h"

namespace lk::game {

class MenuScenes {
  public:
    static void register_scenes(SceneLibrary& library);
};

}  // namespace lk::game
