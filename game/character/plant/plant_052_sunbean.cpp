/*
 * Makes the plant's cell able to produce sun, then removes the plant. ready_norm either plays the
 * "shine" clip, which calls sun_shine by its registered name, or starts shine_later, which calls
 * it after a delay.
 */
#include "game/character/plant/plant_052_sunbean.h"

#include "engine/anim/animation_player.h"
#include "engine/particles/particle_emitter_2d.h"
#include "game/character/character_kind_classes.h"

namespace lk::game {

// The type number differs from the class number; the constructor passes the same value.
const PlantKindClass<Plant052Sunbean> kPlant052SunbeanClass{PlantType::P050Sunbean};

namespace {

ParticleEmitter2D::Parameters sparkles(Vector2 cell_size) {
    ParticleEmitter2D::Parameters p;
    p.texture = std::string(Plant052Sunbean::kSparkle);
    p.amount = 6;
    p.lifetime = 1.6;
    p.randomness = 0.5;
    p.emission_shape = ParticleEmitter2D::EmissionShape::Box;
    // The box follows the cell: a size of 80 by 100 gives extents of 32 by 40.
    p.emission_box_extents = cell_size * 0.4;
    p.direction = {0.0, -1.0};
    p.spread = 20.0;
    p.initial_velocity_min = 8.0;
    p.initial_velocity_max = 16.0;
    p.gravity = {0.0, 0.0};
    p.color = Color{1.0f, 1.0f, 1.0f, 1.0f};
    // Opacity peaks at 0.3 of the lifetime, so a sparkle living 1.6 seconds is brightest at about
    // 0.48.
    p.alpha_curve = Curve{{0.0, 0.0}, {0.3, 1.0}, {1.0, 0.0}};
    p.visibility_rect = Rect2{-cell_size.x, -cell_size.y, cell_size.x * 2, cell_size.y * 2};
    return p;
}

}  // namespace

Plant052Sunbean::Plant052Sunbean() : Plant000Base("Plant052Sunbean", PlantType::P050Sunbean) {
    register_method("sun_shine", [this](const VariantList&) {
        sun_shine();
        return Variant();
    });
}

void Plant052Sunbean::ready_norm() {
    Plant000Base::ready_norm();
    auto* player = get_node_as<AnimationPlayer>("AnimationPlayer");
    if (player && player->has_animation(kShine))
        player->play(kShine, 0.0);
    else
        run(shine_later());
}

Task Plant052Sunbean::shine_later() {
    co_await wait(kShineDelay);
    sun_shine();
}

void Plant052Sunbean::sun_shine() {
    LawnCell* cell = plant_cell();
    if (!cell)
        return;
    cell->set_can_produce_sun(true);
    // The light belongs to the cell, so it outlasts the plant, and the name check keeps a second
    // sunbean from adding another.
    if (Node2D& at = cell->cell_node(); !at.has_node(kSunLight)) {
        const Vector2 size = cell->global_cell_rect().size;
        auto* light = at.make_child<ParticleEmitter2D>(std::string(kSunLight));
        light->set_position(size / 2.0);
        light->set_parameters(sparkles(size));
    }
    // Comes last, once the cell has been changed.
    character_death_disappear();
}

}  // namespace lk::game
