#pragma once
// IceEffect: the block of ice over a frozen character (the scene registry's ICE_EFFECT). The character's
// freeze adds it as a child, at the character's feet, and starts it with the freeze time; after that
// time of game time (held by pauses) both ice pictures go, the shards fly and the block frees itself
// when the last shard has fallen. A block whose character is freed first goes with it.
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "engine/time/task.h"

namespace lk::game {

class IceEffect : public Node2D {
  public:
    static constexpr std::string_view kIcetrapTexture = "res://assets/image/item/ice_trap.svg";
    static constexpr std::string_view kIcetrap2Texture = "res://assets/image/item/ice_trap_shine.svg";

    IceEffect();

    void start_ice_effect(double ice_time);

    Sprite2D& icetrap() const { return *icetrap_; }
    Sprite2D& icetrap2() const { return *icetrap2_; }
    ParticleEmitter2D& shatter() const { return *shatter_; }

    static void register_scene(SceneLibrary& library);

  private:
    Task melt(double ice_time);

    Sprite2D* icetrap_;
    Sprite2D* icetrap2_;
    ParticleEmitter2D* shatter_;
};

}  // namespace lk::game
