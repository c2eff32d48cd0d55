/*
 * Builds the cloud's animation in code and lets it decide how long the effect lives. Activation
 * pushes the screen flash onto the event bus, restarts the fire and plays the clip, whose end
 * frees the effect along with the fire.
 */
#include "game/fx/bomb_effect_doom.h"

#include "engine/anim/animation_clip.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/fx/bomb_particles.h"
#include "game/fx/canvas_layer_effect.h"

namespace lk::game {

namespace {

Ref<AnimationClip> cloud_clip() {
    auto clip = Ref<AnimationClip>::make(std::string(BombEffectDoom::kIdle), BombEffectDoom::kIdleLength);
    const int scale = clip->add_value_track("Cloud", "scale");
    clip->add_value_key(scale, 0.0, Vector2{0.3, 0.3});
    clip->add_value_key(scale, 0.4, Vector2{1.1, 1.1});
    clip->add_value_key(scale, 1.6, Vector2{1.4, 1.3});
    const int rise = clip->add_value_track("Cloud", "position");
    clip->add_value_key(rise, 0.0, Vector2{0.0, 0.0});
    clip->add_value_key(rise, 1.6, Vector2{0.0, -50.0});
    const int fade = clip->add_value_track("Cloud", "modulate");
    clip->add_value_key(fade, 0.0, Color{1.0f, 1.0f, 1.0f, 1.0f});
    // The repeated opaque key holds the cloud solid for the first second, so the fade takes only
    // the last 0.6 s.
    clip->add_value_key(fade, 1.0, Color{1.0f, 1.0f, 1.0f, 1.0f});
    clip->add_value_key(fade, 1.6, Color{1.0f, 1.0f, 1.0f, 0.0f});
    return clip;
}

}  // namespace

BombEffectDoom::BombEffectDoom()
    : player_(make_child<AnimationPlayer>("AnimationPlayer")),
      fire_(add_burst("Fire", bomb_particles::fire_ball(180.0))) {
    auto* cloud = make_child<Sprite2D>("Cloud");
    cloud->set_texture(kCloudTexture);
    // Scaling also scales this offset, so the cloud grows up from the node's origin: its 180 px
    // lift is 54 px at scale 0.3 and 198 px at 1.1.
    cloud->set_offset({0.0, -180.0});
    player_->add_animation(std::string(kIdle), cloud_clip());
    player_->animation_finished.connect(this, [this](const std::string&) { queue_free(); });
}

void BombEffectDoom::_activate() {
    // Without an event bus only the flash is skipped; the fire and the cloud still play.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCanvasLayerEffectOnce,
                        int(CanvasLayerEffect::E_CanvasLayerEffectType::Doom));
    fire_->restart();
    player_->play(kIdle);
}

}  // namespace lk::game
