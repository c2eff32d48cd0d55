#pragma once
// Node2D: a canvas item placed by position, rotation (radians) and scale.
#include "engine/render/canvas_item.h"

namespace lk {

class Node2D : public CanvasItem {
  public:
    Node2D() : CanvasItem("Node2D") {}
    explicit Node2D(std::string name) : CanvasItem(std::move(name)) {}

    Vector2 position() const { return placement().position; }
    void set_position(Vector2 p);
    double rotation() const { return placement().rotation; }
    void set_rotation(double radians);
    Vector2 scale() const { return placement().scale; }
    void set_scale(Vector2 s);
    void translate(Vector2 offset) { set_position(position() + offset); }

    void set_transform(const Transform2D& t);

    // The setters on the placement record alone, for a caller that keeps the record of a node it
    // knows is alive (an animation track), so a rewrite of a rig never reads the node objects.
    static void set_position_of(ItemPlacement& p, Vector2 position);
    static void set_rotation_of(ItemPlacement& p, double radians);
    static void set_scale_of(ItemPlacement& p, Vector2 scale);

    Vector2 global_position() const { return get_global_transform().origin; }
    void set_global_position(Vector2 p);
    double global_rotation() const { return get_global_transform().rotation(); }
    void set_global_rotation(double radians);
    Vector2 global_scale() const { return get_global_transform().scale(); }
    void set_global_transform(const Transform2D& t);

    Vector2 to_local(Vector2 global_point) const {
        return get_global_transform().affine_inverse().xform(global_point);
    }
    Vector2 to_global(Vector2 local_point) const { return get_global_transform().xform(local_point); }

    // position, rotation, scale, global_position.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  protected:
    void _capture_global_placement() override { kept_global_ = get_global_transform(); }
    void _restore_global_placement() override { set_global_transform(kept_global_); }

  private:
    Transform2D parent_global() const;
    // Rotation or scale changed: local is built from the parts when next read.
    static void parts_changed(ItemPlacement& p);

    Transform2D kept_global_{};
};

}  // namespace lk
