#pragma once
// Ladder: a ladder leaning on the plant of a lawn cell (the scene registry's LADDER), put there by the
// ladder zombie through the cell's be_ladder. A zombie of the cell's lane whose hurt box reaches the
// ladder climbs it, unless it ignores ladders. "IronNode" is the metal part a magnet pulls (the whole
// picture), seen by the magnet's reach on the layer kLadder. ladder_death
// tells the cell (its plants hear that the ladder is gone) and frees the ladder; the cell calls it when
// the plant under it dies, the lawn when a jalapeno burns the lane.
#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/lawn_ladder.h"
#include "game/character/components/iron_node.h"

namespace lk::game {

class PlantCell;

class Ladder : public Node2D, public LawnLadder {
  public:
    static constexpr std::string_view kTexture = "res://assets/image/item/ladder.svg";
    static constexpr Vector2 kAreaSize{30.0, 60.0};

    Ladder();

    WeakRef<PlantCell> plant_cell;
    int lane = -1;

    Area2D& area() const { return *area_; }
    IronNode& iron_node() const override { return *iron_node_; }

    void init_ladder(PlantCell& curr_plant_cell);
    void ladder_death() override;

    static void register_scene(SceneLibrary& library);

    void _ready() override;

  private:
    void _on_area_2d_area_entered(Area2D* area);

    Sprite2D* picture_;
    IronNode* iron_node_;
    Area2D* area_;
    bool is_dead_ = false;
};

}  // namespace lk::game
