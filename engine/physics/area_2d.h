#pragma once
// Area2D: a region that reports which other areas overlap it.
//
// The region is the union of the CollisionShape2D children's shapes. Area A detects area B when A is
// monitoring, B is monitorable and A's collision_mask shares a bit with B's collision_layer; the two
// directions are independent. Overlaps are worked out by the tree's PhysicsWorld after every physics
// step (after all hooks and tweens of the step), from the shapes' global transforms at that moment.
//
// Order: get_overlapping_areas() lists the areas in the order they began to overlap; areas that
// began in the same step come in creation order (creation_id). After a step, area_exited is emitted
// first for every area (areas in creation order, each in its list's order), then area_entered (same
// order). A handler sees every list in the state that matches the events emitted so far.
//
// monitoring and monitorable changes made while in the tree take effect at the end of the frame (the
// tree's deferred calls), never in the middle of a step. Switching monitoring off forgets the current
// overlaps, emitting area_exited for each; switching it on reports what already overlaps as entered
// at the next step. A monitorable change (and any layer, mask or shape change) shows in the next step.
// An area leaving the tree is dropped at once: the areas that detected it get area_exited, then it
// gets area_exited for what it detected. While an area's process mode keeps it from processing (a
// pausable area in a paused tree), its own list stays as it is; others still detect it.
#include <cstdint>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"

namespace lk {

class CollisionShape2D;
class PhysicsWorld;

class Area2D : public Node2D {
  public:
    Area2D();
    explicit Area2D(std::string name);
    ~Area2D() override;

    uint32_t collision_layer() const { return layer_; }
    void set_collision_layer(uint32_t bits);
    uint32_t collision_mask() const { return mask_; }
    void set_collision_mask(uint32_t bits);

    // The values in force (a change made in the tree shows here from the end of the frame).
    bool monitoring() const { return monitoring_; }
    void set_monitoring(bool on);
    bool monitorable() const { return monitorable_; }
    void set_monitorable(bool on);

    // The character or item this area belongs to. Until one is set, the scene owner (Node::owner());
    // once set, that object, or null after it is freed.
    Object* owner_object() const;
    void set_owner_object(const Object* object);
    template <class T>
    T* owner_object_as() const {
        return dynamic_cast<T*>(owner_object());
    }

    // As of the last physics step; see the order above.
    const std::vector<Area2D*>& get_overlapping_areas() const { return overlaps_; }
    bool has_overlapping_areas() const { return !overlaps_.empty(); }
    bool overlaps_area(const Area2D* other) const;

    // Immediate query: every monitorable area on this area's mask whose shapes overlap this area's
    // shapes at their current global transforms, in creation order. Ignores monitoring, so a blast can
    // ask in the frame it appears. Clears out first; empty outside the tree.
    void intersect_areas(std::vector<Area2D*>& out);

    const std::vector<CollisionShape2D*>& shapes() const { return shapes_; }
    // Increases with every area made; breaks ties in the overlap order.
    uint64_t creation_id() const { return creation_id_; }

    // collision_layer, collision_mask, monitoring, monitorable.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<Area2D*> area_entered;
    Signal<Area2D*> area_exited;

  protected:
    void _effective_mode_changed() override;
    // The area or something above it moved: so did every shape.
    void _global_transform_changed() override { mark_changed(); }

  private:
    friend class PhysicsWorld;
    friend class CollisionShape2D;

    // Something the overlap step reads changed (a shape moved, bits, monitoring, process state): the
    // world works this area out again at its next step instead of keeping what it found before.
    void mark_changed();
    void add_shape(CollisionShape2D* shape);
    void remove_shape(CollisionShape2D* shape);
    void apply_monitoring(bool on);
    // Empties the list, emitting area_exited for each area in it.
    void forget_overlaps();
    // Places every enabled shape in global space and updates the bounds when a shape changed; false
    // when nothing is placed.
    bool place_shapes();
    // After place_shapes: one shape was placed and it is exactly the bounds.
    bool bounds_are_exact() const { return bounds_exact_; }
    bool shapes_overlap(const Area2D& other) const;
    // Ask the memory for what placing the area reads, ahead of the step reaching it.
    void prefetch_fields() const;
    void prefetch_shape_list() const;
    void prefetch_shapes() const;

    uint64_t creation_id_;
    uint32_t layer_ = 1;
    uint32_t mask_ = 1;
    bool monitoring_ = true;
    bool monitorable_ = true;
    bool has_owner_object_ = false;
    WeakRef<Object> owner_object_;
    std::vector<CollisionShape2D*> shapes_;
    std::vector<Area2D*> overlaps_;
    // The areas whose overlap lists hold this one, so leaving the world reaches them without a search.
    std::vector<Area2D*> watchers_;
    PhysicsWorld* world_ = nullptr;
    int world_slot_ = -1;
    bool changed_ = false;  // on the world's list of areas to work out again
    Vector2 bounds_min_{}, bounds_max_{};
    bool bounds_exact_ = false;
    bool bounds_valid_ = false;  // the bounds are those of the shapes as placed
    bool any_placed_ = false;
    bool reported_out_of_range_ = false;  // reported once each time it leaves the world's range
};

}  // namespace lk
