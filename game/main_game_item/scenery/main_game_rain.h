#pragma once
// MainGameRain: the rain over the lawn, slanted streaks falling across the control's rectangle. Its
// sound runs while it is in a running battle: it starts when the overlay enters the tree with a battle
// root registered, and stops when the overlay leaves.
#include "engine/ui/control.h"

namespace lk::game {

class MainGameRain : public Control {
  public:
    static constexpr int kStreaks = 90;
    static constexpr double kFallSeconds = 0.7;
    static constexpr Color kStreakColor{0.62f, 0.84f, 0.96f, 0.55f};

    MainGameRain();

    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;
    void _draw(CanvasPainter& painter) const override;

  private:
    double time_ = 0.0;
};

}  // namespace lk::game
