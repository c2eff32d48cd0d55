/*
 * Places the projectile on a curve from four stored points and a clock. parabola_movement_ready
 * has to run before the first step, as it sets both. Each step works out the position from the
 * elapsed time, not from the last position, so moving the landing point in flight bends the rest
 * of the arc without changing its duration.
 */
#include "game/bullet/component/bullet_movement_parabola.h"

#include <algorithm>
#include <cmath>

#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/character_000_base.h"
#include "game/character/components/hurt_box_component.h"
#include "game/core/global.h"
#include "game/core/random_source.h"

namespace lk::game {

// Each piece starts at the value where the last one ended, so the pace changes without a jump. For
// t = 0.8, u is 0.86, v is 0.938 and the result 0.976. Near t = 1 the result exceeds 1, so callers
// must test for that.
double BulletMovementParabola::eased_time(double t) {
    if (t <= 0.5)
        return t;
    const double u = (t - 0.5) * 1.2 + 0.5;
    if (u <= 0.6)
        return u;
    const double v = (u - 0.6) * 1.3 + 0.6;
    if (v <= 0.9)
        return v;
    return (v - 0.9) * 2.0 + 0.9;
}

Vector2 BulletMovementParabola::bezier(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, double e) {
    const double r = 1.0 - e;
    return p0 * (r * r * r) + p1 * (3.0 * r * r * e) + p2 * (3.0 * r * e * e) + p3 * (e * e * e);
}

// A speed of zero or less counts as 1, and the floor keeps the later division by all_time_ valid.
// Two legs of 500 px at speed 400 give 2.5 s.
void BulletMovementParabola::set_arc_time() {
    const Bullet000NormBase* b = bullet();
    const double speed = b && b->speed > 0.0 ? b->speed : 1.0;
    all_time_ = std::max(((start_control_point_ - start_global_pos_).length() +
                          (start_control_point_ - end_global_pos_).length()) /
                             speed,
                         1e-4);
}

void BulletMovementParabola::parabola_movement_ready(Vector2 end_glo_pos) {
    Bullet000NormBase* b = bullet();
    if (!b)
        return;
    end_global_pos_ = end_glo_pos + enemy_pos_corr_value;
    const Global* global = Global::singleton();
    is_stair_ = global && global->is_stair;
    if (is_stair_)
        end_global_pos_.x += RandomSource::global().randf_range(-kStairScatter, kStairScatter);
    // Remembers the first aim, scatter included, which a later retargeting does not touch.
    new_position_ = end_global_pos_;
    curr_diff_x_ = 0.0;
    curr_time_ = 0.0;
    start_global_pos_ = b->global_position();
    start_control_point_ = {(start_global_pos_.x + end_global_pos_.x) / 2.0,
                            std::min(start_global_pos_.y, end_global_pos_.y) + parabola_height};
    second_control_point_ = end_global_pos_ + Vector2{0.0, -kSecondControlRise};
    set_arc_time();
}

void BulletMovementParabola::set_enemy_last_global_pos(const Character000Base& target_enemy) {
    const HurtBoxComponent* hurt_box = target_enemy.hurt_box_component();
    const Vector2 at = hurt_box ? hurt_box->global_position() : target_enemy.global_position();
    // The drift is a running sum that never shrinks, so walking back and forth uses it up too.
    // With steps of 5 px and a limit of 200, the 40th update is already refused.
    curr_diff_x_ += std::abs(at.x - end_global_pos_.x);
    if (curr_diff_x_ >= max_diff_x)
        return;
    end_global_pos_ = at + enemy_pos_corr_value;
    second_control_point_ = end_global_pos_ + Vector2{0.0, -kSecondControlRise};
}

bool BulletMovementParabola::physics_process_bullet_move(double delta) {
    Bullet000NormBase* b = bullet();
    if (!b)
        return false;
    curr_time_ += delta;
    const double e = eased_time(std::min(curr_time_ / all_time_, 1.0));
    if (e >= 1.0)
        return false;
    // The first control point lies midway, so on stairs a throw at least 160 px to the right meets
    // this from the start and ends at its first aim.
    const bool keep_first = is_stair_ && end_global_pos_.x - start_control_point_.x >= kStairScatterFrom;
    b->set_global_position(bezier(start_global_pos_, start_control_point_, second_control_point_,
                                  keep_first ? new_position_ : end_global_pos_, e));
    return true;
}

void BulletMovementParabola::reset_parabola_movement_be_umbrella_bounce() {
    Bullet000NormBase* b = bullet();
    if (!b)
        return;
    const Vector2 from = b->global_position();
    // Must be taken before the start is overwritten: a throw from x = 100 to 500, bounced at 480,
    // lands at 680.
    const double width = (end_global_pos_.x - start_global_pos_.x) / 2.0;
    start_global_pos_ = from;
    end_global_pos_ = {from.x + width, from.y};
    new_position_ = end_global_pos_;
    start_control_point_ = {(from.x + end_global_pos_.x) / 2.0,
                            std::min(from.y, end_global_pos_.y) + parabola_height / 2.0};
    second_control_point_ = end_global_pos_;
    curr_time_ = 0.0;
    is_stair_ = false;
    set_arc_time();
}

}  // namespace lk::game
