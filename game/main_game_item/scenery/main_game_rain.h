#pragma once
// MainGameRain: the rain over the lawn, slanted streaks falling across the control's rectangle, with
// the rain sound of every weather overlay.
#include "game/main_game_item/scenery/rain_overlay.h"

namespace lk::game {

class MainGameRain : public RainOverlay {
  public:
    static constexpr int kStreaks = 90;
    static constexpr double kFallSeconds = 0.7;
    static constexpr Color kStreakColor{0.62f, 0.84f, 0.96f, 0.55f};

    MainGameRain();

    void _process(double delta) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    double time_ = 0.0;
};

}  // namespace lk::game
