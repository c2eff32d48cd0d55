#pragma once
// Plant1000Sprout: the sprout, the garden's seedling. On the lawn it only stands and can be bitten. In
// the garden it grows with the sprout's growth component, and when it leaves the sprout stage it tells
// its cell (signal_garden_sprout_grow), which puts the plant it grew into in its place.
#include <memory>

#include "engine/core/signal.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant1000Sprout : public Plant000Base {
  public:
    Plant1000Sprout() : Plant000Base("Plant1000Sprout", PlantType::P1000Sprout) {}

    void ready_garden() override;

    Signal<> signal_garden_sprout_grow;

  protected:
    std::unique_ptr<GardenComponent> make_garden_component() const override;
};

}  // namespace lk::game
