#pragma once
// DaySunsManagner: the battle's falling suns (node "DaySunsManager"). While the main game of a level
// with falling sun runs, a sun drops from the sky at intervals that grow with the sun dropped so far: with
// S = curr_sun_sum_value, the next sun comes min(10 S + 425, 950) + a uniform [0, 274] hundredths of a
// second after the last. A sun is placed at a random x of sun_x_min..sun_x_max at y sun_y_ori and falls
// at sun_y_speed to a random y of sun_y_min..sun_y_max, in the battle's "Suns" container. In the cellar a
// falling sun is worth 15 (drawn at 0.6), yet the schedule counts the 25 it was made with.
//
// The timer ("ProductionTimer") and the fall run on game time, so pauses hold them; pause_day_sun holds
// the timer between rounds with its remaining time. curr_sun_sum_value goes into the round save and
// comes back from it. Draws come from the RandomSource given at construction.
#include <memory>
#include <string>

#include "engine/time/timer.h"
#include "game/core/random_source.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class Sun;

class DaySunsManagner : public MainGameSubManager {
  public:
    static constexpr int kCellarSunValue = 15;
    static constexpr double kIntervalBase = 425.0;
    static constexpr double kIntervalPerSun = 10.0;
    static constexpr double kIntervalCap = 950.0;
    static constexpr double kIntervalRandom = 274.0;

    explicit DaySunsManagner(RandomSource& random = RandomSource::global())
        : DaySunsManagner("DaySunsManager", random) {}

    // Settings of the node.
    double production_interval = 0.0;  // hundredths of a second; recomputed before every start
    int curr_sun_sum_value = 0;
    double sun_x_min = 50.0;
    double sun_x_max = 750.0;
    double sun_y_min = 130.0;
    double sun_y_max = 550.0;
    double sun_y_ori = -40.0;
    double sun_y_speed = 200.0;

    Timer& production_timer() const { return *production_timer_; }

    void init_manager() override {}
    void start_day_sun();
    void pause_day_sun();
    void _on_production_timer_timeout();
    // Drops one sun; null when no sun could be made or the battle has no sun container.
    Sun* spawn_sun();
    void change_production_interval();

  protected:
    DaySunsManagner(std::string name, RandomSource& random);
    // A new pickup to drop, or null when none can be made.
    virtual std::unique_ptr<Sun> make_pickup() const;
    // The value a dropped pickup carries, given the value it was made with.
    virtual int dropped_value(int made_with) const;

  private:
    RandomSource* random_;
    Timer* production_timer_;
};

}  // namespace lk::game
