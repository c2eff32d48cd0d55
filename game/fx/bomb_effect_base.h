#pragma once
// BombEffectBase: the picture of an explosion, the child "BombEffect" of a bomb component (or made by
// the lawn for the lane fire). It is hidden until activate_bomb_effect (also callable by that name):
// then it shows itself and, inside a running battle, moves under the battle's explosion container
// keeping its place on screen, so it outlives the plant or shell that exploded; outside a battle (a
// preview) it stays and plays under its owner. Each kind then plays its own steps (_activate) and frees
// itself when its particles or animation end. Lifetimes run on the game clock, so a paused battle holds
// its explosions where they are.
#include <string>

#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class BombEffectBase : public Node2D {
  public:
    explicit BombEffectBase(std::string name = "BombEffect");

    void activate_bomb_effect();
    bool is_activated() const { return activated_; }

  protected:
    virtual void _activate() = 0;
    // Sets the battle camera shaking by up to `strength` pixels.
    static void shake(double strength);
    // The battle's hit stop of a big blast (HitStop).
    void hit_stop() const;
    // A one-shot burst emitter child, not emitting until started.
    ParticleEmitter2D* add_burst(std::string name, ParticleEmitter2D::Parameters params);
    // Frees the effect once the emitter has finished.
    Task free_after(WeakRef<ParticleEmitter2D> emitter);

  private:
    bool activated_ = false;
};

}  // namespace lk::game
