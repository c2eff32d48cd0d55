#pragma once
// BulletEffect001Norm: the splat where a projectile hits. Activated, it shows its splat "Splats"
// bursting open and fading for kSplatSeconds, then frees itself. Its wait runs on while the game is
// paused, so a splat never hangs on a paused screen.
#include "engine/time/task.h"
#include "game/fx/bullet_effect_000_base.h"

namespace lk::game {

class BulletEffect001Norm : public BulletEffect000Base {
  public:
    static constexpr double kSplatSeconds = 0.4;

    BulletEffect001Norm() = default;

    Node2D* splats() const { return get_node_as<Node2D>("Splats"); }

  protected:
    void play() override;

  private:
    Task splat();
};

}  // namespace lk::game
