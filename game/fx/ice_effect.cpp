/*
 * Shows two ice pictures, then swaps them for a burst of shards and removes itself.
 * start_ice_effect, called directly or by name with a Variant list, clamps the time and runs melt,
 * which carries out the rest in order: wait, hide, burst, wait for the shards, free.
 */
#include "game/fx/ice_effect.h"

#include <algorithm>

#include "game/core/scene_registry.h"
#include "game/fx/bomb_particles.h"

namespace lk::game {

namespace {

// A few shards thrown up and out of the block, falling back in 0.6 s.
ParticleEmitter2D::Parameters shards() {
    ParticleEmitter2D::Parameters p;
    p.texture = std::string(bomb_particles::kIce);
    p.amount = 10;
    p.lifetime = 0.6;
    p.one_shot = true;
    p.explosiveness = 1.0;
    p.randomness = 0.3;
    // Shards already in flight keep their place in the world instead of moving with the block.
    p.local_coords = false;
    p.emission_shape = ParticleEmitter2D::EmissionShape::Sphere;
    p.emission_sphere_radius = 24.0;
    p.direction = {0.0, -1.0};
    p.spread = 70.0;
    p.initial_velocity_min = 60.0;
    p.initial_velocity_max = 140.0;
    p.gravity = {0.0, 400.0};
    p.angle_max = 360.0;
    p.angular_velocity_min = -360.0;
    p.angular_velocity_max = 360.0;
    p.scale_min = 0.5;
    p.scale_max = 0.9;
    p.alpha_curve = Curve{{0.0, 1.0}, {0.7, 0.9}, {1.0, 0.0}};
    p.visibility_rect = Rect2{-120.0, -200.0, 240.0, 260.0};
    return p;
}

}  // namespace

IceEffect::IceEffect() : Node2D("IceEffect") {
    // A clear block over the body and its bright edges and cracks in front of it.
    icetrap_ = make_child<Sprite2D>("Icetrap");
    icetrap_->set_texture(kIcetrapTexture);
    icetrap_->set_centered(false);
    icetrap_->set_position({-38.0, -118.0});
    icetrap_->set_z_index(1);
    icetrap2_ = make_child<Sprite2D>("Icetrap2");
    icetrap2_->set_texture(kIcetrap2Texture);
    icetrap2_->set_centered(false);
    icetrap2_->set_position({-38.0, -118.0});
    icetrap2_->set_z_index(2);
    shatter_ = make_child<ParticleEmitter2D>("Shatter");
    shatter_->set_parameters(shards());
    shatter_->set_emitting(false);
    shatter_->set_position({0.0, -50.0});
    register_method("start_ice_effect", [this](const VariantList& args) {
        // A call by name without arguments counts as a freeze time of zero.
        start_ice_effect(args.empty() ? 0.0 : args[0].to_real());
        return Variant();
    });
}

void IceEffect::start_ice_effect(double ice_time) {
    // A negative time becomes zero, so wait never receives one.
    run(melt(std::max(0.0, ice_time)));
}

Task IceEffect::melt(double ice_time) {
    co_await wait(ice_time);
    // Only the pictures are hidden, because hiding this node would hide the shards, its children,
    // as well.
    icetrap_->set_visible(false);
    icetrap2_->set_visible(false);
    shatter_->restart();
    // The emitter is a child, so freeing the block before this signal would cut the shards off in
    // mid-air.
    co_await shatter_->finished;
    queue_free();
}

void IceEffect::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::ICE_EFFECT.path());
    // Registering again leaves the first factory in place.
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<IceEffect>(); });
}

}  // namespace lk::game
