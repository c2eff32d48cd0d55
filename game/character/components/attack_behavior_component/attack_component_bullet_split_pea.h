#pragma once
// AttackComponentBulletSplitPea: the split pea's two heads. A cool-down fires the front clip ("shoot",
// on the owner's AnimationPlayer) and the back clip ("shoot_back", on its AnimationPlayer2) together;
// `_shoot_bullet` shoots from marker 0 along ray 0 and `_shoot_bullet_2` from marker 1 along ray 1. Their
// projectiles take only the lane, the place and the direction: lane test and state sets are the
// projectile's own (a shot flying left strikes in mode Real). Each shot sounds; neither counts as a
// volley of the base shot.
#include <string_view>

#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"

namespace lk::game {

class AttackComponentBulletSplitPea : public AttackComponentBulletBase {
  public:
    static constexpr std::string_view kShootBullet2 = "_shoot_bullet_2";
    static constexpr std::string_view kBackClip = "shoot_back";
    static constexpr std::string_view kBackPlayer = "AnimationPlayer2";

    AttackComponentBulletSplitPea();

    void _on_bullet_attack_cd_timer_timeout() override;
    void _shoot_bullet() override;
    void _shoot_bullet_2();

  private:
    void shoot_head(size_t index);
};

}  // namespace lk::game
