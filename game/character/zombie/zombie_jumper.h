#pragma once
// ZombieJumper: the family base of the zombies that jump once over the first obstacle in their way (the
// pole vaulter, the dolphin rider). It builds their jump component ("JumpComponent", areas "JumpArea"
// in front and "BrainArea") from the kind's "jump" numbers, holds the bite's detector off (reason Jump)
// from the battle set-up until the landing, and wires the component's three signals: the start puts the
// zombie into IsJump and stops its walk (IsJump), the end disables the component for good (reason
// Jump), the end end sets IsNorm, lets tall plants and squash-like plants treat it like any zombie,
// frees the detector and the walk. A kind adds its clips and states in the three hooks, after the base.
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class JumpComponent;

class ZombieJumper : public Zombie001Norm {
  public:
    bool is_jumping = false;  // animation state: from the jump's start to its landing

    JumpComponent* jump_component() const;

    // The jump component with its two areas, from the kind's "jump" family numbers.
    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    // After the base: the detector waits for the landing.
    void ready_norm() override;
    void jump_be_stop(const Character000Base& plant) override;

    virtual void jump_start();
    virtual void jump_end();
    virtual void jump_end_end();

  protected:
    ZombieJumper(ZombieType kind, std::string_view default_jump_sfx);
    void set_detector_jump_hold(bool hold);

  private:
    std::string_view default_jump_sfx_;
    mutable WeakRef<JumpComponent> jump_component_;
};

}  // namespace lk::game
