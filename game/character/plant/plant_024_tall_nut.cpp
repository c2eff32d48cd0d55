/*
 * Adds to the staged wall an area that watches for jumping zombies. The area is built from the
 * kind's numbers in add_kind_components, and ready_norm_signal_connect later finds it by name to
 * link the handler, so building must come first.
 */
#include "game/character/plant/plant_024_tall_nut.h"

#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/family_numbers.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

const PlantKindClass<Plant024TallNut> kPlant024TallNutClass{PlantType::P024TallNut};

void Plant024TallNut::add_kind_components(const CharacterKindEntry& entry) {
    PlantWallBase::add_kind_components(entry);
    FamilyNumbers numbers(entry, "tall_nut", name());
    const Vector2 at = numbers.pair("stop_jump_position", {0.0, -60.0}, -400.0, 400.0);
    const Vector2 size = numbers.pair("stop_jump_size", {40.0, 120.0}, 1.0, 800.0);
    numbers.report_unknown();
    auto area = std::make_unique<Area2D>("Area2DStopJump");
    area->set_collision_layer(0);
    // With layer 0 and only a zombie mask, the area looks for zombies while showing itself on no
    // layer.
    area->set_collision_mask(collision_layers::kZombieDetection);
    area->set_position(at);
    area->make_child<CollisionShape2D>(Shape2D::rectangle(size));
    CharacterSceneBuilder::add_owned(*this, std::move(area), *this);
}

void Plant024TallNut::ready_norm_signal_connect() {
    PlantWallBase::ready_norm_signal_connect();
    // Without the area nothing is connected and the plant acts as a plain wall.
    if (Area2D* area = stop_jump_area())
        area->area_entered.connect(this,
                                   [this](Area2D* other) { _on_area_2d_stop_jump_area_entered(other); });
}

void Plant024TallNut::_on_area_2d_stop_jump_area_entered(Area2D* area) {
    auto* zombie = area ? area->owner_object_as<Zombie000Base>() : nullptr;
    // The test runs only at the moment of entry: a zombie already inside when its flag turns on is
    // not looked at again until it enters anew.
    if (zombie && zombie->lane == lane && zombie->is_trigger_tall_nut_stop_jump)
        zombie->jump_be_stop(*this);
}

}  // namespace lk::game
