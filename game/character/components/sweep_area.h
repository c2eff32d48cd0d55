#pragma once
// SweepArea: an overlap area of a zombie that swallows projectiles ("Area2DSweep"; projectiles never
// take it for a target). A projectile whose attack area enters it while it monitors, flying in its
// zombie's lane, frees itself at the end of the frame; the grass ball rolls through. It sees only the
// projectiles' layer and is seen by nothing. Game thread.
#include "engine/physics/area_2d.h"

namespace lk::game {

class Character000Base;

class SweepArea : public Area2D {
  public:
    SweepArea();

    void _ready() override;

  private:
    void swallow(Area2D* entered);
};

}  // namespace lk::game
