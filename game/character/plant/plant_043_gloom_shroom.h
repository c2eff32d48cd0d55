#pragma once
// Plant043GloomShroom: the gloom-shroom, the fume-shroom's upgrade. It sleeps by day. Its shot clip calls
// `attack_once`: the next of its four fume groups ("Bullet_FX", "Bullet_FX2", "Bullet_FX3",
// "Bullet_FX4", in turn) puffs, each of its particle systems at an amount ratio of 0.6, 0.8 or 1.0 drawn
// at random, "gloom_shroom" sounds, and every enemy in reach takes 20 in mode Penetration, however many
// there are.
#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/particles/particle_emitter_2d.h"
#include "game/character/plant/plant_000_shooter_base.h"

namespace lk::game {

class Plant043GloomShroom : public Plant000ShooterBase {
  public:
    static constexpr int kPulseValue = 20;
    static constexpr int kGroups = 4;
    static constexpr double kFumeReach = 110.0;

    Plant043GloomShroom();

    int num_attack() const { return num_attack_; }
    const std::vector<WeakRef<ParticleEmitter2D>>& group(int index) const { return groups_[size_t(index)]; }

    void add_kind_components(const CharacterKindEntry& entry) override;
    void ready_norm() override;
    void attack_once();

  private:
    static std::string group_name(int index);

    std::array<std::vector<WeakRef<ParticleEmitter2D>>, kGroups> groups_;
    int num_attack_ = 0;
};

}  // namespace lk::game
