#pragma once
// PLant058Litch: the litch. Its skin cracks over its hit-point stages ("HpStageChangeComponent", which
// every hit-point loss reaches). `attack_once`, called by its shot clip and by its bite hook, bursts on
// every enemy in reach: with n of them each takes the smaller of 100 / n (whole-number division) and 20,
// in mode Real, and its shell's pieces fly out by one of its two fragment clips, drawn with equal chance
// ("fragments_done" or "fragments_done2", on its player "AnimationAttack"). A bite while it has more
// than 300 hit points bursts as well. Its speed product does not reach its cool-down.
#include <vector>

#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class PLant058Litch : public Plant000ShooterBase {
  public:
    static constexpr int kBurstTotal = 100;
    static constexpr int kBurstCap = 20;
    static constexpr int kBiteBurstAbove = 300;
    static constexpr std::string_view kFragments[] = {"fragments_done", "fragments_done2"};
    static constexpr std::string_view kFragmentPlayer = "AnimationAttack";

    PLant058Litch();

    // What each of n enemies takes from one burst.
    static int burst_value(int n);

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void attack_once();
    void _be_zombie_eat_once_special(Character000Base* attack_zombie) override;

  protected:
    bool connects_speed() const override { return false; }
};

}  // namespace lk::game
