#pragma once
// Plant000DownBase: the family base of the plants other plants stand on (the lily pad on water, the
// flower pot elsewhere). The cell moves its Norm and Shell containers into "DownPlantContainer", raised
// by plant_up_position, so the plants standing on it move with it. A battle plant changes its cell's
// terrain when it is created (water becomes lily pad, other ground becomes flower pot) and gives it
// back when it dies, once, before the base's death.
#include <string>

#include "engine/core/math.h"
#include "engine/render/node_2d.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant000DownBase : public Plant000Base {
  public:
    Plant000DownBase(std::string name, PlantType plant_type);

    // Setting of the kind's scene.
    Vector2 plant_up_position_;

    Node* down_plant_container() override { return down_plant_container_; }
    Vector2 plant_up_position() const override { return plant_up_position_; }

    using Plant000Base::init_plant;
    void init_plant(const InitDict& dict) override;
    void character_death() override;

  private:
    void change_cell_condition();

    Node2D* down_plant_container_;
};

}  // namespace lk::game
