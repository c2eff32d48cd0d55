/*
 * Each public recipe takes the one-shot defaults of burst() and overrides what makes its material
 * move differently. The results are plain parameter values: no emitter is created and no state is
 * kept here. Recipes that take a radius derive distances and speeds from it, so one recipe serves
 * blasts of different reach. The y axis points down, so negative gravity lifts particles.
 */
#include "game/fx/bomb_particles.h"

namespace lk::game::bomb_particles {

namespace {

ParticleEmitter2D::Parameters burst(std::string_view texture, int amount, double lifetime) {
    ParticleEmitter2D::Parameters p;
    p.texture = std::string(texture);
    p.amount = amount;
    p.lifetime = lifetime;
    p.one_shot = true;
    p.explosiveness = 1.0;
    p.randomness = 0.3;
    p.local_coords = false;
    p.spread = 180.0;
    p.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    p.alpha_curve = Curve{{0.0, 1.0}, {0.6, 0.9}, {1.0, 0.0}};
    return p;
}

}  // namespace

ParticleEmitter2D::Parameters fire_ball(double radius) {
    ParticleEmitter2D::Parameters p = burst(kFire, 36, 0.7);
    p.emission_shape = ParticleEmitter2D::EmissionShape::Sphere;
    p.emission_sphere_radius = radius * 0.25;
    p.initial_velocity_min = radius * 1.2;
    p.initial_velocity_max = radius * 2.2;
    // Damping keeps the reach near the radius. For radius 90 the fastest puff starts at 198 px/s
    // and loses 180 px/s each second, so in 0.7 s it covers about 94 px.
    p.damping_min = p.damping_max = radius * 2.0;
    p.gravity = {0.0, -60.0};
    p.scale_min = 1.2;
    p.scale_max = 2.2;
    p.scale_curve = Curve{{0.0, 0.6}, {0.3, 1.2}, {1.0, 0.8}};
    p.angle_max = 360.0;
    p.visibility_rect = Rect2{-radius * 2, -radius * 2, radius * 4, radius * 4};
    return p;
}

ParticleEmitter2D::Parameters smoke_ring(double radius) {
    ParticleEmitter2D::Parameters p = burst(kSmoke, 18, 1.2);
    p.emission_shape = ParticleEmitter2D::EmissionShape::Sphere;
    p.emission_sphere_radius = radius * 0.5;
    p.initial_velocity_min = radius * 0.4;
    p.initial_velocity_max = radius * 0.9;
    p.damping_min = p.damping_max = radius * 0.6;
    p.gravity = {0.0, -40.0};
    p.scale_min = 1.4;
    p.scale_max = 2.4;
    p.scale_curve = Curve{{0.0, 0.5}, {1.0, 1.3}};
    p.angle_max = 360.0;
    p.angular_velocity_min = -40.0;
    p.angular_velocity_max = 40.0;
    // The bounds reach two radii each way: radius 90 gives a 360 px square centred on the emitter.
    p.visibility_rect = Rect2{-radius * 2, -radius * 2, radius * 4, radius * 4};
    return p;
}

ParticleEmitter2D::Parameters ice_burst() {
    ParticleEmitter2D::Parameters p = burst(kIce, 60, 1.0);
    p.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    // Extents are half sizes, so the shards start anywhere in an area of 840 by 520 px.
    p.emission_box_extents = {420.0, 260.0};
    p.direction = {0.0, 1.0};
    p.spread = 30.0;
    p.initial_velocity_min = 20.0;
    p.initial_velocity_max = 80.0;
    p.gravity = {0.0, 120.0};
    p.scale_min = 0.8;
    p.scale_max = 1.6;
    p.angle_max = 360.0;
    p.angular_velocity_min = -180.0;
    p.angular_velocity_max = 180.0;
    p.visibility_rect = Rect2{-450.0, -300.0, 900.0, 600.0};
    return p;
}

ParticleEmitter2D::Parameters dirt_burst() {
    ParticleEmitter2D::Parameters p = burst(kDirt, 20, 0.9);
    p.direction = {0.0, -1.0};
    p.spread = 60.0;
    p.initial_velocity_min = 120.0;
    p.initial_velocity_max = 260.0;
    // A clod thrown straight up at 260 px/s peaks about 56 px up and is back at its start after
    // 0.87 s, just within its 0.9 s life.
    p.gravity = {0.0, 600.0};
    p.scale_min = 0.8;
    p.scale_max = 1.5;
    p.angle_max = 360.0;
    p.angular_velocity_min = -360.0;
    p.angular_velocity_max = 360.0;
    p.visibility_rect = Rect2{-200.0, -250.0, 400.0, 300.0};
    return p;
}

ParticleEmitter2D::Parameters machine_shards() {
    ParticleEmitter2D::Parameters p = burst(kShard, 16, 1.0);
    p.direction = {0.0, -1.0};
    p.spread = 70.0;
    p.initial_velocity_min = 160.0;
    p.initial_velocity_max = 320.0;
    p.gravity = {0.0, 700.0};
    p.h_frames = 3;
    // The random offset spreads the shards over the three frames of the image.
    p.anim_offset_max = 1.0;
    p.angle_max = 360.0;
    p.angular_velocity_min = -360.0;
    p.angular_velocity_max = 360.0;
    p.visibility_rect = Rect2{-200.0, -200.0, 400.0, 300.0};
    return p;
}

ParticleEmitter2D::Parameters ice_chips(double radius) {
    ParticleEmitter2D::Parameters p = burst(kIce, 24, 0.8);
    p.emission_shape = ParticleEmitter2D::EmissionShape::Sphere;
    p.emission_sphere_radius = radius * 0.3;
    p.direction = {0.0, -1.0};
    p.spread = 80.0;
    p.initial_velocity_min = radius * 1.5;
    p.initial_velocity_max = radius * 3.0;
    p.gravity = {0.0, 500.0};
    p.scale_min = 0.6;
    p.scale_max = 1.1;
    p.angle_max = 360.0;
    p.angular_velocity_min = -270.0;
    p.angular_velocity_max = 270.0;
    // Taller above than below: radius 50 covers y from -150 to 100.
    p.visibility_rect = Rect2{-radius * 3, -radius * 3, radius * 6, radius * 5};
    return p;
}

ParticleEmitter2D::Parameters flash(std::string_view texture, double grow, double lifetime) {
    ParticleEmitter2D::Parameters p = burst(texture, 1, lifetime);
    p.spread = 0.0;
    p.randomness = 0.0;
    p.gravity = {0.0, 0.0};
    // The value of grow is the final scale, not a factor on the starting 0.5: with 2.0 the picture
    // ends at twice its size, four times as wide as it began.
    p.scale_curve = Curve{{0.0, 0.5}, {1.0, grow}};
    p.alpha_curve = Curve{{0.0, 1.0}, {0.4, 0.9}, {1.0, 0.0}};
    p.visibility_rect = Rect2{-150.0, -150.0, 300.0, 300.0};
    return p;
}

}  // namespace lk::game::bomb_particles
