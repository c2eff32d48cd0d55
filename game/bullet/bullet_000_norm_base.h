#pragma once
// Bullet000NormBase: a flying projectile and its hit rule. Its creator instantiates the kind's scene,
// calls init_bullet with the creation parameters (keys E_InitParasAttr; absent keys take the defaults
// below) and adds it to the running battle's projectile container (BattleContext::bullets, which lies
// at the battle's origin); create_bullet does the three steps. Every physics frame the movement
// component "MovementComponent" moves it, then it frees itself once it is farther than max_distance
// from where it started.
//
// Hit rule, for each area entering its attack area "Area2DAttack": the owner must be a character; a
// plant counts only for a zombie-side projectile and only when its state bit is in
// can_attack_plant_status; a zombie (not its suction area "Area2DSweep") only for a plant-side one and
// only when its state bit is in can_attack_zombie_status; with the lane test on, the character's lane
// must be the projectile's. A hit (attack_once) counts, damages in bullet_mode, plays the impact sound,
// activates the hit effect "BulletEffect" at the struck character's hurt box and, when the hits are
// used up, frees the projectile at the end of the frame. The hit effect plays once: it leaves the
// projectile on its first hit, and later hits of a projectile with several hits show none.
//
// Several characters entering in one step are hit in the engine's overlap order until the hits run out.
// Nothing here allocates per frame. All on the game thread.
#include <map>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "engine/physics/area_2d.h"
#include "game/bullet/bullet_000_base.h"
#include "game/core/sound_manager.h"

namespace lk::game {

class BulletEffect000Base;
class BulletMovementBase;
class Character000Base;

class Bullet000NormBase : public Bullet000Base {
  public:
    // The keys of the creation parameters, in this order.
    enum class E_InitParasAttr {
        IsActivateLane,        // bool
        BulletLane,            // int
        Position,              // Vector2, in the projectile container's coordinates
        Direction,             // Vector2
        CanAttackPlantState,   // int bit set
        CanAttackZombieState,  // int bit set
        Enemy,                 // the target character (lobbed and tracking flight)
        EnemyGloPos,           // Vector2, the target's global position when the shot was decided
    };
    using BulletParas = std::map<E_InitParasAttr, Variant>;

    // Drawing depth: lane * kLaneDepth + kDepthInLane, above the lane's zombies and items.
    static constexpr int kLaneDepth = 50;
    static constexpr int kDepthInLane = 45;
    static constexpr double kRotateSeconds = 1.0;
    static constexpr const char* kErrorNotCharacter = "敌人不是植物,不是僵尸";

    explicit Bullet000NormBase(std::string name);
    ~Bullet000NormBase() override;

    // Settings of the kind (its scene and its entry in res/data/bullets.json).
    bool is_rotate = false;
    int max_attack_num = 1;  // -1: unlimited
    int attack_value = 20;
    double speed = 300.0;
    Vector2 direction{1.0, 0.0};
    AttackMode bullet_mode = AttackMode::Norm;
    double max_distance = 2000.0;
    bool default_is_activate_lane = true;
    bool trigger_be_attack_sfx = true;
    SoundManager::TypeBulletSFX type_bullet_SFX = SoundManager::TypeBulletSFX::Null;
    int can_attack_plant_status = 1;
    int can_attack_zombie_status = 1;
    bool is_can_up = false;

    // State.
    int curr_attack_num() const { return curr_attack_num_; }
    Vector2 start_pos() const { return start_pos_; }
    bool is_activate_lane() const { return is_activate_lane_; }
    int lane() const { return lane_; }

    // Before the projectile enters the tree.
    virtual void init_bullet(const BulletParas& bullet_paras);
    // IsActivateLane, BulletLane, Position (where it is now), Direction and both state sets.
    BulletParas get_bullet_paras() const;

    // The hit rule and the steps of one hit, in calling order.
    virtual void _on_area_2d_attack_area_entered(Area2D* area);
    // enemy may be null: a hit on nothing (a burst on a slope).
    virtual void attack_once(Character000Base* enemy);
    virtual void _attack_enemy(Character000Base* enemy);
    virtual void _attack_zombie(Character000Base* zombie);
    virtual void _attack_plant(Character000Base* plant);
    // The plant that takes a hit meant for this plant (base: the plant itself; null: nothing).
    virtual Character000Base* get_first_be_hit_plant_in_cell(Character000Base* plant);

    // The scene's children (null when absent or, for the effect, once it has played).
    Area2D* area_2d_attack() const;
    BulletEffect000Base* bullet_effect() const;
    BulletMovementBase* movement_component() const;

    void _enter_tree() override;
    void _ready() override;
    void _physics_process(double delta) override;

  protected:
    // Whether the character passes the side, state and lane tests of the hit rule.
    bool is_target(const Character000Base& character, const Area2D& area) const;
    // Whether the last attack_once was a hit that counted (not one past the last).
    bool hit_counted() const { return max_attack_num == -1 || curr_attack_num_ <= max_attack_num; }
    // Whether the hits are used up.
    bool is_attack_num_full() const { return max_attack_num != -1 && curr_attack_num_ >= max_attack_num; }
    // A rolling nut changes lanes as it bounces.
    void set_lane(int lane) { lane_ = lane; }

  private:
    void activate_effect(Character000Base* enemy);

    int curr_attack_num_ = 0;
    Vector2 start_pos_{};
    bool is_activate_lane_ = true;
    int lane_ = -1;
    bool connected_ = false;
    mutable WeakRef<Area2D> area_2d_attack_;
    WeakRef<BulletEffect000Base> bullet_effect_;
    bool effect_looked_up_ = false;
    mutable WeakRef<BulletMovementBase> movement_component_;
};

// Instantiates the kind's scene, calls init_bullet and adds it to the container. Null, with an error,
// when the kind has no scene or its scene is not a flying projectile.
Bullet000NormBase* create_bullet(BulletType kind, const Bullet000NormBase::BulletParas& bullet_paras,
                                 Node& container);

}  // namespace lk::game
