#pragma once
// Zombie006Paper: the newspaper zombie, the ordinary zombie's scene holding a newspaper as its armour 2.
// When the paper is destroyed it rages: is_gasp, "Rarrgh" and "Rip", and its bite's PaperDrop factor
// becomes 2, which multiplies with the bite's speed factor (a slowed raging zombie bites 2 × 0.5). It
// plays its gasp once, then walks and eats with the raging clips.
#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie006Paper : public Zombie001Norm {
  public:
    static constexpr double kPaperDropBite = 2.0;

    Zombie006Paper() : Zombie001Norm(ZombieType::Z006Paper) { set_name("Zombie006Paper"); }

    bool is_gasp = false;  // animation state: the paper is gone

    void ready_norm_signal_connect() override;
    void drop_paper();

  protected:
    std::string walk_clip() const override { return is_gasp ? "walk_angry" : Zombie001Norm::walk_clip(); }
    std::string eat_clip() const override { return is_gasp ? "eat_angry" : Zombie001Norm::eat_clip(); }
};

}  // namespace lk::game
