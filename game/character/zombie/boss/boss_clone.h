#pragma once
// BossClone: an invisible stand-in of the robot boss on each of the other zombie rows, so that plants
// in those rows find something to hit. It runs none of a zombie's set-up: it hides, stops processing and
// its animation, switches its movement and bite off and leaves the zombie groups; it is not registered
// with the zombie manager. Its damage operations forward to its boss (projectile hits only while the
// boss lives); lawn mowers pass it by.
#include "engine/core/object.h"
#include "game/character/zombie/boss/zombie_026_boss.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

class BossClone : public Zombie000Base {
  public:
    BossClone();

    WeakRef<Zombie026Boss> master_boss;

    void be_attacked_bullet(int attack_value, AttackMode bullet_mode = AttackMode::Norm, bool is_drop = true,
                            bool trigger_be_attack_SFX = true) override;
    bool be_attacked_hammer(int attack_value) override;
    void be_zombie_eat(int attack_value, Character000Base* attack_zombie) override;
    void be_bomb(int attack_value, bool is_cherry_bomb = false) override;
    void be_chomper_eat(int attack_value) override;
    void be_squash(int attack_value = kSquashValue) override;
    void be_flattened_from_enemy(Character000Base* character) override;
    void be_flattened() override;
    void be_mowered_run(const Node2D& /*lawn_mover*/) override {}
    void be_butter(double /*butter_time*/ = kButterSeconds,
                   std::string_view /*texrure*/ = kButterTexture) override {}

    void _ready() override;
    void _physics_process(double /*delta*/) override {}
};

}  // namespace lk::game
