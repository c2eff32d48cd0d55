#pragma once
// StompShake: shakes the active camera when the robot boss's foot lands: a decaying random displacement
// of the camera's position, one step every 1 / frequency seconds for shake_duration, after which the
// camera glides back to where it stood. A shake during a shake stops the first one and rests at the
// camera's position at that moment. It moves the camera's position, so the battle camera's own
// trembling (its offset) can run at the same time.
#include "engine/core/object.h"
#include "engine/render/camera_2d.h"
#include "engine/render/node_2d.h"
#include "engine/time/timer.h"
#include "engine/tween/tween.h"
#include "game/core/random_source.h"

namespace lk::game {

class StompShake : public Node2D {
  public:
    static constexpr double kGlideBackSeconds = 0.05;

    explicit StompShake(RandomSource& random = RandomSource::global());

    double shake_duration = 0.2;
    double max_offset = 8.0;
    double frequency = 60.0;

    void shake();
    Camera2D* camera() const { return camera_.get(); }
    Vector2 rest_position() const { return rest_position_; }

  private:
    void end_shake();

    RandomSource* random_;
    WeakRef<Camera2D> camera_;
    Vector2 rest_position_;
    Timer* end_timer_;
    Ref<Tween> shake_movement_;
};

}  // namespace lk::game
