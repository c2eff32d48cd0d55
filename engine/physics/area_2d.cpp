/*
 * Holds an area's side of overlap detection: its bits and flags, its shapes with their joint
 * bounds, and two mirrored lists of raw pointers, overlaps_ and watchers_. Setters, shape changes
 * and moves end in mark_changed, which queues the area with its world. place_shapes brings the
 * shapes and bounds up to date, and shapes_overlap then compares what was placed. An edit to one
 * list needs the matching edit in the other area's list, or a pointer to a freed area could
 * remain.
 */
#include "engine/physics/area_2d.h"

#include <algorithm>

#include "engine/physics/collision_shape_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

uint64_t next_creation_id() {
    static uint64_t next = 0;
    return ++next;
}

}  // namespace

Area2D::Area2D() : Area2D("Area2D") {}

Area2D::Area2D(std::string name) : Node2D(std::move(name)), creation_id_(next_creation_id()) {
    set_listens_to_global_transform(true);
    // Signals rather than the lifecycle hooks, so subclasses that override the hooks stay registered.
    tree_entered.connect([this] {
        world_ = &PhysicsWorld::of(*tree());
        world_->add(this);
    });
    tree_exiting.connect([this] {
        if (world_)
            world_->remove(this);
    });
}

Area2D::~Area2D() {
    for (CollisionShape2D* s : shapes_)
        s->area_ = nullptr;
    // An area freed by a handler while it was leaving the world may still hold its lists.
    for (Area2D* other : overlaps_)
        std::erase(other->watchers_, this);
    // The reverse direction: watchers drop this area without area_exited, so no handler runs with
    // a half-destroyed area.
    for (Area2D* watcher : watchers_)
        std::erase(watcher->overlaps_, this);
}

// changed_ keeps the area from being queued twice: three setters before a step make one
// area_changed call.
void Area2D::mark_changed() {
    if (changed_ || !world_)
        return;
    changed_ = true;
    world_->area_changed(this);
}

void Area2D::_effective_mode_changed() {
    Node2D::_effective_mode_changed();
    mark_changed();
}

void Area2D::set_collision_layer(uint32_t bits) {
    if (bits == layer_)
        return;
    layer_ = bits;
    mark_changed();
}

void Area2D::set_collision_mask(uint32_t bits) {
    if (bits == mask_)
        return;
    mask_ = bits;
    mark_changed();
}

void Area2D::add_shape(CollisionShape2D* shape) {
    shape->area_ = this;
    shapes_.push_back(shape);
    bounds_valid_ = false;
    mark_changed();
}

void Area2D::remove_shape(CollisionShape2D* shape) {
    std::erase(shapes_, shape);
    shape->area_ = nullptr;
    // The remaining shapes may not have moved, so place_shapes would otherwise keep bounds that
    // still include the removed one.
    bounds_valid_ = false;
    mark_changed();
}

void Area2D::set_monitoring(bool on) {
    if (!is_inside_tree()) {
        monitoring_ = on;
        return;
    }
    call_deferred([this, on] { apply_monitoring(on); });
}

void Area2D::apply_monitoring(bool on) {
    // Compared when the deferred call runs, so a request that matches the value by then does
    // nothing.
    if (on == monitoring_)
        return;
    monitoring_ = on;
    mark_changed();
    if (!on)
        forget_overlaps();
}

void Area2D::set_monitorable(bool on) {
    if (!is_inside_tree()) {
        monitorable_ = on;
        return;
    }
    call_deferred([this, on] {
        if (on == monitorable_)
            return;
        monitorable_ = on;
        mark_changed();
    });
}

void Area2D::forget_overlaps() {
    // Weak references, because a handler may free areas still waiting here. With B and C listed,
    // if B's handler frees C, C is skipped.
    std::vector<WeakRef<Area2D>> gone(overlaps_.begin(), overlaps_.end());
    for (Area2D* other : overlaps_)
        std::erase(other->watchers_, this);
    overlaps_.clear();
    // Copied to a local so the check in the loop reads no member of an area that a handler has
    // freed.
    const ObjectId self = id();
    for (const auto& w : gone) {
        if (!Object::is_alive(self))
            return;
        if (Area2D* other = w.get())
            area_exited.emit(other);
    }
}

