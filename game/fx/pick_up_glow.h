#pragma once
// PickUpGlow: the glow under a prize lying on the lawn (the trophy, a present), which swells to
// kPulseScale and back, kPulseSeconds each way with sine easing, for as long as it lies.
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/tween/tween.h"

namespace lk::game {

class PickUpGlow {
  public:
    static constexpr double kPulseScale = 1.5;
    static constexpr double kPulseSeconds = 1.0;

    // The looping pulse on `glow`; null when the glow is outside a tree.
    static Ref<Tween> pulse(Node2D& glow);
};

}  // namespace lk::game
