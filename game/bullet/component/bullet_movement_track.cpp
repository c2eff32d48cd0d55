/*
 * Steers by changing the projectile's direction each step, then moves it along that direction.
 * reset_track_movement chooses between enemy, mouse and no target and stores the aim point, which
 * the steps reuse until the next call. The curve only supplies a heading; the distance covered
 * comes from speed alone.
 */
#include "game/bullet/component/bullet_movement_track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/bullet/bullet_000_norm_base.h"
#include "game/bullet/component/bullet_movement_parabola.h"
#include "game/core/config_service.h"
#include "game/core/global.h"
#include "game/core/random_source.h"

namespace lk::game {

void BulletMovementTrack::reset_track_movement(bool is_enemy, bool is_new_target, Vector2 end_glo_pos) {
    if (is_enemy) {
        curr_target_type_ = E_CurrTargetType::Enemy;
        curr_bullet_speed_r_ = 1.0;
        end_global_pos_ = end_glo_pos + target_pos_corr_value;
        // The clock restarts only for a new target. Updating the same target's place lets it run
        // on, so the turn keeps tightening.
        if (is_new_target)
            curr_time_ = 0.0;
        return;
    }
    const Global* global = Global::singleton();
    const ConfigService* config = global ? global->config_service() : nullptr;
    if (config && config->get(ConfigService::Switch::track_bullet_mouse)) {
        curr_target_type_ = E_CurrTargetType::Mouse;
        curr_bullet_speed_r_ = 1.0;
        end_global_pos_ = get_global_mouse_position();
        return;
    }
    curr_target_type_ = E_CurrTargetType::Null;
    curr_bullet_speed_r_ = bullet_speed_r_target_null;
}

bool BulletMovementTrack::physics_process_bullet_move(double delta) {
    Bullet000NormBase* b = bullet();
    if (!b)
        return true;
    const Vector2 at = b->global_position();
    if (curr_target_type_ != E_CurrTargetType::Null) {
        double t = kMouseBezierT;
        if (curr_target_type_ == E_CurrTargetType::Enemy) {
            curr_time_ += delta;
            // The time is estimated afresh from the remaining distance: 300 px at speed 300 gives
            // 1 s, so a clock at 0.25 s makes t 0.25. As the gap closes, t climbs to its cap of 1.
            const double all_time =
                std::max((end_global_pos_ - at).length() / std::max(b->speed, 1e-4), 1e-4);
            t = std::min(curr_time_ / all_time, 1.0);
        }
        const Vector2 control = at + b->direction * (b->speed * first_point_time);
        const Vector2 point =
            BulletMovementParabola::bezier(at, control, end_global_pos_, end_global_pos_, t);
        // A point equal to the current place has no direction to normalise, so the old heading
        // stays.
        if ((point - at).length_squared() > 0.0)
            b->direction = (point - at).normalized();
        if (curr_target_type_ == E_CurrTargetType::Mouse) {
            const double turn =
                RandomSource::global().randf_range(-kMouseJitterDegrees, kMouseJitterDegrees) *
                std::numbers::pi / 180.0;
            b->direction = b->direction.rotated(turn);
        }
    }
    const Vector2 next_point = at + b->direction * kNextPointReach;
    if (Node2D* body = b->body())
        body->set_rotation((next_point - at).angle());
    const double step = b->speed * delta * curr_bullet_speed_r_;
    const Vector2 to_next = next_point - at;
    // A step longer than the reach stops at next_point, which limits how far one frame can carry
    // the shot.
    b->set_global_position(to_next.length() <= step ? next_point : at + to_next.normalized() * step);
    return true;
}

}  // namespace lk::game
