#pragma once
// DeathLight: the short full-screen flash of warm light at the robot boss's death, a canvas layer above
// the battle and its interface. Its rectangle covers the view and lets the mouse through; it shows
// nothing between flashes. A flash rises to full opacity, holds, and falls back to transparent; a new
// flash during one starts its rise from the opacity reached so far.
#include "engine/core/object.h"
#include "engine/render/canvas_layer.h"
#include "engine/tween/tween.h"
#include "engine/ui/color_rect.h"

namespace lk::game {

class DeathLight : public CanvasLayer {
  public:
    static constexpr int kLayer = 100;

    DeathLight();

    Color flash_color{1.0f, 0.9f, 0.6f, 1.0f};
    double fade_in_duration = 0.1;
    double hold_duration = 0.05;
    double fade_out_duration = 0.3;

    void flash();
    // The rectangle's opacity multiplier, 0 to 1.
    double opacity() const;

    void _ready() override;

  private:
    ColorRect* rect_;
    Ref<Tween> flash_tween_;
};

}  // namespace lk::game
