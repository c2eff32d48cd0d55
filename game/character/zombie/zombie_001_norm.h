#pragma once
// Zombie001Norm: the ordinary zombie, built from its kind's entry in res/data/characters/zombies.json.
// It walks, bites and drops loot as the zombie base does; register_scene makes its scene known under
// the kind's scene path.
#include "engine/scene/scene_library.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

class Zombie001Norm : public Zombie000Base {
  public:
    static constexpr std::string_view kScenePath = "scenes/character/zombie/zombie_001_norm";

    Zombie001Norm() : Zombie000Base("Zombie001Norm", ZombieType::Z001Norm) {}

    // Registers the scene unless something already builds that path.
    static void register_scene(SceneLibrary& library);
};

}  // namespace lk::game
