#pragma once
// Zombie004PoleVaulter: runs with its pole until the first plant in its way, vaults over it once and
// walks and eats on without the pole. Its jump component ("JumpComponent", areas "JumpArea" in front
// and "BrainArea") starts the vault; the "vault" clip plays it, asks the component at its top whether a
// tall plant stopped it (judge_jump_be_stop) and lands it (jump_end). Until it lands its bite's detector
// is off (reason Jump), so it cannot eat before it has vaulted, except a brain it reaches in the
// zombie-side mode. While it vaults its status is IsJump and it stands still (IsJump); once landed,
// tall plants and squash-like plants treat it like any zombie.
#include <string>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class JumpComponent;

class Zombie004PoleVaulter : public Zombie001Norm {
  public:
    static constexpr std::string_view kRun = "run";
    static constexpr std::string_view kVault = "vault";

    Zombie004PoleVaulter();

    bool is_jumping = false;       // animation state: from the vault's start to its landing
    bool is_detect_brain = false;  // the jump component saw a brain
    bool has_vaulted() const { return has_vaulted_; }

    JumpComponent* jump_component() const;

    // The jump component with its two areas, from the kind's "jump" family numbers.
    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    // After the base: the detector waits for the landing.
    void ready_norm() override;
    void jump_be_stop(const Character000Base& plant) override;

    void jump_start();
    void jump_end();
    void jump_end_end();
    void _on_jump_detect_brain();

  protected:
    std::string walk_clip() const override;
    void on_clip_finished(std::string_view name) override;

  private:
    void set_detector_jump_hold(bool hold);

    bool has_vaulted_ = false;
    mutable WeakRef<JumpComponent> jump_component_;
};

}  // namespace lk::game
