#pragma once
// Plant028Blover: the blover. Planted in a battle it spins its leaves ("blow"), whose call `blow_away_fog`
// blows the battle's fog off the lawn and publishes "blover_blow_away_in_sky_zombie" (the zombie manager
// blows the flying zombies away), once only; blover_time seconds after planting (2.0, the kind's "blover"
// family; on through pauses) it loses all its hit points.
#include "engine/time/task.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant028Blover : public Plant000Base {
  public:
    static constexpr std::string_view kBlow = "blow";

    Plant028Blover();

    double blover_time = 2.0;
    bool is_blow_away_once = false;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;
    void blow_away_fog();

  private:
    Task wither();
};

}  // namespace lk::game
