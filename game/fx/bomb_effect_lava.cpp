#include "game/fx/bomb_effect_lava.h"

#include "game/fx/bomb_particles.h"

namespace lk::game {

BombEffectLava::BombEffectLava() : fire_(add_burst("Fire", bomb_particles::fire_ball(90.0))) {}

void BombEffectLava::_activate() {
    shake(kShake);
    fire_->restart();
    run(free_after(WeakRef<ParticleEmitter2D>(fire_)));
}

}  // namespace lk::game
