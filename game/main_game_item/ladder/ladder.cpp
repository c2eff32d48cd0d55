/*
 * Builds a ladder whose picture, metal part and detection area hang on one node, and ties it to a
 * plant cell. init_ladder should run before the node enters the tree, because _ready reads the
 * cell to shift the area on a slope. From then on, zombies entering the area are sent climbing
 * until ladder_death ends it.
 */
#include "game/main_game_item/ladder/ladder.h"

#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/scene_registry.h"
#include "game/main_game_item/plant_cell/plant_cell.h"

namespace lk::game {

Ladder::Ladder() : Node2D("Ladder") {
    picture_ = make_child<Sprite2D>("LadderPicture");
    picture_->set_texture(kTexture);
    picture_->set_centered(false);
    picture_->set_offset({-22.0, -98.0});
    iron_node_ = make_child<IronNode>();
    iron_node_->set_position({0.0, -50.0});
    iron_node_->iron_sprite = picture_;
    iron_node_->all_disappear_nodes.emplace_back(picture_);
    area_ = make_child<Area2D>("Area2D");
    area_->set_collision_layer(collision_layers::kLadder);
    area_->set_collision_mask(collision_layers::kZombieHurt);
    area_->set_owner_object(this);
    // Half the area's height up, so that its lower edge lies on the node's origin.
    area_->set_position({-10.0, -kAreaSize.y / 2.0});
    area_->make_child<CollisionShape2D>(Shape2D::rectangle(kAreaSize));
    area_->area_entered.connect(this, [this](Area2D* entered) { _on_area_2d_area_entered(entered); });
    // Lets a caller start the ladder by method name, with the cell as first argument; with no
    // argument or another kind of object nothing happens.
    register_method("init_ladder", [this](const VariantList& args) {
        if (auto* cell = args.empty() ? nullptr : dynamic_cast<PlantCell*>(args[0].to_object()))
            init_ladder(*cell);
        return Variant();
    });
    register_method("ladder_death", [this] { ladder_death(); });
}

// Stores the cell weakly and takes its lane; until then lane is -1. The position is relative to
// the cell: one of 80 by 100 puts the ladder at (50, 85).
void Ladder::init_ladder(PlantCell& curr_plant_cell) {
    plant_cell = WeakRef<PlantCell>(&curr_plant_cell);
    lane = curr_plant_cell.row_col[0];
    set_position({curr_plant_cell.size().x / 2.0 + 10.0, curr_plant_cell.size().y * 0.85});
}

void Ladder::_ready() {
    // On a roof slope the detection stays at the lane's level: the cell's rise above it, not the cell's
    // place on the lawn, which every cell has.
    if (PlantCell* cell = plant_cell.get())
        area_->set_position(area_->position() - Vector2{0.0, cell->slope_rise});
}

void Ladder::_on_area_2d_area_entered(Area2D* area) {
    auto* zombie = area ? area->owner_object_as<Zombie000Base>() : nullptr;
    // The area can also touch hurt boxes from neighbouring lanes, hence the lane check.
    if (!zombie || zombie->lane != lane || zombie->is_ignore_ladder)
        return;
    zombie->start_climbing_ladder();
}

void Ladder::ladder_death() {
    if (is_dead_)
        return;
    // Set before the cell is told, so that a call coming back from ladder_loss ends at the check
    // above.
    is_dead_ = true;
    if (PlantCell* cell = plant_cell.get())
        cell->ladder_loss();
    queue_free();
}

void Ladder::register_scene(SceneLibrary& library) {
    const std::string path(SceneRegistry::LADDER.path());
    if (!library.has(path))
        library.register_scene(path, [] { return std::make_unique<Ladder>(); });
}

}  // namespace lk::game
