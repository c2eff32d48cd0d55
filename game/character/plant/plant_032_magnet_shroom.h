#pragma once
// Plant032MagnetShroom: the magnet-shroom, a mushroom that sleeps by day. Its "MagnetComponent" pulls
// the iron off one zombie in reach and then rests for its cool-down; the pulled iron is held in
// "MagnetIron" of its body. is_attack follows the pull (on at a pull, off at the cool-down's end) and
// picks its held clip: "used" while resting, "idle" when ready, "sleep" asleep. Sleep switches the
// magnet off; the speed product reaches the cool-down.
#include <string_view>

#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class MagnetComponent;

class Plant032MagnetShroom : public Plant000Base {
  public:
    static constexpr std::string_view kUsed = "used";

    Plant032MagnetShroom();

    bool is_attack = false;

    MagnetComponent* magnet_component() const;

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;

  private:
    void play_held_clip();
};

}  // namespace lk::game
