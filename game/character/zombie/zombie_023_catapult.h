#pragma once
// Zombie023Catapult: the catapult cart. It drives up to global_pos_x_can_attack and from there lobs
// balls with the plants' lobber (AttackComponentBulletPultBase, thrown by its "ArmAnimationPlayer") at
// the attackable plant with the smallest x its long detector sees: the back-most plant of its lane. It
// stands while it throws; after MaxNumBullet throws it drives on and never throws again. The ball
// sprites on the cart ("Zombie_catapult_ball0", ...) go one by one as the throws run out, the first
// with the last throw.
//
// Damage stages (the body's thresholds): 1 the pole turns to its damaged look and the cart smokes; 2 it
// shakes and loses 2 hit points every 0.1 s of battle time from then on; 3 it explodes. It also explodes
// in the first frame after any death that left its death language on, so a bomb or chomper removes it
// without a blast (a mower blows it apart in its own shards and smoke). Its blast ("Body/DeathBomb")
// throws the cart's parts about. A caltrop it drives onto wrecks it in place, and it explodes next frame.
#include <array>
#include <string_view>
#include <vector>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class AttackComponentBulletPultBase;

class Zombie023Catapult : public Zombie001Norm {
  public:
    static constexpr std::string_view kArmPlayer = "ArmAnimationPlayer";
    static constexpr std::string_view kThrowClip = "shoot";
    static constexpr std::string_view kBallSprite = "Zombie_catapult_ball";
    static constexpr std::string_view kPolePath = "Body/BodyCorrect/Arm/Zombie_catapult_pole";
    static constexpr std::string_view kDeathBombPath = "Body/DeathBomb";
    // What flies when it explodes (GlissorDeathBomb), from the root.
    static constexpr std::array<std::string_view, 5> kCartParts = {
        "Body/BodyCorrect/Zombie_catapult_cart", "Body/BodyCorrect/Arm",
        "Body/BodyCorrect/Zombie_catapult_wheel_back", "Body/BodyCorrect/Zombie_catapult_wheel_front",
        "Body/BodyCorrect/Zombie_catapult_driver_head"};
    static constexpr Vector2 kBlastAt{0.0, -40.0};
    static constexpr int kMaxBallSprites = 8;
    static constexpr int kShakeStage = 2;
    static constexpr int kDrainHp = 2;
    static constexpr double kDrainSeconds = 0.1;
    static constexpr double kShakeSeconds = 0.05;

    // The pole's pictures of one cart look: with a ball in its cup and without.
    struct PoleLook {
        std::string_view have_bullet;
        std::string_view no_bullet;
    };
    static constexpr PoleLook body_change_0{"res://assets/reanim/Zombie_catapult_pole_with_ball.svg",
                                            "res://assets/reanim/Zombie_catapult_pole.svg"};
    static constexpr PoleLook body_change_1{"res://assets/reanim/Zombie_catapult_pole_damaged_with_ball.svg",
                                            "res://assets/reanim/Zombie_catapult_pole_damaged.svg"};

    Zombie023Catapult();

    // Numbers of the kind's "catapult" family.
    double global_pos_x_can_attack = 730.0;
    int MaxNumBullet = 20;  // 1 to 100
    std::vector<WeakRef<Node2D>> node_bullet;

    bool is_caltrop = false;  // animation state
    AttackComponentBulletPultBase* lobber() const;

    std::unique_ptr<AttackComponentBase> make_attack_component(const ZombieFamily& family) const override;
    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm_signal_connect() override;
    void ready_norm() override;
    void be_caltrop() override;
    // The blast follows in the next frame.
    void death_language() override;

    // After each throw: the count, the ball sprites and, at the last ball, the end of throwing.
    void update_bullet_data();
    // Animation callbacks: the pole shows a ball in its cup (while balls are left) or none.
    void update_pole_sprite_have_bullet();
    void update_pole_sprite_no_bullet();
    void hp_stage_glissor_change(int stage);

  protected:
    std::string eat_clip() const override { return "idle"; }

  private:
    void set_pole(std::string_view texture);
    void shake_and_drain();
    void death_effect();
    Task drain_hit_points();
    // Until its x is at most global_pos_x_can_attack; then it may throw.
    Task drive_into_position();

    int curr_num_shoot_bullet_ = 0;
    int num_shoot_per_sprite_ = 0;
    bool exploded_ = false;
    const PoleLook* pole_look_ = &body_change_0;
};

}  // namespace lk::game
