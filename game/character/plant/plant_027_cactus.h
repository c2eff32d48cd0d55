#pragma once
// Plant027Cactus: the cactus (AttackComponentBulletCactus). Whenever its attack starts or stops it looks
// for a zombie in the sky in its lane; when that changes it rises ("rise", then holds "idle_high") or
// lowers ("lower", then "idle"). Both clips call `anim_rise_start` (no shots while the body moves: the
// attack condition Anim is false) and `anim_rise_end` (shots again, its spikes now hitting only zombies
// in the sky when risen, every other zombie when lowered).
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class AttackComponentBulletCactus;

class Plant027Cactus : public Plant000ShooterBase {
  public:
    static constexpr std::string_view kRise = "rise";
    static constexpr std::string_view kLower = "lower";
    static constexpr std::string_view kIdleHigh = "idle_high";

    Plant027Cactus();

    bool is_rise = false;

    AttackComponentBulletCactus* cactus_attack() const;

    void ready_norm_signal_connect() override;
    void anim_rise_start();
    void anim_rise_end();

  protected:
    std::unique_ptr<AttackComponentBulletBase> make_attack_component() const override;
    std::string_view held_clip() const override;

  private:
    void judge_rise();
};

}  // namespace lk::game
