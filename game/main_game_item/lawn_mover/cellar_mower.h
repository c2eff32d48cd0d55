#pragma once
// CellarMover: the mower of the cellar and the stairs. It starts and runs as the lawn mower does and,
// running, follows a slope under it like the roof cleaner; it makes no correction when it enters.
#include "game/main_game_item/lawn_mover/lawn_mover.h"

namespace lk::game {

class CellarMover : public LawnMover {
  public:
    CellarMover() : LawnMover("CellarMover", "cellar_mower.svg") { follows_slope = true; }
};

}  // namespace lk::game
