#pragma once
// Stormy: the storm over the lawn: a dark sky over the control's rectangle that lightning lights up now
// and then. Its rain sound runs while it is in a running battle, as MainGameRain's does.
#include "game/main_game_item/scenery/rain_overlay.h"

namespace lk::game {

class Stormy : public RainOverlay {
  public:
    static constexpr Color kDark{0.11f, 0.14f, 0.25f, 0.55f};
    static constexpr Color kFlash{1.0f, 1.0f, 0.96f, 0.6f};
    static constexpr double kFlashEverySeconds = 7.0;
    static constexpr double kFlashSeconds = 0.25;

    Stormy();

    // Whether the lightning is lighting the lawn now.
    bool is_flashing() const;

    void _process(double delta) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    double time_ = 0.0;
};

}  // namespace lk::game
