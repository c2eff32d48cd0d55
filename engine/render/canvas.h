#pragma once
// Canvas: draws a scene tree's canvas items into a renderer, letterboxed.
//
// Each frame it walks the tree once, skipping hidden subtrees, and lists every visible canvas item
// with what it inherits (transform to output pixels, colour, material, clip); then it sorts the list
// by canvas layer (the world first among layer 0), effective z index and tree order, and lets each
// item draw itself. The lists keep their memory from frame to frame.
//
// Clipping: everything stays inside the letterbox; an item with a mask material (cutoff_y) draws
// nothing below that screen line; an item that clips its children (child_clip_rect) clips them to
// the rectangle's bounding box on screen.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/letterbox.h"
#include "engine/render/rect2i.h"

namespace lk {

class CanvasItem;
class CanvasMaterial;
class Node;
class Renderer;
class SceneTree;

class Canvas {
  public:
    // One frame: begin, draw every item, end.
    void draw(const SceneTree& tree, Renderer& renderer, Color clear = {0.0f, 0.0f, 0.0f, 1.0f});
    // Items drawn by the last frame.
    int item_count() const { return int(entries_.size()); }

  private:
    struct Inherited {
        Transform2D canvas_to_output;  // the camera or layer, then the letterbox
        Transform2D to_output;         // the parent's global transform, then canvas_to_output
        Color modulate;
        const CanvasMaterial* material;
        int z;
        Rect2i clip;
        bool from_item;  // the parent is a canvas item (else the chain starts again)
    };
    struct Entry {
        const CanvasItem* item;
        Transform2D to_output;
        Color color;
        Rect2i clip;
        bool grey;
    };
    struct SortKey {
        int layer;
        int canvas;  // 0 for the world, then layers in tree order
        int z;
        uint32_t index;
        bool operator<(const SortKey& o) const;
    };

    void collect(const Node& node, const Inherited& from, int layer, int canvas);

    Transform2D viewport_;  // the camera's canvas transform of this frame
    // What an item with no canvas item above it starts from.
    Inherited chain_start(const Transform2D& canvas_to_output) const;

    Letterbox letterbox_{kCanvasWidth, kCanvasHeight};
    int next_canvas_ = 0;
    std::vector<Entry> entries_;
    std::vector<SortKey> order_;
    CanvasPainter painter_;
};

}  // namespace lk
