#pragma once
// PlantWallBase: the family base of the plants that show their damage in stages (the nuts, the pumpkin,
// the garlic, the mango, the coriander, the spike rock): every loss of hit points goes to the scene's
// "HpStageChangeComponent", whose thresholds and looks are the kind's data entry, so the body changes
// as each boundary is passed.
#include <string>

#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class PlantWallBase : public Plant000Base {
  public:
    using Plant000Base::Plant000Base;

    void ready_norm_signal_connect() override;
};

}  // namespace lk::game
