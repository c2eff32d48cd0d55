#pragma once
// BossRV: the robot boss's child that sends a ladder-carrying zombie after the RV throw. The RV clip's
// call track arms it; when that clip ends an armed spawner disarms and makes one zombie of rv_zombie_kind
// at x 1000 (plus rv_spawn_offset) in a random row. On any other parent than the boss it stays inert.
#include <string_view>

#include "engine/core/math.h"
#include "game/character/zombie/boss/boss_part.h"
#include "game/core/character_kinds.h"
#include "game/core/random_source.h"

namespace lk::game {

class BossRV : public BossPart {
  public:
    static constexpr std::string_view kClip = "Zombie_boss_RV_1";
    static constexpr double kSpawnX = 1000.0;  // a screen x, off the right edge

    explicit BossRV(RandomSource& random = RandomSource::global());

    ZombieType rv_zombie_kind = ZombieType::Z022Ladder;
    Vector2 rv_spawn_offset{0.0, 0.0};
    double rv_spawn_y = 0.0;  // global; 0: the row's own spawn height

    void set_active(bool armed) { armed_ = armed; }
    bool is_active() const { return armed_; }
    void cleanup();

  protected:
    void on_clip_finished(const std::string& clip) override;

  private:
    RandomSource* random_;
    bool armed_ = false;
};

}  // namespace lk::game
