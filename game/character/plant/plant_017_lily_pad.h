#pragma once
// Plant017LilyPad: the lily pad, the ground plants stand on in the pool. One physics frame after it
// enters the tree it bobs for ever: up kBobHeight and back, each half kBobSeconds plus a fraction of a
// second drawn once, carrying what stands on it.
#include "engine/time/task.h"
#include "game/character/plant/plant_000_down_base.h"

namespace lk::game {

class Plant017LilyPad : public Plant000DownBase {
  public:
    static constexpr Vector2 kPadTop{0.0, 6.0};  // upwards
    static constexpr double kBobHeight = 5.0;
    static constexpr double kBobSeconds = 2.0;

    Plant017LilyPad() : Plant000DownBase("Plant017LilyPad", PlantType::P017LilyPad) {
        plant_up_position_ = kPadTop;
    }

    void _ready() override;

  private:
    Task bob();
    // The pad and what stands on it, lift pixels above their rest.
    void lift(double lift);

    Vector2 body_rest_;
};

}  // namespace lk::game
