#pragma once
// AttackComponentBulletCactus: the cactus's shot, low or high. It looks for normal zombies only until
// the cactus tells it otherwise: update_bullet_can_attack_zombie_status(true) makes its spikes hit only
// zombies in the sky, false every zombie but those. A cool-down fires "shoot_high" while the cactus is
// risen, "shoot" otherwise; ending the attack stops either clip.
#include <string_view>

#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"

namespace lk::game {

class AttackComponentBulletCactus : public AttackComponentBulletBase {
  public:
    static constexpr std::string_view kShootHigh = "shoot_high";
    static constexpr int kSky = 8;

    bool is_rise() const { return is_rise_; }

    void _ready() override;
    void _on_bullet_attack_cd_timer_timeout() override;
    void set_cancel_attack() override;
    void on_cactus_update_is_rise(bool value) { is_rise_ = value; }
    void update_bullet_can_attack_zombie_status(bool value);

  private:
    bool is_rise_ = false;
};

}  // namespace lk::game
