#pragma once
// BulletMovementTrack: homing flight. With a target it steers along a cubic Bezier from where it is,
// over a point far ahead on its present course (first_point_time seconds of flight), onto the aim (40 px
// above the target's hurt box) taken twice, at the share of the way that curr_time ÷ (distance ÷ speed)
// gives; as that reaches 1 it heads straight at the aim, and a new target starts the bend anew. Without
// one it drifts on at bullet_speed_r_target_null of its speed or, with the player's "track_bullet_mouse"
// switch on, wanders toward the pointer at full speed with a jitter of up to 5° a step. Game thread.
#include "engine/core/math.h"
#include "game/bullet/component/bullet_movement_base.h"

namespace lk::game {

class BulletMovementTrack : public BulletMovementBase {
  public:
    enum class E_CurrTargetType { Enemy, Mouse, Null };

    static constexpr double kMouseBezierT = 0.8;
    static constexpr double kMouseJitterDegrees = 5.0;
    static constexpr double kNextPointReach = 100.0;

    using BulletMovementBase::BulletMovementBase;

    // Settings of the kind's scene.
    Vector2 target_pos_corr_value{0.0, -40.0};
    double first_point_time = 10.0;
    double bullet_speed_r_target_null = 0.2;

    E_CurrTargetType curr_target_type() const { return curr_target_type_; }
    double curr_bullet_speed_r() const { return curr_bullet_speed_r_; }
    Vector2 end_global_pos() const { return end_global_pos_; }

    void reset_track_movement(bool is_enemy = false, bool is_new_target = false, Vector2 end_glo_pos = {});
    bool physics_process_bullet_move(double delta) override;

  private:
    E_CurrTargetType curr_target_type_ = E_CurrTargetType::Null;
    double curr_bullet_speed_r_ = 1.0;
    double curr_time_ = 0.0;
    Vector2 end_global_pos_{};
};

}  // namespace lk::game
