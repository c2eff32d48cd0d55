#pragma once
// Plant046GoldMagnet: the gold magnet, planted on a magnet-shroom. Every attack_cd seconds of game time
// from the start of the battle, whatever its speed, it plays its "attract" animation, whose call of
// attack_once publishes "gold_magnet_attract_once" with the place of its coin marker
// ("Marker2DCoin" of its body); the drop manager then sends every coin on the lawn flying there. A
// scene without the animation attracts at once.
#include <string_view>

#include "engine/time/timer.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant046GoldMagnet : public Plant000Base {
  public:
    static constexpr std::string_view kAttract = "attract";

    Plant046GoldMagnet();

    double attack_cd = 5.0;

    Timer* attack_timer() const { return attack_timer_.get(); }

    void ready_norm() override;
    void attack_once();

  private:
    void _on_attack_timer_timeout();

    WeakRef<Timer> attack_timer_;
};

}  // namespace lk::game
