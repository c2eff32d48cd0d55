/*
 * Soil and fire emitters start together on activation, along with the shake and hit stop.
 */
#include "game/fx/bomb_effect_potato_mine.h"

#include "engine/render/sprite_2d.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

BombEffectPotatoMine::BombEffectPotatoMine()
    : dirt_(add_burst("Dirt", bomb_particles::dirt_burst())),
      fire_(add_burst("Fire", bomb_particles::fire_ball(50.0))) {
    auto* blast = make_child<Sprite2D>("Blast");
    blast->set_texture(kBlastTexture);
    blast->set_offset({0.0, -50.0});
}

void BombEffectPotatoMine::_activate() {
    shake(kShake);
    dirt_->restart();
    fire_->restart();
    hit_stop();
    // The soil is waited for because it lives longer, 0.9 s against the fire's 0.7 s.
    run(free_after(WeakRef<ParticleEmitter2D>(dirt_)));
}

}  // namespace lk::game
