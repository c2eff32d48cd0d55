#pragma once
// LawnMowers: the mowers at the house end of the lanes as characters see them (the boss's rolling balls
// stop at their line and squash a resting one). The game item manager's mower helper (GIM_LawnMover)
// implements it; characters reach it as BattleContext's mowers.
#include "engine/render/node_2d.h"

namespace lk::game {

class LawnMowers {
  public:
    // The global x at which the mowers rest.
    virtual double mower_rest_x() const = 0;
    // The mower of a lane while it exists, else null.
    virtual Node2D* lawn_mover(int lane) const = 0;
    // The mower of a lane while it rests at the house (not under way), else null.
    virtual Node2D* resting_lawn_mover(int lane) const = 0;

  protected:
    ~LawnMowers() = default;
};

}  // namespace lk::game
