#pragma once
// register_scenes: the one entry that puts every builder of the game into a SceneLibrary: the six
// battle scenes with their scenery, the shared scenes of SceneRegistry that the game builds, the
// scene of every character kind that has a class (CharacterKindClasses), and the start menu and the
// level-choice screens (MenuScenes). The program and the test
// fixtures call it; a new screen or shared scene adds its registration here, a new kind needs nothing
// here. Calling it again changes nothing: a path that has a builder keeps it.
#include "engine/scene/scene_library.h"

namespace lk::game {

void register_scenes(SceneLibrary& library);

}  // namespace lk::game
