#pragma once
// LawnSlope and LawnSlopePiece: the roof of a roof scene as characters, projectiles and items see it.
// MainGameSlope implements LawnSlope (the whole roof, BattleContext's slope, null on a flat lawn); each of
// its Slope pieces implements LawnSlopePiece, found as the piece above one of its real areas (under the
// piece's "SlopeReal"), which straight-flying projectiles burst on.
#include "engine/core/math.h"

namespace lk::game {

class LawnSlope {
  public:
    // The roof height at a global x (added to a y by whatever stands, flies or is drawn there).
    virtual double get_all_slope_y(double global_x) const = 0;

  protected:
    ~LawnSlope() = default;
};

class LawnSlopePiece {
  public:
    // The unit normal pointing above the roof.
    virtual Vector2 normal_vector_slope() const = 0;

  protected:
    ~LawnSlopePiece() = default;
};

}  // namespace lk::game
