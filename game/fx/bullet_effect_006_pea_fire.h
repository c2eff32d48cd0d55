#pragma once
// BulletEffect006PeaFire: the burst of flame where a burning pea hits. Activated, it plays its
// animation "fire_done" (its player "AnimationPlayer") and frees itself when the animation ends; the
// player runs on while the game is paused. Without the animation it frees itself at once.
#include "game/fx/bullet_effect_000_base.h"

namespace lk {
class AnimationPlayer;
}

namespace lk::game {

class BulletEffect006PeaFire : public BulletEffect000Base {
  public:
    static constexpr const char* kFireDone = "fire_done";

    BulletEffect006PeaFire() = default;

    AnimationPlayer* animation_player() const;

  protected:
    void play() override;
};

}  // namespace lk::game