Object* Area2D::owner_object() const {
    return has_owner_object_ ? owner_object_.get() : owner();
}

// Null counts as set too: owner_object() then returns null and no longer falls back to the scene
// owner.
void Area2D::set_owner_object(const Object* object) {
    owner_object_ = object;
    has_owner_object_ = true;
}

bool Area2D::overlaps_area(const Area2D* other) const {
    return std::find(overlaps_.begin(), overlaps_.end(), other) != overlaps_.end();
}

void Area2D::intersect_areas(std::vector<Area2D*>& out) {
    out.clear();
    if (world_)
        world_->intersect_area(*this, out);
}

bool Area2D::place_shapes() {
    bool changed = !bounds_valid_;
    // place() comes first so that it runs for every shape; the other way round, || would skip it
    // after the first change.
    for (CollisionShape2D* s : shapes_)
        changed = s->place() || changed;
    if (!changed)
        return any_placed_;
    bounds_valid_ = true;
    int placed = 0;
    for (const CollisionShape2D* s : shapes_) {
        const PlacedShape& p = s->placed();
        if (p.is_empty())
            continue;
        // The first non-empty shape seeds the bounds and later ones widen them: boxes
        // (0,0)-(10,10) and (20,5)-(30,8) give (0,0)-(30,10), gap included, hence no longer exact.
        // With nothing placed the old bounds stay, so callers must heed the returned false.
        if (placed++ == 0) {
            bounds_min_ = p.bounds_min();
            bounds_max_ = p.bounds_max();
            bounds_exact_ = p.fills_bounds();
        } else {
            bounds_min_ = {std::min(bounds_min_.x, p.bounds_min().x),
                           std::min(bounds_min_.y, p.bounds_min().y)};
            bounds_max_ = {std::max(bounds_max_.x, p.bounds_max().x),
                           std::max(bounds_max_.y, p.bounds_max().y)};
            bounds_exact_ = false;
        }
    }
    any_placed_ = placed > 0;
    return any_placed_;
}

// First of three stages, each reading what the one before requested: the fields, then the shape
// list, then the shapes' placements.
void Area2D::prefetch_fields() const {
    __builtin_prefetch(&shapes_);
    __builtin_prefetch(&bounds_min_);
    prefetch_process_mode();
    prefetch_placement_pointer();
}

void Area2D::prefetch_shape_list() const {
    placement().prefetch();
    if (!shapes_.empty())
        __builtin_prefetch(shapes_.data());
}

void Area2D::prefetch_shapes() const {
    for (const CollisionShape2D* s : shapes_)
        s->prefetch_placement();
}

// Reads the placements as last computed, so both areas need place_shapes first; bits and flags are
// not looked at.
bool Area2D::shapes_overlap(const Area2D& other) const {
    for (const CollisionShape2D* a : shapes_) {
        for (const CollisionShape2D* b : other.shapes_) {
            if (a->placed().overlaps(b->placed()))
                return true;
        }
    }
    return false;
}

bool Area2D::set_property(std::string_view name, const Variant& value) {
    if ((name == "collision_layer" || name == "collision_mask") && value.is_number()) {
        const auto bits = uint32_t(value.to_int());
        if (name == "collision_layer")
            set_collision_layer(bits);
        else
            set_collision_mask(bits);
    } else if (name == "monitoring" && value.get_bool()) {
        set_monitoring(*value.get_bool());
    } else if (name == "monitorable" && value.get_bool()) {
        set_monitorable(*value.get_bool());
    } else {
        return Node2D::set_property(name, value);
    }
    return true;
}

Variant Area2D::get_property(std::string_view name) const {
    if (name == "collision_layer")
        return layer_;
    if (name == "collision_mask")
        return mask_;
    if (name == "monitoring")
        return monitoring_;
    if (name == "monitorable")
        return monitorable_;
    return Node2D::get_property(name);
}

}  // namespace lk
