#pragma once
// Bullet016CobCannon: the cob cannon's shell, aimed by the player. Told its point (init_cannon), it
// rises out of sight (its body to 1000 px up in 0.3 s, shadow hidden), moves over the point, shows its
// shadow and waits 0.5 s of game time, turns nose down and falls (0.5 s) while its shadow darkens and
// spreads, then its bomb component ("BombComponent", an area bomb whose blast area "Area2DBomb" covers the
// 3 × 3 cells about the point; on a roof raised by the slope's height there) goes off once and the shell
// frees itself. It has no lane and no hit rule. The banana (Bullet024Banana) falls likewise, slower.
#include <string>

#include "engine/time/task.h"
#include "game/bullet/bullet_000_base.h"

namespace lk::game {

class BombComponentBase;

class Bullet016CobCannon : public Bullet000Base {
  public:
    static constexpr int kDepth = 4000;
    static constexpr double kRiseHeight = 1000.0;
    static constexpr double kRiseSeconds = 0.3;
    static constexpr double kHoverSeconds = 0.5;

    explicit Bullet016CobCannon(std::string name = "Bullet016CobCannon");

    Vector2 target_global_pos() const { return target_global_pos_; }
    BombComponentBase* bomb_component() const;

    void init_cannon(Vector2 curr_target_global_pos);
    void _ready() override;

  protected:
    virtual double turn_degrees() const { return 90.0; }
    virtual double fall_seconds() const { return 0.5; }

  private:
    Task fall();

    Vector2 target_global_pos_{};
};

}  // namespace lk::game
