#pragma once
// Plant005PotatoMine: the potato mine. Planted, it arms underground for prepare_time seconds
// ("PrepareTimer", following the plant's speed product and held at 0); its detector and blink stay off
// for the reason Prepare meanwhile, so no zombie standing on it is a target. Armed, is_prepare_end is set
// and it rises ("arm"); at the rise's end (_rise_end) the detector and blink come on and the bomb will
// go off at death. A zombie in its cell then sets the bomb off and the mine dies. In the zombie-side
// mode it rises at once. Dying before the rise explodes only if its data's is_auto_bomb_in_death says so.
#include <string_view>

#include "game/character/components/speed_scaled_timer.h"
#include "game/character/plant/plant_bomb_base.h"

namespace lk::game {

class DetectComponent;

class Plant005PotatoMine : public PlantBombBase {
  public:
    static constexpr std::string_view kRise = "arm";
    static constexpr std::string_view kArmedIdle = "armed_idle";

    Plant005PotatoMine();

    double prepare_time = 10.0;
    bool is_prepare_end = false;

    SpeedScaledTimer& prepare_timer() const { return *prepare_timer_; }
    DetectComponent* detect_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    // Sets prepare_time and restarts the arming with it.
    void set_prepare_time(double seconds);
    void _rise_end();

  protected:
    std::unique_ptr<BombComponentBase> make_bomb_component() const override;
    std::unique_ptr<Node> make_bomb_effect() const override;

  private:
    void _on_prepare_timer_timeout();

    SpeedScaledTimer* prepare_timer_;
};

}  // namespace lk::game
