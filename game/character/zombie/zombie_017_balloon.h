#pragma once
// Zombie017Balloon: the balloon zombie, the ordinary zombie's body floating under a balloon (its armour
// 1) over the plants. It flies (status IsSky from its entry, walking by speed, its hurt box raised by
// kRaise) and cannot eat, so only what reaches flyers hits it (a cactus spike) and the leaf blower
// carries it off. When the balloon bursts (balloon_pop) it drops: "balloon_pop", status IsNorm, held
// for the "pop" clip, walking on by its walk clips; over a pool row it is gone at once. The landing clip
// ends with balloon_pop_end, and from then on it walks and eats. An ice freeze does not freeze or hurt a
// flyer: it is slowed for the freeze and the slow after it together. On the zombie side's lawn the
// balloon bursts once it floats past balloon_pop_glo_pos_x_in_zombie_mode (global x).
#include <string>
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie017Balloon : public Zombie001Norm {
  public:
    static constexpr std::string_view kFly = "fly";
    static constexpr std::string_view kPop = "pop";
    static constexpr double kRaise = 20.0;
    static constexpr double kBlowAwayX = 1000.0;
    static constexpr double kBlowAwaySeconds = 1.0;

    Zombie017Balloon();

    double balloon_pop_glo_pos_x_in_zombie_mode = 50.0;
    bool is_pop = false;  // animation state: the balloon burst

    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void _physics_process(double delta) override;

    void balloon_pop();
    void balloon_pop_end();
    void be_blow_away() override;
    void be_ice_freeze(double time, double new_time_ice_end_decelerate) override;

  protected:
    std::string walk_clip() const override { return is_pop ? Zombie001Norm::walk_clip() : std::string(kFly); }

  private:
    bool blown_away_ = false;
};

}  // namespace lk::game
