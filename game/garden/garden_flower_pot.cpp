/*
 * Assembles the pot from sprites, a sparkle emitter and a container for the plant, and runs its
 * idle sway. The sway is one looping tween on the body's scale; tree entry and update_body_visible
 * both go through sway, the one place that creates or kills it. After construction, glows and
 * sparkles change only in plant_change_profect, using the water flag as it is at that moment.
 */
#include "game/garden/garden_flower_pot.h"

#include "game/core/random_source.h"
#include "game/core/scene_registry.h"

namespace lk::game {

namespace {

ParticleEmitter2D::Parameters sparkle() {
    ParticleEmitter2D::Parameters p;
    p.texture = "assets/image/particles/sun_sparkle.svg";
    p.amount = 6;
    p.lifetime = 1.2;
    p.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    p.emission_box_extents = {28.0, 30.0};
    p.gravity = {0.0, -18.0};
    p.scale_min = 0.3;
    p.scale_max = 0.6;
    // Each sparkle fades in over the first 30% of its life and out over the rest, so none pops
    // into view.
    p.alpha_curve = Curve{{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}};
    p.local_coords = true;
    p.visibility_rect = Rect2{-60, -120, 120, 160};
    return p;
}

}  // namespace

GardenFlowerPot::GardenFlowerPot() : Node2D("GardenFlowerPot") {
    pot_glow_ = make_child<Sprite2D>("PotGlow");
    pot_glow_->set_texture("assets/image/garden/PotGlow.svg");
    pot_glow_->set_position({0.0, -8.0});
    pot_glow_2_ = make_child<Sprite2D>("PotGlow2");
    pot_glow_2_->set_texture("assets/image/garden/PotGlow2.svg");
    pot_glow_2_->set_position({0.0, -8.0});
    body_ = make_child<Sprite2D>("Body");
    body_->set_texture(kLandPot);
    body_->set_position({0.0, -12.0});
    sparkles_ = make_child<ParticleEmitter2D>("Sparkles");
    sparkles_->set_parameters(sparkle());
    sparkles_->set_position({0.0, -40.0});
    sparkles_->set_emitting(false);
    down_plant_container_ = make_child<Node2D>("DownPlantContainer");
    pot_glow_->set_visible(false);
    pot_glow_2_->set_visible(false);
}

void GardenFlowerPot::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::GARDEN_FLOWER_POT.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<GardenFlowerPot>(); });
}

// Set this before plant_change_profect, since the glow is not chosen again here.
void GardenFlowerPot::set_is_water(bool water) {
    is_water_ = water;
    body_->set_texture(water ? kWaterPot : kLandPot);
}

void GardenFlowerPot::_enter_tree() {
    // A random speed per pot keeps neighbours out of step: a 1.6 s sway takes about 1.45 to 1.78
    // s.
    anim_speed_ = RandomSource::global().randf_range(0.9, 1.1);
    sway(body_->visible());
}

void GardenFlowerPot::plant_change_profect(bool is_perfect) {
    sparkles_->set_emitting(is_perfect);
    pot_glow_->set_visible(is_perfect && !is_water_);
    pot_glow_2_->set_visible(is_perfect && is_water_);
}

void GardenFlowerPot::update_body_visible(bool shown) {
    body_->set_visible(shown);
    sway(shown);
}

void GardenFlowerPot::sway(bool on) {
    if (sway_)
        sway_->kill();
    sway_ = nullptr;
    // A killed tween leaves the body at whatever scale it had reached, so it goes back to rest
    // first.
    body_->set_scale({1.0, 1.0});
    // A hidden body needs no sway, and for a pot outside the tree _enter_tree starts it later.
    if (!on || !is_inside_tree())
        return;
    sway_ = create_tween(this);
    if (!sway_)
        return;
    sway_->set_loops(0);
    sway_->set_speed_scale(anim_speed_);
    sway_->tween_property(body_, &Node2D::scale, &Node2D::set_scale, Vector2{1.03, 0.97}, kSwaySeconds / 2);
    sway_->tween_property(body_, &Node2D::scale, &Node2D::set_scale, Vector2{1.0, 1.0}, kSwaySeconds / 2);
}

}  // namespace lk::game
