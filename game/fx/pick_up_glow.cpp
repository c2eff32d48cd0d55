/*
 * Builds an endless two-step scale tween bound to the glow node and hands it to the caller.
 */
#include "game/fx/pick_up_glow.h"

namespace lk::game {

Ref<Tween> PickUpGlow::pulse(Node2D& glow) {
    Ref<Tween> pulse = create_tween(&glow);
    if (!pulse)
        return pulse;
    // Zero loops means repeat without end, so this tween does not finish by itself.
    pulse->set_loops(0)->set_trans(TransitionType::Sine)->set_ease(EaseType::InOut);
    pulse->tween_property(&glow, &Node2D::scale, &Node2D::set_scale, Vector2{kPulseScale, kPulseScale},
                          kPulseSeconds);
    pulse->tween_property(&glow, &Node2D::scale, &Node2D::set_scale, Vector2{1.0, 1.0}, kPulseSeconds);
    return pulse;
}

}  // namespace lk::game
