#include "engine/render/node_2d.h"

namespace lk {

void Node2D::rebuild_local() {
    set_local_transform(Transform2D::from_parts(position_, rotation_, scale_));
}

void Node2D::set_position(Vector2 p) {
    if (p == position_)
        return;
    position_ = p;
    set_local_origin(p);
}

void Node2D::set_rotation(double radians) {
    if (radians == rotation_)
        return;
    rotation_ = radians;
    rebuild_local();
}

void Node2D::set_scale(Vector2 s) {
    if (s == scale_)
        return;
    scale_ = s;
    rebuild_local();
}

void Node2D::set_transform(const Transform2D& t) {
    position_ = t.origin;
    rotation_ = t.rotation();
    scale_ = t.scale();
    set_local_transform(t);
}

Transform2D Node2D::parent_global() const {
    return parent_item() ? parent_item()->get_global_transform() : Transform2D{};
}

void Node2D::set_global_position(Vector2 p) {
    set_position(parent_global().affine_inverse().xform(p));
}

void Node2D::set_global_rotation(double radians) {
    set_rotation(rotation_ + radians - global_rotation());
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
        return position_;
    if (name == "global_position")
        return global_position();
    if (name == "scale")
        return scale_;
    if (name == "rotation")
        return rotation_;
    return CanvasItem::get_property(name);
}

}  // namespace lk
