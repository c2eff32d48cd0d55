#pragma once
// CobCannonTarget: the aimed launchers' target mark. Activated (activate_it), it shows and follows the
// pointer every frame; the next left press on the lawn (a lawn cell's button or no control at all under
// the pointer) moves it there, emits signal_cannon_fire with that global point and hides it, and a right
// press hides it without firing. Those presses are taken (no cell hears them); a press on any other
// control (a card, the menu) passes on. It reads input before the GUI while active. Game thread.
#include <string_view>

#include "engine/core/signal.h"
#include "engine/input/input_event.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class CobCannonTarget : public Node2D {
  public:
    static constexpr std::string_view kPicture = "res://assets/image/item/cob_cannon_target.svg";

    CobCannonTarget();

    bool is_active() const { return is_active_; }
    void activate_it();
    void deactivate_it();

    void _process(double delta) override;
    void _input(InputEvent& event) override;

    Signal<Vector2> signal_cannon_fire;

  private:
    // Whether the press at the canvas point lands on the lawn rather than on a control of its own.
    bool is_on_lawn(Vector2 canvas_point) const;

    bool is_active_ = false;
};

}  // namespace lk::game
