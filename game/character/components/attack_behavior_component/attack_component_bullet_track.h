#pragma once
// AttackComponentBulletTrack: the cattail's attack. In a battle it shoots whenever the battle-wide
// detector sees an attackable zombie anywhere on the lawn (that detector, switched on for the reason
// Global, drives RayEnemy instead of its own); each spike is told its first target: the nearest enemy of
// its own short detector (about 200 px ahead), else the battle-wide detector's choice for homing shots.
#include "engine/core/object.h"
#include "game/character/components/attack_behavior_component/attack_component_bullet_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

class AttackComponentBulletTrack : public AttackComponentBulletBase {
  public:
    DetectComponent* detect_component_global() const { return detect_component_global_.get(); }

    Bullet000NormBase::BulletParas get_bullet_paras(Vector2 marker_2d_bullet_glo_pos,
                                                    Vector2 direction) const override;
    void detect_component_init() override;

  private:
    WeakRef<DetectComponent> detect_component_global_;
};

}  // namespace lk::game
