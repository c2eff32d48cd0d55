#pragma once
// AttackComponentBulletBase: the "AttackComponent" of a shooter. It turns "an enemy is in reach" into a
// rhythm of shots: when attacking starts it waits a random 0 to a third of the shot period (scaled time,
// so also through pauses), then fires at once and every period after; a period is attack_cd at speed
// product 1 and follows the owner's speed product (0 holds the countdown). Each cool-down fires the
// owner's attack clip (attack_para on its AnimationPlayer); the clip's method key `_shoot_bullet` at
// the release frame makes one projectile per muzzle marker, marker i along the detector's ray i, each
// with its throw sound. A shooter without its attack clip shoots at the cool-down itself. Attacking
// ends with the detector's last target: the countdown stops and a new engagement starts with a new
// random delay.
//
// The plant base puts the period back to attack_cd (a fifth of it while fasting) every physics step
// through update_attack_period, so a speed change on a plant scales only the countdown then running.
// Projectiles go to the running battle's projectile container; outside a battle nothing is fired.
// Game thread.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/components/attack_component_base.h"
#include "game/character/components/speed_scaled_timer.h"
#include "game/core/bullet_registry.h"

namespace lk {
class AnimationPlayer;
}  // namespace lk

namespace lk::game {

class AttackComponentBulletBase : public AttackComponentBase {
  public:
    static constexpr std::string_view kShootBullet = "_shoot_bullet";

    AttackComponentBulletBase();

    // Settings of the kind's scene.
    std::string attack_para = "shoot";              // the owner's clip that fires
    std::string attack_player = "AnimationPlayer";  // the owner's player that has it
    double attack_cd = 1.5;
    BulletType attack_bullet_type = BulletType::Bullet001Pea;
    std::vector<WeakRef<Node2D>> markers_2d_bullet;
    std::string attack_sfx = "Throw";

    // Copied from the detector on entering the tree.
    int can_attack_plant_status = 1;
    int can_attack_zombie_status = 1;
    bool is_lane = true;

    SpeedScaledTimer& bullet_attack_cd_timer() const { return *bullet_attack_cd_timer_; }
    // The running battle's projectile container, or null.
    Node* bullets() const { return bullets_.get(); }

    void _ready() override;
    void attack_start() override;
    void attack_end() override;
    void owner_update_speed(double speed_product) override;
    // The plant base's per-step reset of the period.
    void update_attack_period(double period);

    virtual void _on_bullet_attack_cd_timer_timeout();
    virtual void set_cancel_attack() {}
    virtual void _shoot_bullet();
    virtual Bullet000NormBase::BulletParas get_bullet_paras(Vector2 marker_2d_bullet_glo_pos,
                                                            Vector2 direction) const;
    void play_throw_sfx() const;

    // One volley of the base shot was fired.
    Signal<> signal_shoot_bullet;

  protected:
    // Plays the clip from its start on the owner's animation player of that name; without it, runs
    // without_clip at once.
    void fire_clip(std::string_view clip, const std::function<void()>& without_clip,
                   std::string_view player = "AnimationPlayer");
    // The detector's ray of the index (clamped to the rays present), (1, 0) without rays.
    Vector2 ray_direction(size_t index) const;
    // The marker's global position, the owner's without it.
    Vector2 marker_position(size_t index) const;
    // Makes one projectile of the kind in the container, null outside a battle.
    Bullet000NormBase* shoot_one(BulletType kind, const Bullet000NormBase::BulletParas& paras) const;
    Vector2 in_container(Vector2 global) const;

  private:
    Task start_attack_after_delay();

    SpeedScaledTimer* bullet_attack_cd_timer_;
    WeakRef<Node> bullets_;
};

}  // namespace lk::game
