#pragma once
// Bullet000TrackBase: a homing projectile (the cattail's spike). It keeps one target anywhere on the
// lawn and steers at it (BulletMovementTrack, child "MovementComponent"); when the target dies or goes
// it takes the battle-wide detector's current enemy, else that detector's choice for homing shots
// (flyers first, then the zombie nearest the house), and strikes it at once if it already touches it.
// It strikes only its target: every other character it passes through is left alone, whatever its lane.
// Without any target it drifts on until its distance limit. It is drawn above everything. Game thread.
#include <string>

#include "engine/core/object.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/character_000_base.h"
#include "game/character/components/detect_component.h"

namespace lk::game {

class BulletMovementTrack;
class DetectComponent;

class Bullet000TrackBase : public Bullet000NormBase {
  public:
    static constexpr int kDepth = 4000;

    explicit Bullet000TrackBase(std::string name = "Bullet000TrackBase");

    Character000Base* target_enemy() const { return target_enemy_.get(); }
    BulletMovementTrack* track_movement() const;

    void init_bullet(const BulletParas& bullet_paras) override;
    void _ready() override;
    void _physics_process(double delta) override;
    void _on_area_2d_attack_area_entered(Area2D* area) override;

  private:
    static bool is_alive(const Character000Base* character);
    void _try_attack_target_if_already_overlapping();

    WeakRef<Character000Base> target_enemy_;
    WeakRef<DetectComponent> detect_component_global_;
};

}  // namespace lk::game
