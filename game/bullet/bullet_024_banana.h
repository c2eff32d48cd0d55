#pragma once
// Bullet024Banana: the banana launcher's shell: a cob cannon shell that turns over and falls in 0.8 s,
// and whose blast also butters every zombie it bombs for 4 s under the banana splat (its bomb component
// knows it by the name "Bullet024Banana").
#include "game/bullet/bullet_016_cob_cannon.h"

namespace lk::game {

class Bullet024Banana : public Bullet016CobCannon {
  public:
    static constexpr std::string_view kName = "Bullet024Banana";

    Bullet024Banana() : Bullet016CobCannon(std::string(kName)) {}

  protected:
    double turn_degrees() const override { return 180.0; }
    double fall_seconds() const override { return 0.8; }
};

}  // namespace lk::game
