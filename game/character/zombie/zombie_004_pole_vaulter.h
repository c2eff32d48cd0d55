#pragma once
// Zombie004PoleVaulter: runs with its pole until the first plant in its way, vaults over it once and
// walks and eats on without the pole (the jump itself is its family's, ZombieJumper). The "vault" clip
// plays the jump, asks the component at its top whether a tall plant stopped it (judge_jump_be_stop)
// and lands it (jump_end). Until it lands it cannot eat, except a brain it reaches in the zombie-side
// mode.
#include <string>

#include "game/character/zombie/zombie_jumper.h"

namespace lk::game {

class Zombie004PoleVaulter : public ZombieJumper {
  public:
    static constexpr std::string_view kRun = "run";
    static constexpr std::string_view kVault = "vault";

    Zombie004PoleVaulter();

    bool is_detect_brain = false;  // the jump component saw a brain
    bool has_vaulted() const { return has_vaulted_; }

    void ready_norm_signal_connect() override;

    void jump_start() override;
    void jump_end_end() override;
    void _on_jump_detect_brain();

  protected:
    std::string walk_clip() const override;
    void on_clip_finished(std::string_view name) override;

  private:
    bool has_vaulted_ = false;
};

}  // namespace lk::game
