#pragma once
// MainGameCamera: the battle camera. It pans between the lawn (-150, 0) and the street (120, 0) by
// tweening its global position with a sine ease in and out, and shakes every frame by the camera-shake
// amplitude `strength` of Global, drawing its offset (not its position) within ±strength and letting the
// amplitude die away at camera_recovery_speed pixels per second, so a pan and a shake can run together.
// It follows the game's pause unless the battle marks it to keep running. The shake draws from a stream
// of its own, and only while it shakes: the number of frames drawn never changes the game's draws.
#include "engine/core/object.h"
#include "engine/render/camera_2d.h"
#include "engine/tween/tween.h"
#include "game/core/random_source.h"

namespace lk::game {

class MainGameCamera : public Camera2D {
  public:
    static constexpr Vector2 kLawnView{-150.0, 0.0};
    static constexpr Vector2 kStreetView{120.0, 0.0};
    static constexpr double kPanSeconds = 2.0;

    MainGameCamera();

    // Pans to the global position in `duration` seconds; the result fires when the pan has ended.
    Signal<>& move_to(Vector2 target, double duration);
    Signal<>& move_look_zombie() { return move_to(kStreetView, kPanSeconds); }
    Signal<>& move_back_ori() { return move_to(kLawnView, kPanSeconds); }

    void _process(double delta) override;

  private:
    Ref<Tween> pan_;
    RandomSource shake_random_;
};

}  // namespace lk::game
