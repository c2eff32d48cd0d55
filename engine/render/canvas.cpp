/*
 * Draws a scene tree in two passes. collect() walks the nodes, works out each visible item's final
 * transform, colour, z and clip, and stores them as an entry with a sort key; draw() then sorts
 * the keys and paints in that order. Inherited state is copied at each step down, so siblings do
 * not affect one another. The entries stay where they are, and a key's index leads back to its
 * entry.
 */
#include "engine/render/canvas.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/render/camera_2d.h"
#include "engine/render/canvas_item.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_material.h"
#include "engine/render/renderer.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

// All four corners are needed, since a rotated rectangle's extremes can lie at any of them.
Rect2i bounds_on_output(const Transform2D& to_output, const Rect2& local) {
    double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (Vector2 c : {local.position, Vector2{local.end().x, local.position.y}, local.end(),
                      Vector2{local.position.x, local.end().y}}) {
        const Vector2 p = to_output.xform(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return Rect2i::covering_centres({Vector2{x0, y0}, Vector2{x1 - x0, y1 - y0}});
}

}  // namespace

// z only orders items within one canvas. The canvas number separates layers that share a layer
// number, and the index puts equal z in tree order. As no two indices are equal, std::sort has no
// ties to shuffle.
bool Canvas::SortKey::operator<(const SortKey& o) const {
    return std::tie(layer, canvas, z, index) < std::tie(o.layer, o.canvas, o.z, o.index);
}

Canvas::Inherited Canvas::chain_start(const Transform2D& canvas_to_output) const {
    return {canvas_to_output, canvas_to_output, Color{}, nullptr, 0, letterbox_.viewport(), false};
}

void Canvas::draw(const SceneTree& tree, Renderer& renderer, Color clear) {
    letterbox_ = Letterbox(renderer.output_width(), renderer.output_height());
    entries_.clear();
    order_.clear();
    // 0 is the world's canvas; canvas layers count from 1.
    next_canvas_ = 1;
    viewport_ = Camera2D::canvas_transform_for(tree);
    collect(*tree.root(), chain_start(letterbox_.canvas_to_output() * viewport_), 0, 0);

    // Works because collect() appends to both lists in pairs. It must precede the sort, which
    // moves the keys.
    for (uint32_t i = 0; i < order_.size(); ++i)
        order_[i].index = i;
    std::sort(order_.begin(), order_.end());

    renderer.begin_frame(clear);
    // No clip that gets past the empty test equals this, so the first painted item sets its own.
    Rect2i clip{-1, -1, -1, -1};
    for (const SortKey& key : order_) {
        const Entry& e = entries_[key.index];
        if (e.clip.is_empty())
            continue;
        if (e.clip != clip) {
            clip = e.clip;
            renderer.set_clip(clip);
        }
        painter_.begin_item(&renderer, letterbox_.scale(), e.to_output, e.color, e.grey);
        e.item->_draw(painter_);
    }
    renderer.end_frame();
}

void Canvas::collect(const Node& node, const Inherited& from, int layer, int canvas) {
    for (const Node* child : node.children()) {
        if (const CanvasItem* item = child->as_canvas_item()) {
            // Skips the whole subtree, canvas layers included.
            if (!item->visible())
                continue;
            // An item not directly below another item starts afresh: no inherited modulate,
            // material or z, and the full viewport as its clip.
            const Inherited& base = from.from_item ? from : chain_start(from.canvas_to_output);
            Inherited here = base;
            here.from_item = true;
            here.to_output = base.to_output * item->get_transform();
            here.modulate = base.modulate * item->modulate();
            here.material = item->use_parent_material() ? base.material : item->material().get();
            // Under a parent at z 5, an index of -2 gives 3 when relative and -2 when not.
            here.z = std::clamp(item->z_as_relative() ? base.z + item->z_index() : item->z_index(),
                                CanvasItem::kZMin, CanvasItem::kZMax);
            // The mask cuts this item only; children that share the material carry the cut with it.
            Rect2i clip = base.clip;
            if (here.material && here.material->cutoff_y()) {
                const double cut = letterbox_.to_output({0.0, *here.material->cutoff_y()}).y;
                // Keeps the pixel rows whose centres lie above the cut: 300.4 gives 300, so row
                // 299 is the last, while 300.6 gives 301 and keeps row 300. The clamp holds the
                // value within int's range.
                const int bottom = int(std::ceil(std::clamp(cut, -1e9, 1e9) - 0.5));
                clip.h = std::clamp(bottom - clip.y, 0, clip.h);
            }
            // self_modulate goes into the entry alone, so children do not inherit it.
            entries_.push_back({item, here.to_output, here.modulate * item->self_modulate(), clip,
                                here.material && here.material->grey()});
            order_.push_back({layer, canvas, here.z, 0});
            if (std::optional<Rect2> r = item->child_clip_rect())
                here.clip = base.clip.intersection(bounds_on_output(here.to_output, *r));
            collect(*item, here, layer, canvas);
        } else if (const CanvasLayer* cl = child->as_canvas_layer()) {
            if (!cl->visible())
                continue;
            // A layer drops the transform, colour and clip of the items above it and takes its own
            // layer number and a fresh canvas number.
            collect(*cl, chain_start(letterbox_.canvas_to_output() * cl->canvas_transform(viewport_)),
                    cl->layer(), next_canvas_++);
        } else {
            // A plain node breaks the chain: items below it start afresh but stay on the same
            // layer and canvas, under the same camera.
            Inherited broken = from;
            broken.from_item = false;
            collect(*child, broken, layer, canvas);
        }
    }
}

}  // namespace lk
