/*
 * Walks the tree below a node depth first, multiplying Node2D transforms on the way down and
 * growing one optional rectangle by the corners of each textured sprite it meets. The walk starts
 * from the identity, so the root's own transform and picture do not count.
 */
#include "engine/render/drawn_bounds.h"

#include "engine/render/sprite_2d.h"

namespace lk {

namespace {

void add_below(const Node& node, const Transform2D& to_root, std::optional<Rect2>& bounds) {
    for (const Node* child : node.children()) {
        if (const CanvasItem* item = child->as_canvas_item(); item && !item->visible())
            continue;
        Transform2D to = to_root;
        if (const auto* placed = dynamic_cast<const Node2D*>(child))
            to = to_root * placed->get_transform();
        if (const auto* sprite = dynamic_cast<const Sprite2D*>(child); sprite && sprite->texture()) {
            const Rect2 rect = sprite->get_rect();
            for (Vector2 corner : {rect.position, Vector2{rect.end().x, rect.position.y},
                                   Vector2{rect.position.x, rect.end().y}, rect.end()}) {
                // A rectangle of no size per corner: under rotation the extremes come from the
                // moved corners.
                const Rect2 point{to.xform(corner), {}};
                bounds = bounds ? bounds->merge(point) : point;
            }
        }
        add_below(*child, to, bounds);
    }
}

}  // namespace

std::optional<Rect2> drawn_bounds(const Node& root) {
    std::optional<Rect2> bounds;
    add_below(root, Transform2D{}, bounds);
    return bounds;
}

}  // namespace lk
