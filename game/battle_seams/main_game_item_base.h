#pragma once
// MainGameItemBase: the base of the lawn's objects that zombies go for besides characters: the brains
// of the zombie-side mode and the vases. They stand in a lane and a cell; their detection boxes lie on
// the item layers, where detectors find the item as the owner object of such a box and tell the kinds
// apart by item_type. The blows below are what zombies can do to an item; a kind answers those that
// reach it and ignores the rest. The brains and the vases implement it; the zombies' detectors and
// attacks call it. Game thread.
#include <string>

#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class PlantCell;

class MainGameItemBase : public Node2D {
  public:
    // E_ItemType: bits of a detector's is_detect_items. Other is a placeholder no item answers.
    enum class E_ItemType { Brain = 1, Pot = 2, Other = 4 };

    MainGameItemBase(std::string name, E_ItemType item_type)
        : Node2D(std::move(name)), item_type_(item_type) {}

    E_ItemType item_type() const { return item_type_; }

    int lane = -1;
    WeakRef<PlantCell> plant_cell;

    // One bite of a zombie (brains).
    virtual void be_attack_once(int /*attack_value*/) {}
    // Flattened by a gargantuar, the gourmet or the ice machine (brains).
    virtual void be_flattened() {}
    // Broken open by a gargantuar's smash (vases).
    virtual void open_pot_be_gargantuar() {}
    // Broken open by a jack-in-the-box's blast (vases).
    virtual void open_pot_be_bomb() {}

  protected:
    // The item's detection box on the item layer, size wide and tall, standing on the item's feet.
    Area2D* make_detection_area(Vector2 size);

  private:
    E_ItemType item_type_;
};

}  // namespace lk::game
