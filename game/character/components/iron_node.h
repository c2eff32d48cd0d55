#pragma once
// IronNode: the iron a magnet can take from its owner (a zombie's metal armour or item), a child
// "IronNode" of the owner's root. It names the picture of the iron (iron_sprite) and the pictures that
// vanish when it is pulled (all_disappear_nodes, the iron's picture by default). Each iron is pulled
// once (is_be_magnet). The pulled copy shows the iron's picture as it is at that moment, so a dented
// bucket flies off dented.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"

namespace lk::game {

class IronNode : public Node2D {
  public:
    IronNode() : Node2D("IronNode") {}

    WeakRef<Sprite2D> iron_sprite;
    std::vector<WeakRef<Node2D>> all_disappear_nodes;
    bool is_be_magnet = false;

    // Hides what vanishes with the iron.
    virtual void preprocessing_be_magnet();
    // A picture like the iron's at its global place, not yet in any tree; null without a picture.
    std::unique_ptr<Sprite2D> make_pulled_copy() const;
};

}  // namespace lk::game
