#pragma once
// Bullet000ParabolaBase: a lobbed projectile (the pults' shells, the catapult's ball). Its creator gives
// it, besides the base parameters, the target (Enemy, may be absent) and the target's global position
// when the throw was decided (EnemyGloPos, required: without it the shell lands where it was thrown).
// On entering the tree it sets up its arc (BulletMovementParabola, child "MovementComponent") onto the
// target's hurt box, or onto that position; every physics step the landing point follows a target that
// still lives (within the movement's drift limit), the shell moves along the arc, its shadow keeps to
// its lane's ground (riding a roof's slope), and when the arc is over it lands: a hit on nothing (sound,
// effect, splash for the splashing kinds), again each step until its hits are used up. A hit on the way
// goes by the base hit rule.
//
// A zombie-side shell strikes the cell's Norm plant, else its Shell plant, else its Down plant (it falls
// past a pumpkin onto the plant inside). A shell meant for a plant under an umbrella leaf's cover (the
// leaf's 3 × 3 cells) opens every leaf over it and bounces once instead: drawn above everything, its
// attack area gone, on a lower arc half the throw's width further on, where it frees itself. Game thread.
#include <string>

#include "engine/core/object.h"
#include "game/bullet/bullet_000_norm_base.h"
#include "game/character/character_000_base.h"

namespace lk::game {

class BulletMovementParabola;

class Bullet000ParabolaBase : public Bullet000NormBase {
  public:
    static constexpr int kBounceDepth = 4000;

    explicit Bullet000ParabolaBase(std::string name = "Bullet000ParabolaBase");

    Character000Base* target_enemy() const { return target_enemy_.get(); }
    Vector2 target_enemy_glo_pos_init() const { return target_enemy_glo_pos_init_; }
    bool is_bounce() const { return is_bounce_; }
    bool is_have_slope() const { return is_have_slope_; }
    double global_pos_y_shadow() const { return global_pos_y_shadow_; }
    BulletMovementParabola* parabola_movement() const;

    void init_bullet(const BulletParas& bullet_paras) override;
    void _ready() override;
    void _physics_process(double delta) override;

    void attack_once(Character000Base* enemy) override;
    Character000Base* get_first_be_hit_plant_in_cell(Character000Base* plant) override;
    void be_umbrella_bounce();
    void update_shadow_global_pos();

  protected:
    // After a hit that counted (enemy null for a landing): the splashing and slowing kinds' own step.
    virtual void after_hit(Character000Base* /*enemy*/) {}

  private:
    WeakRef<Character000Base> target_enemy_;
    Vector2 target_enemy_glo_pos_init_{};
    bool is_bounce_ = false;
    bool is_have_slope_ = false;
    double global_pos_y_shadow_ = 0.0;
};

}  // namespace lk::game
