/*
 * Moves a zombie horizontally in each physics step, either against the shift of an animated ground
 * marker or by a computed speed. Both ways end in move_y_correct, which turns the horizontal step
 * into a slope correction and, during a climb, into lift for the body. Stop reasons are kept as
 * separate flags and is_move_ is derived from them, so one system releasing its reason does not
 * cancel another's. A step is positive when the zombie moves left, since it is subtracted from x.
 * The run-off check and the ladder descent come before the is_move_ test and therefore also run
 * while the zombie is held.
 */
#include "game/character/components/move_component.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "game/character/body_character.h"
#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

MoveComponent::MoveComponent() : ComponentNormBase("MoveComponent") {
    register_method("_walking_start", [this](const VariantList&) {
        _walking_start();
        return Variant();
    });
    register_method("_walking_end", [this](const VariantList&) {
        _walking_end();
        return Variant();
    });
}

void MoveComponent::_ready() {
    ComponentNormBase::_ready();
    curr_speed_ = ori_speed;
    auto* zombie = dynamic_cast<Zombie000Base*>(parent());
    if (!zombie) {
        print_error(get_path() + ": a movement component belongs right under a zombie; it stays still");
        return;
    }
    zombie_ = zombie;
    body_ = zombie->body();
    if (move_mode_ == E_MoveMode::Ground)
        find_ground();
    set_physics_process(true);
}

void MoveComponent::update_move_mode(E_MoveMode mode) {
    move_mode_ = mode;
    // A scene that starts in Speed mode skips the lookup in _ready, so the marker is searched on
    // the change to Ground.
    if (mode == E_MoveMode::Ground && !ground_.get())
        find_ground();
}

void MoveComponent::find_ground() {
    if (Zombie000Base* zombie = zombie_.get())
        ground_ = zombie->get_node_as<Node2D>(kGroundMarkerPath);
}

Node2D* MoveComponent::ground() {
    Node2D* marker = ground_.get();
    if (!marker && !ground_reported_) {
        ground_reported_ = true;
        print_error(get_path() + ": no ground marker " + kGroundMarkerPath +
                    " to walk by; the zombie stands still in Ground mode");
    }
    return marker;
}

void MoveComponent::owner_update_speed(double speed_product) {
    curr_speed_product_ = speed_product;
    // With ori_speed 20, product 0.5 and multiplier 4 the result is 40. The product starts at 0,
    // so update_only_move_speed gives 0 until the owner has reported one.
    curr_speed_ = ori_speed * speed_product * curr_speed_move_;
}

void MoveComponent::update_only_move_speed(double speed_move) {
    curr_speed_move_ = speed_move;
    curr_speed_ = ori_speed * curr_speed_product_ * speed_move;
}

void MoveComponent::update_move_factor(bool value, E_MoveFactor factor) {
    move_factors_[size_t(factor)] = value;
    is_move_ = std::ranges::none_of(move_factors_, [](bool holds) { return holds; });
    // The stored marker x goes stale while the zombie is held. Restarting makes the next step
    // re-read it; otherwise all the marker's travel during the hold would be applied as one leap.
    if (is_move_)
        walking_status_ = WalkingStatus::start;
}

bool MoveComponent::get_exclude_dancer_move_res() const {
    for (size_t i = 0; i < kMoveFactorCount; ++i) {
        if (move_factors_[i] && E_MoveFactor(i) != E_MoveFactor::IsDancerAttack)
            return false;
    }
    return true;
}

void MoveComponent::_on_animation_finished(const std::string& /*animation_name*/) {
    walking_status_ = WalkingStatus::end;
}

void MoveComponent::update_previous_ground_global_x() {
    if (Node2D* marker = ground_.get())
        previous_ground_global_x_ = marker->global_position().x;
}

void MoveComponent::set_move_dir_y_correct_slope(Vector2 direction) {
    // move_y_correct divides by x, so a purely vertical direction cannot be kept. The zero vector
    // passes this test and means no slope.
    if (direction.x == 0.0 && direction.y != 0.0) {
        print_error(get_path() + ": a slope direction needs a horizontal part; taken as no slope");
        direction = {};
    }
    move_dir_y_correct_slope_ = direction;
}

void MoveComponent::move_y_correct(double s) {
    Zombie000Base* zombie = zombie_.get();
    const bool on_slope = move_dir_y_correct_slope_ != Vector2{};
    // For direction (0.8, 0.6), a step of 8 to the left gives -8 / 0.8 * 0.6 = -6, which is 6
    // pixels up; a step to the right gives the opposite sign.
    if (on_slope)
        signal_move_body_y.emit(-s / move_dir_y_correct_slope_.x * move_dir_y_correct_slope_.y);
    if (zombie)
        zombie->is_roofing = on_slope;
    if (ladder_state_ == E_LadderState::Up)
        ladder_up(s);
}

