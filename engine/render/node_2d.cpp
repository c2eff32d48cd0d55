#include "engine/render/node_2d.h"

namespace lk {

void Node2D::rebuild_local() {
    local_ = Transform2D::from_parts(position_, rotation_, scale_);
    transform_changed();
}

void Node2D::set_position(Vector2 p) {
    if (p == position_)
        return;
    position_ = p;
    local_.origin = p;
    transform_changed();
}

void Node2D::set_rotation(double radians) {
    rotation_ = radians;
    rebuild_local();
}

void Node2D::set_scale(Vector2 s) {
    scale_ = s;
    rebuild_local();
}

void Node2D::set_transform(const Transform2D& t) {
    position_ = t.origin;
    rotation_ = t.rotation();
    scale_ = t.scale();
    local_ = t;
    transform_changed();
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

}  // namespace lk
