#pragma once
// BulletEffect000Base: the hit effect of a flying projectile, its child "BulletEffect", hidden until a
// hit. activate_bullet_effect takes the projectile's drawing depth and moves the effect, keeping its
// place on screen, to the projectile's parent (the projectile container), so that it outlives the
// projectile; subclasses then play it and free it when it has played. It plays once: a second
// activation is ignored.
#include <string>

#include "engine/render/node_2d.h"

namespace lk::game {

class BulletEffect000Base : public Node2D {
  public:
    explicit BulletEffect000Base(std::string name = "BulletEffect");

    // Whether a hit shows the effect.
    bool is_bullet_effect = true;

    // Called by the projectile's hit after placing the effect.
    virtual void activate_bullet_effect();

  protected:
    // What the kind plays once it has left the projectile; it frees itself at the end.
    virtual void play() { queue_free(); }

  private:
    bool activated_ = false;
};

}  // namespace lk::game
