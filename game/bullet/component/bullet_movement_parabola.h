#pragma once
// BulletMovementParabola: lobbed flight. The projectile flies a cubic Bezier arc from where it was
// thrown (start) over a first control point high above the midway (parabola_height above the higher
// end) and a second one 100 px above the landing point, down onto the landing point. The arc's time is
// fixed when it is set up (its length estimate ÷ speed); the landing point may follow a walking target
// afterwards (set_enemy_last_global_pos) until the target has drifted max_diff_x in all, and the pace
// along the arc quickens in three steps (eased_time), so the arc is over at 21/26 of that time.
//
// A bounce (an umbrella leaf) starts a second, lower arc from where the shell is, half the first
// throw's width further on. All on the game thread, once per physics step.
#include "engine/core/math.h"
#include "game/bullet/component/bullet_movement_base.h"

namespace lk::game {

class Character000Base;

class BulletMovementParabola : public BulletMovementBase {
  public:
    static constexpr double kSecondControlRise = 100.0;
    static constexpr double kStairScatter = 200.0;
    static constexpr double kStairScatterFrom = 80.0;

    using BulletMovementBase::BulletMovementBase;

    // Settings of the kind's scene.
    double parabola_height = -800.0;
    double max_diff_x = 200.0;
    Vector2 enemy_pos_corr_value{0.0, -20.0};

    // The arc from the projectile's place to end (a global point) + enemy_pos_corr_value.
    void parabola_movement_ready(Vector2 end_glo_pos);
    // The landing point follows the target's hurt box while the summed drift stays below max_diff_x.
    void set_enemy_last_global_pos(const Character000Base& target_enemy);
    // One step along the arc; false once it is over (the projectile then does not move).
    bool physics_process_bullet_move(double delta) override;
    void reset_parabola_movement_be_umbrella_bounce();

    static double eased_time(double t);
    // The cubic Bezier of the four points at e.
    static Vector2 bezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, double e);

    Vector2 end_global_pos() const { return end_global_pos_; }
    Vector2 start_global_pos() const { return start_global_pos_; }
    double all_time() const { return all_time_; }
    double curr_diff_x() const { return curr_diff_x_; }

  private:
    void set_arc_time();

    double curr_diff_x_ = 0.0;
    double all_time_ = 1.0;
    double curr_time_ = 0.0;
    bool is_stair_ = false;
    Vector2 start_global_pos_{};
    Vector2 start_control_point_{};
    Vector2 second_control_point_{};
    Vector2 end_global_pos_{};
    Vector2 new_position_{};
};

}  // namespace lk::game
