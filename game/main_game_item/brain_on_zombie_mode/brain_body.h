#pragma once
// BrainBody: the brain's picture. Flattened, it leaves a copy squashed to 0.4 of its height in the
// brain's container, which lies kFlattenedSeconds of game time and frees itself.
#include "engine/render/sprite_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class BrainBody : public Sprite2D {
  public:
    static constexpr std::string_view kTexture = "res://assets/image/item/brain_on_zombie_mode/brain.svg";
    static constexpr double kFlattenedSeconds = 2.0;
    static constexpr double kFlattenedScaleY = 0.4;

    BrainBody();

    // The squashed copy, added beside the brain; null when the brain has no parent.
    BrainBody* be_flattened_body();
    void copy_be_flattened();

  private:
    Task await_free(double seconds);
};

}  // namespace lk::game
