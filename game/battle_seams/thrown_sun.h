#pragma once
// ThrownSun: a sun as the plants and items that make suns throw it: it is placed before it enters, holds
// the motion that drops it, and hears when that motion ends. Sun implements it; CreateSunComponent
// calls it.
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace lk::game {

class ThrownSun {
  public:
    // Before entering: the value and the position in the container.
    virtual void init_sun(int value, Vector2 position) = 0;
    virtual void set_spawn_sun_tween(Ref<Tween> tween) = 0;
    virtual void on_sun_tween_finished() = 0;

  protected:
    ~ThrownSun() = default;
};

}  // namespace lk::game
