/*
 * Keeps the flash rectangle transparent until flash() runs one tween over its modulate alpha,
 * which leaves the alpha of flash_color as a separate factor.
 */
#include "game/character/zombie/boss/death_light.h"

#include <memory>

namespace lk::game {

namespace {

constexpr Vector2 kViewSize{800.0, 600.0};

}  // namespace

DeathLight::DeathLight() : CanvasLayer("DeathLight") {
    set_layer(kLayer);
    auto rect = std::make_unique<ColorRect>("Flash");
    rect->set_mouse_filter(Control::MouseFilter::Ignore);
    rect->set_modulate({1.0f, 1.0f, 1.0f, 0.0f});
    rect_ = add_child(std::move(rect));
    register_method("flash", [this](const VariantList&) {
        flash();
        return Variant();
    });
}

void DeathLight::_ready() {
    rect_->set_color(flash_color);
    rect_->set_size(kViewSize);
}

double DeathLight::opacity() const {
    return rect_->modulate().a;
}

void DeathLight::flash() {
    if (flash_tween_)
        flash_tween_->kill();
    flash_tween_ = create_tween(rect_);
    if (!flash_tween_)
        return;
    const auto set = [rect = rect_](const double& a) { rect->set_modulate({1.0f, 1.0f, 1.0f, float(a)}); };
    // The rise takes the whole fade_in_duration wherever it starts: from 0.6 the remaining 0.4 is
    // spread over the same 0.1 s, so it climbs more slowly than from 0.
    flash_tween_->tween_method<double>(rect_, set, opacity(), 1.0, fade_in_duration);
    flash_tween_->tween_interval(hold_duration);
    flash_tween_->tween_method<double>(rect_, set, 1.0, 0.0, fade_out_duration);
}

}  // namespace lk::game
