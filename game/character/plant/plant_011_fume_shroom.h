#pragma once
// Plant011FumeShroom: the fume-shroom. It sleeps by day; its fume passes through every zombie in reach
// (its projectile's business). Its shot clip frames the blast: `_start_shoot` sets the particle systems
// under "Bullet_FX" emitting and `_end_shoot` stops them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/particles/particle_emitter_2d.h"
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant011FumeShroom : public Plant000ShooterBase {
  public:
    static constexpr double kFumeReach = 320.0;

    Plant011FumeShroom();

    const std::vector<WeakRef<ParticleEmitter2D>>& bullet_fx() const { return bullet_fx_; }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;
    void _start_shoot();
    void _end_shoot();

  protected:
    // A fume-shroom of another kind (the snow fume-shroom), blowing its own puffs.
    Plant011FumeShroom(std::string name, PlantType kind);
    virtual std::string_view fume_puff() const;

  private:
    std::vector<WeakRef<ParticleEmitter2D>> bullet_fx_;
};

}  // namespace lk::game
