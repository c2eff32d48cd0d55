#pragma once
// DirtRiseEffect: the soil a zombie throws up as it climbs out of the ground or out of a grave (the scene
// registry's DIRT_RISE_EFFECT). The rising body adds it to the zombie and calls start_dirt; the clods fly
// once and the effect frees itself when the last has fallen. Game time.
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"

namespace lk::game {

class DirtRiseEffect : public Node2D {
  public:
    DirtRiseEffect();

    void start_dirt();
    ParticleEmitter2D& clods() const { return *clods_; }

    static void register_scene(SceneLibrary& library);

  private:
    Task free_when_settled();

    ParticleEmitter2D* clods_;
};

}  // namespace lk::game
