/*
 * The picture and the shard emitter are built once in the constructor; activation asks for the
 * screen flash, restarts the shards and gives the emitter to the task that ends the effect.
 */
#include "game/fx/bomb_effect_ice.h"

#include "engine/render/sprite_2d.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/fx/bomb_particles.h"
#include "game/fx/canvas_layer_effect.h"

namespace lk::game {

BombEffectIce::BombEffectIce() : shards_(add_burst("Shards", bomb_particles::ice_burst())) {
    auto* burst = make_child<Sprite2D>("Burst");
    burst->set_texture(kBurstTexture);
    burst->set_offset({0.0, -60.0});
}

void BombEffectIce::_activate() {
    // Without an event bus only the flash is lost.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCanvasLayerEffectOnce, int(CanvasLayerEffect::E_CanvasLayerEffectType::Ice));
    shards_->restart();
    run(free_after(WeakRef<ParticleEmitter2D>(shards_)));
}

}  // namespace lk::game
