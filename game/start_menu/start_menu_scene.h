#pragma once
// StartMenuScene: the start menu as a packed scene under MainScenesMap's path for StartMenu: the garden
// backdrop with its drifting clouds and the swaying leaves of the tree on the right ("BG_Right/Leaf"),
// the title, the wooden sign with the profile's name, the gravestone of the collections ("Menu"), the
// garden, almanac and store, the options, help and quit buttons, flowers whose petals fall, the garden
// flag, the dialogs and the profile panel, wired to StartMenuRoot. The "Idle" clips are data
// (res/assets/anim/start_menu/).
#include <memory>

#include "engine/core/node.h"
#include "engine/scene/scene_library.h"

namespace lk::game {

class StartMenuScene {
  public:
    static std::unique_ptr<Node> build();
};

}  // namespace lk::game
