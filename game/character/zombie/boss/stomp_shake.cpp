/*
 * Queues a whole shake on the active camera as one tween: random positions around the rest
 * position, drawn in advance. Both the one-shot timer and the tween's last callback lead to
 * end_shake(), which kills what is left of the movement and glides the camera back.
 */
#include "game/character/zombie/boss/stomp_shake.h"

#include <memory>

#include "engine/time/scene_tree.h"

namespace lk::game {

StompShake::StompShake(RandomSource& random) : Node2D("StompShake"), random_(&random) {
    auto timer = std::make_unique<Timer>("EndTimer");
    timer->set_one_shot(true);
    end_timer_ = add_child(std::move(timer));
    end_timer_->timeout.connect(this, [this] { end_shake(); });
}

void StompShake::end_shake() {
    if (shake_movement_) {
        shake_movement_->kill();
        shake_movement_ = nullptr;
    }
    Camera2D* shaken = camera_.get();
    if (!shaken)
        return;
    if (Ref<Tween> back = create_tween(shaken))
        back->tween_property(shaken, &Node2D::position, &Node2D::set_position, rest_position_,
                             kGlideBackSeconds);
}

void StompShake::shake() {
    if (camera_.get()) {
        end_timer_->stop();
        end_shake();
    }
    SceneTree* tree = this->tree();
    Camera2D* active = tree ? Camera2D::current_for(*tree) : nullptr;
    camera_ = active;
    if (!active)
        return;
    rest_position_ = active->position();
    end_timer_->start(shake_duration);
    shake_movement_ = create_tween(active);
    if (!shake_movement_)
        return;
    const double step = 1.0 / frequency;
    for (double t = 0.0; t < shake_duration; t += step) {
        // The range shrinks linearly: with max_offset 8 and shake_duration 0.2 it is 8 either way
        // at t = 0 and 4 at t = 0.1.
        const double strength = max_offset * (shake_duration - t) / shake_duration;
        const Vector2 offset{random_->randf_range(-strength, strength),
                             random_->randf_range(-strength, strength)};
        shake_movement_->tween_property(active, &Node2D::position, &Node2D::set_position,
                                        rest_position_ + offset, step);
    }
    shake_movement_->tween_callback([this] {
        // Dropped first, so that end_shake() does not kill the tween that is running this
        // callback.
        shake_movement_ = nullptr;
        end_shake();
    });
}

}  // namespace lk::game
