#pragma once
// BlinkComponent: makes a plant's eyes blink every blink_time seconds give or take up to one, while it
// is enabled. Each eyelid is a sprite of the rig with its pictures in order; a blink shows the first,
// then the second, then the first again, 0.1 s each (on the scaled clock, so also while paused), then
// hides the lid (or leaves it on the last picture when `show`). A blink checks after every step that
// the component is still enabled and hides the lid otherwise. The plant base switches it off for the
// reason Attack while its attack component attacks. A component without eyelids keeps no timer (and
// draws no random interval). Game thread.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class BlinkComponent : public ComponentNormBase {
  public:
    static constexpr double kBlinkStep = 0.1;

    struct Eyelid {
        WeakRef<Sprite2D> sprite;
        std::vector<std::string> pictures;  // at least one
    };

    BlinkComponent();

    // Settings of the scene.
    bool show = false;
    double blink_time = 5.0;
    std::vector<Eyelid> all_blink_body_change;

    Timer& blink_timer() const { return *blink_timer_; }

    void _ready() override;
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;

  private:
    void start_timer();
    void _on_blink_timer_timeout();
    Task blink(Eyelid eyelid);
    void hide_eyelids();

    Timer* blink_timer_;
};

}  // namespace lk::game
