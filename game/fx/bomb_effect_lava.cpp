/*
 * The constructor builds the picture and the fire emitter; activation shakes the camera, makes the
 * hit stop, restarts the fire and passes it weakly to the freeing task.
 */
#include "game/fx/bomb_effect_lava.h"

#include "engine/render/sprite_2d.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

BombEffectLava::BombEffectLava() : fire_(add_burst("Fire", bomb_particles::fire_ball(90.0))) {
    auto* blast = make_child<Sprite2D>("Blast");
    blast->set_texture(kBlastTexture);
    blast->set_offset({0.0, -50.0});
}

void BombEffectLava::_activate() {
    shake(kShake);
    hit_stop();
    fire_->restart();
    run(free_after(WeakRef<ParticleEmitter2D>(fire_)));
}

}  // namespace lk::game
