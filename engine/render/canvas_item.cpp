#include "engine/render/canvas_item.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

uint64_t next_global_stamp() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

const Transform2D& CanvasItem::global_of(ItemPlacement& p) {
    if (p.read_in_epoch == transform_epoch_)
        return p.global;
    p.read_in_epoch = transform_epoch_;
    if (!p.parent) {
        if (p.parent_stamp == ItemPlacement::kLocalChanged) {
            p.global = p.fresh_local();
            p.global_stamp = next_global_stamp();
            p.parent_stamp = 0;
        }
        return p.global;
    }
    const Transform2D& above = global_of(*p.parent);
    // A changed local transform's sentinel never equals a stamp.
    if (p.parent_stamp != p.parent->global_stamp) {
        p.global = above * p.fresh_local();
        p.global_stamp = next_global_stamp();
        p.parent_stamp = p.parent->global_stamp;
    }
    return p.global;
}

void CanvasItem::_parent_changed() {
    parent_item_ = parent() ? parent()->as_canvas_item() : nullptr;
    placement_->parent = parent_item_ ? parent_item_->placement_ : nullptr;
    transform_changed();
}

void CanvasItem::set_visible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    CanvasOrder::changed();
    _visibility_changed();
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
    return std::clamp(z, kZMin, kZMax);
}

const CanvasMaterial* CanvasItem::get_effective_material() const {
    const CanvasItem* c = this;
    while (c->use_parent_material_ && c->parent_item_)
        c = c->parent_item_;
    return c->use_parent_material_ ? nullptr : c->material_.get();
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
    for (Node* n = parent(); n; n = n->parent()) {
        if (CanvasLayer* layer = n->as_canvas_layer())
            return layer;
    }
    return nullptr;
}

Transform2D CanvasItem::get_canvas_transform() const {
    const Transform2D viewport = tree() ? Camera2D::canvas_transform_for(*tree()) : Transform2D{};
    if (const CanvasLayer* layer = get_canvas_layer())
        return layer->canvas_transform(viewport);
    return viewport;
}

Vector2 CanvasItem::get_global_mouse_position() const {
    return get_canvas_transform().affine_inverse().xform(Input::singleton().get_mouse_position());
}

Vector2 CanvasItem::get_local_mouse_position() const {
    return get_screen_transform().affine_inverse().xform(Input::singleton().get_mouse_position());
}

bool CanvasItem::set_property(std::string_view name, const Variant& value) {
    if (name == "visible" && value.get_bool()) {
        set_visible(*value.get_bool());
    } else if ((name == "modulate" || name == "self_modulate") && value.get_color()) {
        (name == "modulate" ? modulate_ : self_modulate_) = *value.get_color();
    } else if (name == "z_index" && value.is_number()) {
        set_z_index(int(value.to_int(z_index_)));
    } else if (name == "z_as_relative" && value.get_bool()) {
        set_z_as_relative(*value.get_bool());
    } else if (name == "use_parent_material" && value.get_bool()) {
        use_parent_material_ = *value.get_bool();
    } else {
        return Node::set_property(name, value);
    }
    return true;
}

Variant CanvasItem::get_property(std::string_view name) const {
    if (name == "visible")
        return visible_;
    if (name == "modulate")
        return modulate_;
    if (name == "self_modulate")
        return self_modulate_;
    if (name == "z_index")
        return z_index_;
    if (name == "z_as_relative")
        return z_as_relative_;
    if (name == "use_parent_material")
        return use_parent_material_;
    return Node::get_property(name);
}

}  // namespace lk
