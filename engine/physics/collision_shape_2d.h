#pragma once
// CollisionShape2D: gives its parent Area2D a shape. Only direct children of an area count; the shape
// follows this node's global transform (position, rotation and scale of it and of its ancestors).
// Changes are seen by the next physics step.
#include "engine/physics/placed_shape.h"
#include "engine/physics/shape_2d.h"
#include "engine/render/node_2d.h"

namespace lk {

class Area2D;

class CollisionShape2D : public Node2D {
  public:
    CollisionShape2D() : CollisionShape2D(std::string("CollisionShape2D")) {}
    explicit CollisionShape2D(std::string name);
    explicit CollisionShape2D(Shape2D shape);
    ~CollisionShape2D() override;

    const Shape2D& shape() const { return shape_; }
    void set_shape(Shape2D shape);
    bool has_shape() const { return !shape_.is_empty(); }
    // A disabled shape takes no part in overlaps.
    bool disabled() const { return disabled_; }
    void set_disabled(bool disabled);

    // The area this shape belongs to (its parent, when that is an area).
    Area2D* area() const { return area_; }

    // The shape in global space as of the last placement.
    const PlacedShape& placed() const { return placed_; }
    // Places the shape at the node's current global transform (empty when disabled); a shape that has
    // only moved since the last placement is shifted, which is cheaper, and one whose global transform
    // was not computed anew is left as it is. True when the placed shape changed.
    bool place();

    // Ask the memory for what place() reads.
    void prefetch_placement() const {
        __builtin_prefetch(&placed_stamp_);
        __builtin_prefetch(&placed_);
        placement().prefetch();
    }

    // disabled.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  protected:
    void _parent_changed() override;
    // The shape moved on its own (its area hears of moves above it): the area is worked out again.
    void _global_transform_changed() override;

  private:
    friend class Area2D;

    void changed();

    Shape2D shape_;
    PlacedShape placed_;
    Transform2D placed_at_{};
    uint64_t placed_stamp_ = 0;  // global_stamp() at the last placement
    bool placed_valid_ = false;
    Area2D* area_ = nullptr;
    bool disabled_ = false;
};

}  // namespace lk
