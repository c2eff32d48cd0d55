#pragma once
// BlinkComponent: makes a plant's eyes blink every blink_time seconds, give or take one (drawn anew at
// every start). Each record of all_blink_body_change names an eyelid sprite (its first sprite_change,
// relative to this component) and the blink's pictures (its sprite_change_texture, in order): a blink
// shows p0, then p1, p0 and, 0.1 s apart, hides the eyelid or, with `show`, leaves it on the last
// picture. All eyelids blink together. The timer counts game time; the 0.1 s steps run on while the
// game is paused. A blink checks after each step that the component is still enabled, and hides the
// eyelid and stops when it is not; disabling stops the timer and hides every eyelid, enabling restarts
// the timer. Game thread.
#include <vector>

#include "engine/core/object.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"
#include "engine/time/timer.h"
#include "game/character/components/component_norm_base.h"
#include "game/character/resource_body_change.h"

namespace lk::game {

class BlinkComponent : public ComponentNormBase {
  public:
    static constexpr double kBlinkStep = 0.1;

    BlinkComponent();

    // Settings of the plant's scene.
    bool show = false;
    double blink_time = 5.0;
    std::vector<Ref<ResourceBodyChange>> all_blink_body_change;

    Timer& blink_timer() const { return *timer_; }
    // The eyelid of a record, or null when its path leads nowhere.
    Sprite2D* eyelid(const ResourceBodyChange& change) const;

    void _ready() override;
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;

  private:
    void start_timer();
    void _on_blink_timer_timeout();
    Task blink_once(WeakRef<Sprite2D> eyelid, std::vector<std::string> pictures);
    void hide_eyelids() const;

    Timer* timer_;
};

}  // namespace lk::game
