#pragma once
// The screen the program opens when it is not told one (--scene): the start menu, as the screens
// registry names it. While no builder is registered under that path the program shows the engine's
// test screen instead.
#include <string>

namespace lk::game {

// Empty before the services have started.
std::string first_scene_path();

}  // namespace lk::game
