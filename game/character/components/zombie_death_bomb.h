#pragma once
// ZombieDeathBomb: what a mowed machine leaves instead of limbs, the node "Body/ZombieDeathBomb" of the
// kinds whose family sets "mowed_blast". activate_it moves it into the owner's parent keeping its place
// on screen, sounds "explosion" and starts its two emitters, a burst of shards and a cloud of smoke; it frees
// itself when both have finished, in whichever order.
#include "engine/core/object.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class Character000Base;

class ZombieDeathBomb : public Node2D {
  public:
    ZombieDeathBomb();

    WeakRef<Character000Base> owner_character;

    ParticleEmitter2D& shards() const { return *shards_; }
    ParticleEmitter2D& smoke() const { return *smoke_; }

    void activate_it();

  private:
    void emitter_finished();

    ParticleEmitter2D* shards_;
    ParticleEmitter2D* smoke_;
    int running_ = 0;
};

}  // namespace lk::game
