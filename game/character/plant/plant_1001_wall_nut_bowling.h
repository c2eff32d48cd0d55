#pragma once
// Plant1001WallNutBowling: the bowling mini-game's wall-nut. One physics step after it is planted it
// rolls away as its rolling nut (bowling_bullet_scene, in its lane from where it stood, into the battle's
// projectile container) and gulps out of its cell. The explosive and the big nut are its siblings with
// other nuts.
#include <string_view>

#include "engine/time/task.h"
#include "game/bullet/bullet_kind_data.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant1001WallNutBowling : public Plant000Base {
  public:
    Plant1001WallNutBowling()
        : Plant1001WallNutBowling("Plant1001WallNutBowling", PlantType::P1001WallNutBowling,
                                  BulletKindData::kBowlingScene) {}

    const std::string_view bowling_bullet_scene;

    void ready_norm() override;

  protected:
    Plant1001WallNutBowling(std::string name, PlantType kind, std::string_view nut_scene)
        : Plant000Base(std::move(name), kind), bowling_bullet_scene(nut_scene) {}

  private:
    Task roll();
};

}  // namespace lk::game
