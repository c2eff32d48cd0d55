/*
 * Starts both bursts together and leaves the rest to two tasks timed by the fire alone, one for
 * the lettering and one for the whole effect.
 */
#include "game/fx/bomb_effect_cherry_bomb.h"

#include "game/fx/bomb_particles.h"

namespace lk::game {

BombEffectCherryBomb::BombEffectCherryBomb(double radius)
    : fire_(add_burst("Fire", bomb_particles::fire_ball(radius))),
      smoke_(add_burst("Smoke", bomb_particles::smoke_ring(radius))) {
    auto* font = make_child<Sprite2D>("ExplosiveFont");
    font->set_texture(kFontTexture);
    font->set_z_index(1);
    lettering_ = WeakRef<Sprite2D>(font);
}

void BombEffectCherryBomb::_activate() {
    shake(kShake);
    hit_stop();
    fire_->restart();
    smoke_->restart();
    run(drop_lettering());
    // The smoke is not waited for: being a child, it goes with the effect when the fire finishes.
    run(free_after(WeakRef<ParticleEmitter2D>(fire_)));
}

Task BombEffectCherryBomb::drop_lettering() {
    co_await wait(fire_->parameters().lifetime / 2.0);
    if (Sprite2D* font = lettering_.get())
        font->queue_free();
}

}  // namespace lk::game
