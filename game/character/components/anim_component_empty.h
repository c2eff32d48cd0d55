#pragma once
// AnimComponentEmpty: the adapter of a character without animation: it does nothing, its origin speed
// stays unset and it never reports a finished animation.
#include "game/character/components/anim_component_base.h"

namespace lk::game {

class AnimComponentEmpty : public AnimComponentBase {
  public:
    void owner_update_speed(double /*speed_product*/) override {}
    void update_anim_speed_scale(double /*speed_scale*/) override {}
};

}  // namespace lk::game
