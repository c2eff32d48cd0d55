/*
 * Builds one screen-sized panel per flash kind and animates its alpha. The constructor records
 * each panel's tint, and canvas_layer_effect_once uses the kind as an index to pick panel, tint
 * and running tween, so the three arrays must stay in the order of the enum. Calls come directly
 * or through the event bus.
 */
#include "game/fx/canvas_layer_effect.h"

#include <memory>

#include "engine/ui/color_rect.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"

namespace lk::game {

namespace {

constexpr Vector2 kScreen{800.0, 600.0};
constexpr Color kIceTint{0.56f, 0.85f, 1.0f, 0.0f};  // ice, see-through until a flash
constexpr Color kDoomTint{0.11f, 0.07f, 0.16f, 0.0f};

}  // namespace

CanvasLayerEffect::CanvasLayerEffect() : CanvasLayer("CanvasLayerEffect") {
    set_layer(kLayer);
    const std::array<std::pair<const char*, Color>, 2> panels{
        {{"Panel_Ice", kIceTint}, {"Panel_Doom", kDoomTint}}};
    for (size_t i = 0; i < panels.size(); ++i) {
        auto* rect = make_child<ColorRect>(panels[i].first);
        rect->set_size(kScreen);
        rect->set_color(panels[i].second);
        rect->set_mouse_filter(Control::MouseFilter::Ignore);
        panels_[i] = rect;
        tints_[i] = panels[i].second;
    }
    hide();
}

void CanvasLayerEffect::_enter_tree() {
    CanvasLayer::_enter_tree();
    if (EventBus* bus = EventBus::singleton())
        bus->subscribe(events::kCanvasLayerEffectOnce, this, "canvas_layer_effect_once", [this](int type) {
            // The event carries a plain int, and any other value would index past the two-element
            // arrays.
            if (type == int(E_CanvasLayerEffectType::Ice) || type == int(E_CanvasLayerEffectType::Doom))
                canvas_layer_effect_once(E_CanvasLayerEffectType(type));
        });
}

void CanvasLayerEffect::canvas_layer_effect_once(E_CanvasLayerEffectType type, double duration) {
    const size_t i = size_t(type);
    // Without this, the old tween would still write the same panel's color and its callback would
    // hide the new flash.
    if (running_[i])
        running_[i]->kill();
    ColorRect* rect = panels_[i];
    Color peak = tints_[i];
    // With the ice tint's alpha of 0 the peak is 0.3, reached after 0.15 s at the default
    // duration.
    peak.a += kFlashAlpha;
    show();
    running_[i] = create_tween(this);
    if (!running_[i])
        return;
    running_[i]->tween_property(rect, &ColorRect::color, &ColorRect::set_color, peak, duration / 2.0);
    running_[i]->tween_property(rect, &ColorRect::color, &ColorRect::set_color, tints_[i], duration / 2.0);
    running_[i]->tween_callback([this, i] {
        running_[i] = nullptr;
        hide();
    });
}

}  // namespace lk::game
