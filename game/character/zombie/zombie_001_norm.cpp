#include "game/character/zombie/zombie_001_norm.h"

#include "game/character/character_scene_builder.h"

namespace lk::game {

void Zombie001Norm::register_scene(SceneLibrary& library) {
    if (library.has(std::string(kScenePath)))
        return;
    CharacterSceneBuilder::register_zombie_scene(std::string(kScenePath), ZombieType::Z001Norm,
                                                 [] { return std::make_unique<Zombie001Norm>(); });
}

}  // namespace lk::game
