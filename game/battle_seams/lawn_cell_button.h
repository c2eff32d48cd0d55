#pragma once
// LawnCellButton: the button over a lawn cell, as the cob cannon's target knows it: a click on one is a
// click on the lawn, a click on any other control is not. PlantCellButton implements it;
// CobCannonTarget asks the control under the pointer for it.
namespace lk::game {

class LawnCellButton {
  protected:
    ~LawnCellButton() = default;
};

}  // namespace lk::game
