#pragma once
// AttackComponentBulletPultBase: the attack of a lobbing plant. At each cool-down it locks on the
// detector's nearest attackable enemy (the front zombie of its reach) and fires the throw clip; with
// none it throws nothing that period. Its shells carry, besides the base parameters, that target while
// it lives (Enemy) and the target's global position at the lock (EnemyGloPos), which lobbed flight
// needs to aim its arc.
#include "engine/core/object.h"
#include "game/character/character_000_base.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"

namespace lk::game {

class AttackComponentBulletPultBase : public AttackComponentBulletBase {
  public:
    Character000Base* last_target_enemy() const { return last_target_enemy_.get(); }
    Vector2 last_target_enemy_global_pos() const { return last_target_enemy_global_pos_; }

    void _on_bullet_attack_cd_timer_timeout() override;
    Bullet000NormBase::BulletParas get_bullet_paras(Vector2 marker_2d_bullet_glo_pos,
                                                    Vector2 direction) const override;

  private:
    WeakRef<Character000Base> last_target_enemy_;
    Vector2 last_target_enemy_global_pos_{};
};

}  // namespace lk::game
