#include "engine/render/canvas_item.h"

namespace lk {

const Transform2D& CanvasItem::get_global_transform() const {
    if (global_dirty_) {
        global_ = parent_item_ ? parent_item_->get_global_transform() * get_transform() : get_transform();
        global_dirty_ = false;
    }
    return global_;
}

void CanvasItem::transform_changed() {
    invalidate_global();
}

void CanvasItem::invalidate_global() {
    // A dirty item's descendants are dirty already, so the walk stops there.
    if (global_dirty_)
        return;
    global_dirty_ = true;
    for (Node* c : children()) {
        if (auto* item = dynamic_cast<CanvasItem*>(c))
            item->invalidate_global();
    }
}

void CanvasItem::_parent_changed() {
    parent_item_ = dynamic_cast<CanvasItem*>(parent());
    global_dirty_ = false;  // force the walk below to mark every descendant
    invalidate_global();
}

void CanvasItem::set_visible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    visibility_changed.emit();
}

bool CanvasItem::is_visible_in_tree() const {
    for (const CanvasItem* c = this; c; c = c->parent_item_) {
        if (!c->visible_)
            return false;
    }
    return true;
}

Color CanvasItem::get_global_modulate() const {
    Color m = modulate_;
    for (const CanvasItem* c = parent_item_; c; c = c->parent_item_)
        m = c->modulate_ * m;
    return m;
}

int CanvasItem::get_effective_z_index() const {
    int z = z_index_;
    for (const CanvasItem* c = this; c->z_as_relative_ && c->parent_item_; c = c->parent_item_) {
        z += c->parent_item_->z_index_;
        if (!c->parent_item_->z_as_relative_)
            break;
    }
    return z;
}

}  // namespace lk
