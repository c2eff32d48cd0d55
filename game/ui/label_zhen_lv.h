#pragma once
// LabelZhenLv: "当前帧率:" and the frames drawn per second of real time, measured over half a second.
#include "engine/ui/label.h"

namespace lk::game {

class LabelZhenLv : public Label {
  public:
    static constexpr std::string_view kPrefix = "当前帧率:";
    static constexpr double kWindowSeconds = 0.5;

    LabelZhenLv();

    void _process(double delta) override;

  private:
    double window_start_ = -1.0;
    int frames_ = 0;
};

}  // namespace lk::game