void MoveComponent::start_ladder() {
    if (ladder_state_ != E_LadderState::None)
        return;
    // The totals start afresh so that the descent is measured against this climb alone.
    x_on_ladder_ = 0.0;
    sum_y_value_correct_ladder_up_ = 0.0;
    sum_y_value_correct_ladder_down_ = 0.0;
    ladder_state_ = E_LadderState::Up;
}

void MoveComponent::ladder_up(double s) {
    // The absolute value makes the body rise whichever way the zombie walks. A step of 2 lifts it
    // by 5, and the full 25 pixels by 62.5.
    const double step = std::abs(s);
    const double lift = step * kMoveDirYCorrectLadder.y / kMoveDirYCorrectLadder.x;
    x_on_ladder_ += step;
    sum_y_value_correct_ladder_up_ += lift;
    if (BodyCharacter* body = body_.get())
        body->set_position({body->position().x, body->position().y - lift});
    // The last step is not cut short: the lift may pass 25 px × 2.5 by part of one step.
    if (x_on_ladder_ >= kMaxXOnLadderUp)
        ladder_state_ = E_LadderState::Down;
}

void MoveComponent::ladder_down(double delta) {
    double dy = kSpeedLadderDown * delta;
    sum_y_value_correct_ladder_down_ += dy;
    // The last step is shortened so the body ends at the height it started from. If the climb was
    // 62.5 and this step brings the descent to 63, dy is reduced by 0.5.
    if (sum_y_value_correct_ladder_down_ > sum_y_value_correct_ladder_up_) {
        dy -= sum_y_value_correct_ladder_down_ - sum_y_value_correct_ladder_up_;
        ladder_state_ = E_LadderState::None;
    }
    if (BodyCharacter* body = body_.get())
        body->set_position({body->position().x, body->position().y + dy});
}

void MoveComponent::enable_component(E_IsEnableFactor factor) {
    ComponentNormBase::enable_component(factor);
    // Another disable reason may still hold after this one is cleared, so the movement flag is
    // released just when none is left. Disabling needs no such test, as any reason is enough.
    if (is_enabling())
        update_move_factor(false, E_MoveFactor::IsDisable);
}

void MoveComponent::disable_component(E_IsEnableFactor factor) {
    ComponentNormBase::disable_component(factor);
    update_move_factor(true, E_MoveFactor::IsDisable);
}

void MoveComponent::_physics_process(double delta) {
    Zombie000Base* zombie = zombie_.get();
    if (!zombie)
        return;
    run_off_kill(*zombie);
    if (ladder_state_ == E_LadderState::Down)
        ladder_down(delta);
    if (!is_move_)
        return;
    if (move_mode_ == E_MoveMode::Ground)
        move_ground(*zombie);
    else
        move_speed(*zombie, delta);
}

void MoveComponent::run_off_kill(Zombie000Base& zombie) {
    // Once: a zombie that outlives the blow must not lose it again every step.
    if (run_off_done_ || !zombie.is_run_end || global_position().x <= kRunOffX)
        return;
    // Set before the damage, so nothing that the loss sets off can deal it twice.
    run_off_done_ = true;
    if (HpComponent* hp = zombie.hp_component())
        hp->Hp_loss(kRunOffDamage);
}

void MoveComponent::move_ground(Zombie000Base& zombie) {
    Node2D* marker = ground();
    if (!marker)
        return;
    // The end state re-reads the marker in every step without moving; start does so for one step
    // and then passes to walking. A clip that resets the marker therefore causes no jump of the
    // zombie.
    switch (walking_status_) {
        case WalkingStatus::end:
            break;
        case WalkingStatus::start:
            walking_status_ = WalkingStatus::walking;
            break;
        case WalkingStatus::walking: {
            // Against the marker's change: the feet stay where they are while the body goes on.
            const double offset = marker->global_position().x - previous_ground_global_x_;
            // If the marker went from x = 300 to 302, the offset is 2 and the zombie moves 2 to
            // the left, which brings the marker back to 300 on screen.
            zombie.set_position({zombie.position().x - offset, zombie.position().y});
            // Read again after the move, because the marker sits under the zombie and has just
            // moved with it. Keeping the 302 from before would give an offset of -2 in the next
            // step and undo the walk.
            previous_ground_global_x_ = marker->global_position().x;
            move_y_correct(offset);
            return;
        }
    }
    previous_ground_global_x_ = marker->global_position().x;
}

void MoveComponent::move_speed(Zombie000Base& zombie, double delta) {
    // At 60 pixels per second and a step of 1/60 s this is 1 pixel: to the left for direction 1,
    // to the right for -1.
    const double step = delta * curr_speed_ * zombie.direction_x_root();
    zombie.set_position({zombie.position().x - step, zombie.position().y});
    move_y_correct(step);
}

}  // namespace lk::game
