/*
 * Builds the fog-clearing rectangle from the kind's numbers, then on entering play marks the
 * surrounding cells as lit and plays a sound. The marking needs a plant cell, while the sound does
 * not.
 */
#include "game/character/plant/plant_026_plantern.h"

#include <memory>

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/character/character_kind_classes.h"
#include "game/character/character_scene_builder.h"
#include "game/character/family_numbers.h"
#include "game/core/sound_manager.h"

namespace lk::game {

const PlantKindClass<Plant026Plantern> kPlant026PlanternClass{PlantType::P026Plantern};

FogClearerComponent* Plant026Plantern::fog_clearer_component() const {
    return get_node_as<FogClearerComponent>("FogClearerComponent");
}

void Plant026Plantern::add_kind_components(const CharacterKindEntry& entry) {
    Plant000Base::add_kind_components(entry);
    FamilyNumbers numbers(entry, "fog_clearer", name());
    const Vector2 at = numbers.pair("position", {0.0, -40.0}, -2000.0, 2000.0);
    const Vector2 size = numbers.pair("size", {240.0, 300.0}, 1.0, 4000.0);
    numbers.report_unknown();
    auto clearer = std::make_unique<FogClearerComponent>();
    // The reference stays good after the move below, since moving the unique_ptr hands over the
    // object without relocating it.
    Area2D& area = clearer->area();
    area.set_position(at);
    // Layer and mask are 0 and both monitoring switches are off, so the area takes no part in
    // overlap detection and only carries a place and a shape.
    area.set_collision_layer(0);
    area.set_collision_mask(0);
    area.set_monitoring(false);
    area.set_monitorable(false);
    area.make_child<CollisionShape2D>(Shape2D::rectangle(size));
    CharacterSceneBuilder::add_owned(*this, std::move(clearer), *this);
}

void Plant026Plantern::ready_norm() {
    Plant000Base::ready_norm();
    if (LawnCell* cell = plant_cell()) {
        for (int d_row = -1; d_row <= 1; ++d_row) {
            for (int d_column = -1; d_column <= 1; ++d_column) {
                // Offset (0, 0) is the plant's own cell. A null neighbour is skipped, so fewer
                // than nine cells may be lit.
                if (LawnCell* near = cell->neighbour_cell(d_row, d_column))
                    near->add_plant_can_look_pot(*this);
            }
        }
    }
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("plantern");
}

}  // namespace lk::game
