#pragma once
// SeamRef: a weak reference to a node of the battle seen through one of its seams (a cell's LawnCell, a
// road's IceTrail). It reads as null once the node is freed, so a holder never keeps a dangling seam.
#include "engine/core/node.h"
#include "engine/core/object.h"

namespace lk::game {

template <class Seam>
class SeamRef {
  public:
    SeamRef() = default;
    SeamRef(Node& node, Seam& seam) : node_(&node), seam_(&seam) {}

    Seam* get() const { return node_.is_alive() ? seam_ : nullptr; }

  private:
    WeakRef<Node> node_;
    Seam* seam_ = nullptr;
};

}  // namespace lk::game
