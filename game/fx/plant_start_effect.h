#pragma once
// PlantStartEffect: the puff when a plant is placed, added by the lawn cell to the new plant's body: a
// burst of dirt with "plant1", or of water with "plant_water" on water and lily pads (is_pool). On
// entering the tree it bursts and sounds, and frees itself after its particles' lifetime and 0.1 s
// (scaled time, so also through a pause). Its two scenes are registered under the scene registry's
// PLANT_START_EFFECT and PLANT_START_EFFECT_WATER.
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"

namespace lk::game {

class PlantStartEffect : public Node2D {
  public:
    static constexpr std::string_view kDirt = "assets/image/particles/dirt_clod.svg";
    static constexpr std::string_view kWater = "assets/image/particles/water_drop.svg";
    static constexpr double kLifetime = 0.5;
    static constexpr double kAfter = 0.1;

    explicit PlantStartEffect(bool is_pool);

    const bool is_pool;

    ParticleEmitter2D& particles() const { return *particles_; }

    void _ready() override;

    static void register_scenes(SceneLibrary& library);

  private:
    Task play_and_wait_particles();

    ParticleEmitter2D* particles_;
};

}  // namespace lk::game
