/*
 * The node itself is the debris emitter and its children are the blast layers. Entering the tree
 * sets up the debris, replaces the children and only then runs the base _ready. The layers copy
 * one_shot and the emitting state from the node as they are created, so the owner should set
 * one_shot before that. burst() later restarts node and layers together.
 */
#include "game/fx/boss/boss_explosion_particles.h"

#include <memory>

#include "game/fx/boss/particle_curve.h"

namespace lk::game {

void BossExplosionParticles::_ready() {
    setup_as_parts_node();
    // Child 0 is taken each time because removal moves the others down. Clearing first means that
    // a second _ready leaves three layers, not six.
    while (child_count() > 0) {
        Node* old = child(0);
        remove_child(old);
    }
    create_explosion_layer("Ex1", "bossexplosion1.svg", 0.5f, 0.0, false);
    create_explosion_layer("Ex2", "bossexplosion2.svg", 1.0f, 0.05, false);
    create_explosion_layer("Ex3", "bossexplosion3.svg", 1.0f, 0.1, true);
    ParticleEmitter2D::_ready();
}

void BossExplosionParticles::setup_as_parts_node() {
    Parameters p = parameters();
    p.amount = 12;
    p.lifetime = 1.33;
    p.explosiveness = 0.95;
    p.emission_shape = EmissionShape::Box;
    p.emission_box_extents = {35.0, 1.0};
    // Normalized, so the speed comes from the velocity range alone.
    p.direction = Vector2{-1.0, -0.4}.normalized();
    p.spread = 35.0;
    p.initial_velocity_min = 450.0;
    p.initial_velocity_max = 600.0;
    p.gravity = {0.0, 980.0};
    p.h_frames = 5;
    p.anim_offset_min = 0.0;
    p.anim_offset_max = 1.0;
    p.scale_min = 0.7;
    p.scale_max = 0.9;
    // Opaque for 75 % of 1.33 s, about 1 s, then fading over the last third of a second.
    p.color_ramp = make_fade_gradient(0.75);
    p.angle_min = -720.0;
    p.angle_max = 720.0;
    p.texture = std::string(kPartsTexture);
    set_parameters(std::move(p));
}

ParticleEmitter2D* BossExplosionParticles::create_explosion_layer(std::string layer_name,
                                                                  std::string_view image, float opacity,
                                                                  double prerun, bool spin) {
    auto layer = std::make_unique<ParticleEmitter2D>(std::move(layer_name));
    Parameters p = layer->parameters();
    p.one_shot = parameters().one_shot;
    p.amount = 4;
    p.lifetime = 0.83;
    p.explosiveness = 0.85;
    p.spread = 180.0;
    p.initial_velocity_min = 10.0;
    p.initial_velocity_max = 40.0;
    p.gravity = {0.0, 0.0};
    p.scale_curve = make_curve({{0.0, 0.7}, {1.0, 1.0}});
    // With 0.0 there is no opaque stretch: the layer fades from its opacity right away, so Ex1
    // goes from 0.5 to 0.
    p.color_ramp = make_fade_gradient(0.0, opacity);
    // The different preruns put the layers at different stages of the same 0.83 s expansion.
    p.preprocess = prerun;
    if (spin) {
        p.angular_velocity_min = -20.0;
        p.angular_velocity_max = 20.0;
    }
    p.texture = std::string(kLayerFolder) + std::string(image);
    layer->set_parameters(std::move(p));
    layer->set_emitting(emitting());
    return add_child(std::move(layer));
}

void BossExplosionParticles::burst() {
    restart();
    for (int i = 0; i < child_count(); ++i) {
        // Children that are not emitters are skipped.
        if (auto* layer = dynamic_cast<ParticleEmitter2D*>(child(i)))
            layer->restart();
    }
}

}  // namespace lk::game
