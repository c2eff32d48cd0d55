#pragma once
// Plant066Banana: the banana launcher: aimed by the player (Plant000LauncherBase), it fires a banana
// whose blast also butters the zombies it reaches. Fasting does not hasten its reload.
#include "game/character/plant/plant_000_launcher_base.h"

namespace lk::game {

class Plant066Banana : public Plant000LauncherBase {
  public:
    Plant066Banana()
        : Plant000LauncherBase("Plant066Banana", PlantType::P066Banana, BulletType::Bullet024Banana) {}
};

}  // namespace lk::game
