#pragma once
// CanvasOrder: counts every change, anywhere, to which canvas items show, in which layer and order they
// draw and which of them a control lets the pointer reach: visibility, z index, canvas layers, a
// control's mouse filter and clip. Transforms (CanvasItem::transform_epoch) and the tree's shape
// (Node::structure_version) are counted where they change. Whatever was worked out from these is still
// right while the count stands.
#include <cstdint>

namespace lk {

class CanvasOrder {
  public:
    static uint64_t epoch() { return epoch_; }
    static void changed() { ++epoch_; }

  private:
    static inline uint64_t epoch_ = 1;
};

}  // namespace lk
