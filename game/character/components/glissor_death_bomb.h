#pragma once
// GlissorDeathBomb: a machine blowing apart, the node "Body/DeathBomb" of the ice machine and the
// catapult, hidden until activate_it. Then its "Body" takes a copy of each of the machine's parts named
// in part_paths (from the owner's root, as they look at that moment) and hides the machine; every part
// flies up at kSpeed px/s, at most about 37° off the vertical, turning at up to kMaxSpin degrees a
// second, and brakes by kBraking px/s² (no gravity), so it stops kSpeed² / (2 kBraking) = 56.25 px away
// and turns on. The node moves into the owner's parent keeping its place on screen, starts its five
// emitters (smoke first, then the flash, fire, shards and sparks of ice or splinters of wood) and frees
// itself when the first has finished.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/particles/particle_emitter_2d.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class Character000Base;

class GlissorDeathBomb : public Node2D {
  public:
    static constexpr double kSpeed = 150.0;
    static constexpr double kBraking = 200.0;
    static constexpr double kMaxSideways = 0.75;  // the direction is (a, -1) with |a| at most this
    static constexpr double kMaxSpin = 100.0;
    static constexpr int kEmitters = 5;
    static constexpr std::string_view kFlash = "assets/reanim/Zombie_glissor_blast.svg";

    struct FlyingPart {
        WeakRef<Node2D> part;
        Vector2 velocity;  // px/s
        double spin;       // degrees a second
    };

    // The last emitter throws the kind's own bits (chips of ice, clods of soil).
    explicit GlissorDeathBomb(ParticleEmitter2D::Parameters bits);

    WeakRef<Character000Base> owner_character;
    std::vector<std::string> part_paths;
    bool is_activate = false;

    const std::vector<FlyingPart>& flying_parts() const { return flying_; }
    ParticleEmitter2D& emitter(int i) const { return *emitters_[size_t(i)]; }

    void activate_it();
    void _physics_process(double delta) override;

  private:
    ParticleEmitter2D* add_emitter(std::string name, ParticleEmitter2D::Parameters params);

    Node2D* body_;
    std::vector<ParticleEmitter2D*> emitters_;
    std::vector<FlyingPart> flying_;
};

}  // namespace lk::game
