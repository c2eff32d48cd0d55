#pragma once
// Zombie034SpiderImp: the spider imp (the kind Z1002SpiderImp) that a dropping spider leaves behind. It
// walks and eats as an ordinary zombie; its two particle systems, the silk it trails ("SilkTrail") and
// the dust its spider legs kick up ("LegDust"), start at its battle set-up.
#include <array>
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie034SpiderImp : public Zombie001Norm {
  public:
    static constexpr std::array<std::string_view, 2> kParticles = {"SilkTrail", "LegDust"};
    static constexpr std::string_view kSilkTexture = "assets/image/particles/spider_silk.svg";
    static constexpr std::string_view kDustTexture = "assets/image/particles/spider_dust.svg";

    Zombie034SpiderImp() : Zombie001Norm(ZombieType::Z1002SpiderImp) { set_name("Zombie034SpiderImp"); }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;
};

}  // namespace lk::game
