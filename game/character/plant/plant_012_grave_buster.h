#pragma once
// Plant012GraveBuster: the grave buster, planted only on a cell with a tombstone and no Norm plant. It
// starts eating at once with "GraveBusterChomp"; 0.5 s later (on through pauses) its dirt flies and the
// stone begins to sink. Its eating clip's call `_end_eat_grave` ends the stone (the cell becomes
// plantable), leaves the dirt to settle in the cell for 2 s and ends the grave buster, which has done its
// work. A grave buster that dies before the end gives the stone its whole look back. A step that finds
// no tombstone on the cell writes a console line and stops.
#include "engine/particles/particle_emitter_2d.h"
#include "engine/time/task.h"
#include "game/character/plant/plant_000_base.h"

namespace lk::game {

class LawnTombstone;

class Plant012GraveBuster : public Plant000Base {
  public:
    static constexpr std::string_view kParticlesName = "GPUParticles2DGraveBuster";
    static constexpr std::string_view kEat = "eat";
    static constexpr double kBiteDelay = 0.5;
    static constexpr double kDirtSettleTime = 2.0;

    Plant012GraveBuster();

    bool is_end_eat_grave = false;
    ParticleEmitter2D* particles() const;

    void ready_norm() override;
    void character_death() override;
    void _end_eat_grave();

  private:
    LawnTombstone* cell_tombstone() const;
    Task start_eating();
};

}  // namespace lk::game
