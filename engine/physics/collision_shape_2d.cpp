/*
 * Keeps a shape's global-space placement cached and tells the owning area when that cache may be
 * stale. Setters and transform changes only mark the area through changed(); the geometry itself
 * is recomputed in place(), when it is next called.
 */
#include "engine/physics/collision_shape_2d.h"

#include "engine/physics/area_2d.h"

namespace lk {

CollisionShape2D::CollisionShape2D(std::string name) : Node2D(std::move(name)) {
    set_listens_to_global_transform(true);
}

CollisionShape2D::CollisionShape2D(Shape2D shape) : CollisionShape2D(std::string("CollisionShape2D")) {
    shape_ = std::move(shape);
}

void CollisionShape2D::set_shape(Shape2D shape) {
    shape_ = std::move(shape);
    placed_valid_ = false;
    changed();
}

void CollisionShape2D::set_disabled(bool disabled) {
    if (disabled == disabled_)
        return;
    disabled_ = disabled;
    // While disabled, place() empties placed_ but leaves the stamp alone; without this reset,
    // re-enabling at an unchanged transform would return early with the empty shape.
    placed_valid_ = false;
    changed();
}

void CollisionShape2D::_global_transform_changed() {
    changed();
}

void CollisionShape2D::changed() {
    if (area_)
        area_->mark_changed();
}

CollisionShape2D::~CollisionShape2D() {
    if (area_)
        area_->remove_shape(this);
}

void CollisionShape2D::_parent_changed() {
    Node2D::_parent_changed();
    if (area_)
        area_->remove_shape(this);
    if (auto* area = dynamic_cast<Area2D*>(parent()))
        area->add_shape(this);
}

bool CollisionShape2D::place() {
    if (disabled_) {
        // Read before clearing, so only the first call after disabling reports a change.
        const bool was_placed = !placed_.is_empty();
        placed_.clear();
        return was_placed;
    }
    const Transform2D& at = get_global_transform();
    if (placed_valid_ && global_stamp() == placed_stamp_)
        return false;
    placed_stamp_ = global_stamp();
    bool changed = true;
    // With the same axes only the origin can differ: going from (10, 0) to (15, 0) just shifts the
    // shape, and a recomputed but equal transform reports no change.
    if (placed_valid_ && at.x == placed_at_.x && at.y == placed_at_.y) {
        changed = at.origin != placed_at_.origin;
        if (changed)
            placed_.move_to(at.origin);
    } else {
        placed_.place(shape_, at);
        placed_valid_ = true;
    }
    placed_at_ = at;
    return changed;
}

bool CollisionShape2D::set_property(std::string_view name, const Variant& value) {
    // Tests that a bool is held, not that it is true; other types go to Node2D.
    if (name == "disabled" && value.get_bool()) {
        set_disabled(*value.get_bool());
        return true;
    }
    return Node2D::set_property(name, value);
}

Variant CollisionShape2D::get_property(std::string_view name) const {
    if (name == "disabled")
        return disabled_;
    return Node2D::get_property(name);
}

}  // namespace lk
