#pragma once
// AttackComponentBulletThreePea: the threepeater's shot, one projectile into each of the lanes above,
// at and below its own, all from marker 0. A shot for a neighbouring lane flies along that ray's
// direction, in that lane, and is steered to its height (change_y to marker 0's y ± 100). A lane that
// the lawn does not have (above the top row, below the bottom row, both on a one-row lawn) gets no
// shot: its shot flies unsteered in the plant's own lane 0.3 s later (scaled time, so also through a
// pause). One throw sound per volley. The lane test is always on.
#include "engine/time/task.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"

namespace lk::game {

class AttackComponentBulletThreePea : public AttackComponentBulletBase {
  public:
    static constexpr double kEdgeShotDelay = 0.3;
    static constexpr double kLaneHeight = 100.0;

    void _ready() override;
    void _shoot_bullet() override;

  protected:
    // Whether the lawn has the lane d_row rows below the plant's (asked of the plant's cell).
    bool lane_exists(int d_row) const;
    // One projectile for ray i: steered into the lane row + i - 1, or unsteered into the own lane.
    void shoot_for_ray(int i, bool steered);
    // The same, steered only into a lane that exists; else unsteered after kEdgeShotDelay.
    void shoot_for_ray_or_own_lane_later(int i);

  private:
    Task shoot_own_lane_later();
};

}  // namespace lk::game
