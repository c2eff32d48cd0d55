#pragma once
// LevelInfo: the battle's round label for multi-round levels, on the interface layer. It shows nothing
// until the battle tells it a round.
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace lk::game {

class LevelInfo : public Control {
  public:
    // Above the level name beside the wave progress bar.
    static constexpr Vector2 kPosition{480.0, 542.0};

    LevelInfo();

    // Shows "当前为第<round>轮".
    void set_round(int round);
    Label& round_label() const { return *round_label_; }

  private:
    Label* round_label_;
};

}  // namespace lk::game
