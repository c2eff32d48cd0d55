#pragma once
// RoofCleaner: the mower of the roof. Entering a battle with a roof slope it stands at the slope's
// height at its x; running it follows the slope under it (LawnMover's slope step).
#include "game/main_game_item/lawn_mover/lawn_mover.h"

namespace lk::game {

class RoofCleaner : public LawnMover {
  public:
    RoofCleaner();

    void _ready() override;
    void _start_mower() override;
};

}  // namespace lk::game
