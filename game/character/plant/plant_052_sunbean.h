#pragma once
// Plant052Sunbean: the sunbean, planted only on a cell that cannot produce sun. Its "shine" animation
// calls sun_shine (a scene without it shines kShineDelay seconds of game time after planting): the cell
// may produce sun from then on, which its producers see at their next interval and round saves keep, and
// the cell sparkles ("SunLight", a child of the cell). Its work done, the sunbean sinks into the soil and
// leaves the cell's slot to a producer.
#include <string_view>

#include "engine/time/task.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class Plant052Sunbean : public Plant000Base {
  public:
    static constexpr std::string_view kShine = "shine";
    static constexpr std::string_view kSunLight = "SunLight";
    static constexpr std::string_view kSparkle = "assets/image/particles/sun_sparkle.svg";
    static constexpr double kShineDelay = 1.0;

    Plant052Sunbean();

    void ready_norm() override;
    void sun_shine();

  private:
    Task shine_later();
};

}  // namespace lk::game
