#pragma once
// Plant056Mint: the mint, planted over a shooter that has not fasted. Its clip's let_cell_plant_faster
// makes the first plant of the cell's Norm, Shell and Down slots start its fast, then the mint is gone.
#include "game/character/plant/plant_one_shot_helper.h"

namespace lk::game {

class Plant056Mint : public PlantOneShotHelper {
  public:
    Plant056Mint() : PlantOneShotHelper("Plant056Mint", PlantType::P056mint, "let_cell_plant_faster") {}

  protected:
    void act_on_cell(LawnCell& cell) override;
};

}  // namespace lk::game
