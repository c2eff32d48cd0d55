#include "game/fx/bomb_effect_ice.h"

#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

BombEffectIce::BombEffectIce() : shards_(add_burst("Shards", bomb_particles::ice_burst())) {}

void BombEffectIce::_activate() {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCanvasLayerEffectOnce, kFlashIce);
    shards_->restart();
    run(free_after(WeakRef<ParticleEmitter2D>(shards_)));
}

}  // namespace lk::game
