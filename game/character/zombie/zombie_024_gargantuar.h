#pragma once
// Zombie024Gargantuar: the gargantuar, a giant that smashes a whole lawn cell with each blow (its bite
// is the gargantuar smash, AttackComponentZombieGargantuar, which its "smash" clip drives by name) and
// carries an imp on its back. The first body hit-point loss that leaves it at throw_hp or less while
// it stands right of MinXThrowGargantuar starts its throw (is_throw: it stops walking and smashing
// and plays "throw"); at the release (throw_out_imp) the imp on its back hides and, if the giant still
// lives, the zombie manager makes imp_kind at the landing point, flying in from the giant's back. It
// throws at most once. Its weapon is drawn at tree entry: a telephone pole, a road sign or a zombie.
//
// The landing x is the giant's x less XThrow, clamped to RangeXImpThrow, plus a spread drawn from
// RangeRandomXThrow; the y is the lane's creation marker's.
#include <array>
#include <string>
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie025Imp;

class Zombie024Gargantuar : public Zombie001Norm {
  public:
    static constexpr std::string_view kSmash = "smash";
    static constexpr std::string_view kThrow = "throw";
    static constexpr std::string_view kWeapon = "Body/BodyCorrect/Zombie_gargantuar_telephonepole";
    static constexpr std::string_view kImpOnBack = "Body/BodyCorrect/Imp1";
    static constexpr std::string_view kImpHeadOnBack = "Body/BodyCorrect/Imp1/Zombie_imp_head";
    // The weapon pictures, by attack_tool 1 to 5.
    static constexpr std::array<std::string_view, 5> kWeapons = {
        "res://assets/reanim/Zombie_gargantuar_telephonepole.svg",
        "res://assets/reanim/Zombie_gargantuar_telephonepole.svg",
        "res://assets/reanim/Zombie_gargantuar_duckxing.svg",
        "res://assets/reanim/Zombie_gargantuar_duckxing.svg",
        "res://assets/reanim/Zombie_gargantuar_zombie.svg"};

    Zombie024Gargantuar() : Zombie024Gargantuar(ZombieType::Z024Gargantuar) {}

    // Scene settings.
    double MinXThrowGargantuar = 400.0;
    Vector2 RangeXImpThrow{200.0, 360.0};
    double XThrow = 350.0;
    Vector2 RangeRandomXThrow{-50.0, 50.0};
    bool is_throw = false;  // animation state

    bool is_throw_once = false;
    int attack_tool = 1;  // 1 to 5, drawn at tree entry
    Vector2 imp_landing_point() const { return imp_landing_point_; }

    void _ready() override;
    void ready_norm_signal_connect() override;

    // The throw check of every body hit-point loss.
    void jugde_throw_imp_form_hp_change(int curr_hp, bool is_drop);
    // Animation callbacks.
    void throw_out_imp();
    void play_gargantuar_death_sfx();
    void create_imp();
    // The creation callback of the thrown imp, before it enters the tree.
    void update_imp_throw_pos(Zombie025Imp& zombie_imp) const;
    void be_caltrop() override {}

  protected:
    Zombie024Gargantuar(ZombieType kind, int throw_hp = 1500, ZombieType imp_kind = ZombieType::Z025Imp);

    // The throw clip plays from the throw's start to its end, whatever the attack state does meanwhile.
    std::string walk_clip() const override {
        return throwing_ ? std::string(kThrow) : Zombie001Norm::walk_clip();
    }
    std::string eat_clip() const override { return std::string(throwing_ ? kThrow : kSmash); }
    void on_clip_finished(std::string_view name) override;
    // Whether its weapon is drawn at tree entry (the plain gargantuar's only).
    virtual bool draws_weapon() const { return true; }

  private:
    void stop_for_throw(bool stopped);
    Vector2 draw_landing_point() const;

    bool throwing_ = false;
    int throw_hp_;
    ZombieType imp_kind_;
    Vector2 imp_landing_point_;
};

}  // namespace lk::game
