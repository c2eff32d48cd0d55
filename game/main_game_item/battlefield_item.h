#pragma once
// BattlefieldItem: the base of the lawn's objects that zombies go for besides characters: the brains
// of the zombie-side mode and the vases. Their detection boxes lie on the item layers; detectors find
// the item as the owner object of such a box and tell the kinds apart by item_type. Game thread.
#include <string>

#include "engine/render/node_2d.h"

namespace lk::game {

class BattlefieldItem : public Node2D {
  public:
    // E_ItemType: bits of a detector's is_detect_items. Other is a placeholder no item answers.
    enum class E_ItemType { Brain = 1, Pot = 2, Other = 4 };

    BattlefieldItem(std::string name, E_ItemType item_type)
        : Node2D(std::move(name)), item_type_(item_type) {}

    E_ItemType item_type() const { return item_type_; }

    // One bite of a zombie. Only brains lose anything; the other kinds are never bitten.
    virtual void be_attack_once(int /*attack_value*/) {}

  private:
    E_ItemType item_type_;
};

}  // namespace lk::game
