#pragma once
// Plant036CoffeeBean: the coffee bean, planted over a sleeping plant. Its clip's awake_up_plant wakes the
// plant in the cell's Norm slot (the plant's own coffee wake-up), then the bean is gone.
#include "game/character/plant/plant_one_shot_helper.h"

namespace lk::game {

class Plant036CoffeeBean : public PlantOneShotHelper {
  public:
    Plant036CoffeeBean()
        : PlantOneShotHelper("Plant036CoffeeBean", PlantType::P036CoffeeBean, "awake_up_plant") {}

  protected:
    void act_on_cell(LawnCell& cell) override;
};

}  // namespace lk::game
