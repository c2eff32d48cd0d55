#pragma once
// Plant010SunShroom: the sun-shroom, a mushroom that sleeps by day and makes small suns (mini_sun_value)
// until its "GrowTimer" of time_grow seconds has run, then ordinary ones (norm_sun_value). The grow timer
// follows the plant's speed product (held at 0) and counts whether or not the plant sleeps; sleeping
// switches only the sun production off. The round save carries whether it has grown.
#include "game/character/components/speed_scaled_timer.h"
#include "game/character/plant/plant_sun_producer_base.h"

namespace lk::game {

class Plant010SunShroom : public PlantSunProducerBase {
  public:
    Plant010SunShroom();

    // Settings of the scene.
    double time_grow = 100.0;
    int mini_sun_value = 15;
    int norm_sun_value = 25;
    // Animation state.
    bool is_grow = false;

    SpeedScaledTimer& grow_timer() const { return *grow_timer_; }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    PlantStateMap gat_save_game_data_plant() const override;
    void load_game_data_plant(const PlantStateMap& map) override;

  protected:
    std::string clip_suffix() const override { return is_grow ? std::string(kGrown) : std::string(); }

  private:
    static constexpr std::string_view kGrown = "_grown";
    void _on_grow_timer_timeout();

    SpeedScaledTimer* grow_timer_;
};

}  // namespace lk::game
