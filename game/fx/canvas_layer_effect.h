#pragma once
// CanvasLayerEffect: the battle's full-screen flash, a canvas layer above the lawn with one panel per
// kind ("Panel_Ice", "Panel_Doom"). canvas_layer_effect_once (also the event "canvas_layer_effect_once"
// with the kind, subscribed when the layer enters the tree) stops a flash of the same kind that runs,
// shows the layer and raises the panel's alpha by 0.3 from its own tint over half the duration and back
// over the other half; when a flash ends the whole layer hides (a flash of the other kind running beside
// it included). The panels keep their tints between flashes. Tweens on the battle's clock.
#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/canvas_layer.h"
#include "engine/tween/tween.h"

namespace lk {
class ColorRect;
}  // namespace lk

namespace lk::game {

class CanvasLayerEffect : public CanvasLayer {
  public:
    enum class E_CanvasLayerEffectType { Ice = 0, Doom = 1 };
    static constexpr double kDefaultDuration = 0.3;
    static constexpr float kFlashAlpha = 0.3f;
    static constexpr int kLayer = 20;  // above the lawn and the bank, below the menus

    CanvasLayerEffect();

    ColorRect* panel(E_CanvasLayerEffectType type) const { return panels_[size_t(type)]; }

    void canvas_layer_effect_once(E_CanvasLayerEffectType type, double duration = kDefaultDuration);

    void _enter_tree() override;

  private:
    std::array<ColorRect*, 2> panels_{};
    std::array<Color, 2> tints_{};
    std::array<Ref<Tween>, 2> running_{};
};

}  // namespace lk::game
