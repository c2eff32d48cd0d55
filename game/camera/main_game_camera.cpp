/*
 * Moves the view by two independent means: a tween on the global position for pans and a random
 * offset, redrawn each frame, for shakes. The shake's amplitude lives in Global, where _process
 * reads it and lets it run down to 0.
 */
#include "game/camera/main_game_camera.h"

#include <algorithm>

#include "game/core/global.h"
#include "game/core/random_source.h"

namespace lk::game {

MainGameCamera::MainGameCamera() : Camera2D("MainGameCamera"), shake_random_(RandomSource::global().seed()) {
    set_process(true);
}

Signal<>& MainGameCamera::move_to(Vector2 target, double duration) {
    // A pan still under way is killed first, or two tweens would write the position at once. The
    // signal returned belongs to the new tween.
    if (pan_)
        pan_->kill();
    pan_ = create_tween(this);
    pan_->tween_property(this, &Node2D::global_position, &Node2D::set_global_position, target, duration)
        ->set_trans(TransitionType::Sine)
        ->set_ease(EaseType::InOut);
    return pan_->finished;
}

void MainGameCamera::_process(double delta) {
    Global* global = Global::singleton();
    if (!global)
        return;
    const double strength = global->strength;
    // Written as a negation, the test also catches a NaN amplitude; the offset goes back to zero,
    // so no remnant of the last shake stays.
    if (!(strength > 0.0)) {
        set_offset({});
        return;
    }
    set_offset(Vector2{shake_random_.randf_range(-strength, strength),
                       shake_random_.randf_range(-strength, strength)});
    global->strength = std::max(0.0, strength - global->camera_recovery_speed * delta);
}

}  // namespace lk::game
