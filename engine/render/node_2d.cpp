/*
 * Keeps position, rotation and scale in the item's placement record and carries changes into its
 * local transform. The member setters for single parts forward to static ones on the record, which
 * return early on an equal value; the global setters first convert the request to local terms.
 */
#include "engine/render/node_2d.h"

namespace lk {

// local_stale is set before the change is announced, so any read that sets off rebuilds local.
void Node2D::parts_changed(ItemPlacement& p) {
    p.local_stale = true;
    transform_changed_of(p);
}

void Node2D::set_position_of(ItemPlacement& p, Vector2 position) {
    if (position == p.position)
        return;
    p.position = position;
    // Moving needs no rebuild from the parts; the stored position is what fresh_local uses if one
    // is already due.
    set_local_origin_of(p, position);
}

void Node2D::set_rotation_of(ItemPlacement& p, double radians) {
    if (radians == p.rotation)
        return;
    p.rotation = radians;
    parts_changed(p);
}

void Node2D::set_scale_of(ItemPlacement& p, Vector2 s) {
    if (s == p.scale)
        return;
    p.scale = s;
    parts_changed(p);
}

void Node2D::set_position(Vector2 position) {
    set_position_of(placement(), position);
}

void Node2D::set_rotation(double radians) {
    set_rotation_of(placement(), radians);
}

void Node2D::set_scale(Vector2 s) {
    set_scale_of(placement(), s);
}

// A skew in t has no part to hold it, so the next new rotation or scale rebuilds local without it.
void Node2D::set_transform(const Transform2D& t) {
    ItemPlacement& p = placement();
    p.position = t.origin;
    p.rotation = t.rotation();
    p.scale = t.scale();
    set_local_transform(t);
}

Transform2D Node2D::parent_global() const {
    return parent_item() ? parent_item()->get_global_transform() : Transform2D{};
}

void Node2D::set_global_position(Vector2 p) {
    // With a parent at (100, 50) scaled by 2, global (140, 90) becomes local (20, 20).
    set_position(parent_global().affine_inverse().xform(p));
}

void Node2D::set_global_rotation(double radians) {
    // Turns by the difference: rotation 0.5 under a parent at 1.0 is 1.5 globally, so asking for
    // 2.0 sets 1.0.
    set_rotation(rotation() + radians - global_rotation());
}

void Node2D::set_global_transform(const Transform2D& t) {
    set_transform(parent_global().affine_inverse() * t);
}

bool Node2D::set_property(std::string_view name, const Variant& value) {
    const Vector2* v = value.get_vector2();
    if (name == "position" && v) {
        set_position(*v);
    } else if (name == "global_position" && v) {
        set_global_position(*v);
    } else if (name == "scale" && v) {
        set_scale(*v);
    } else if (name == "rotation" && value.is_number()) {
        set_rotation(value.to_real());
    } else {
        return CanvasItem::set_property(name, value);
    }
    return true;
}

Variant Node2D::get_property(std::string_view name) const {
    if (name == "position")
        return position();
    if (name == "global_position")
        return global_position();
    if (name == "scale")
        return scale();
    if (name == "rotation")
        return rotation();
    return CanvasItem::get_property(name);
}

}  // namespace lk
