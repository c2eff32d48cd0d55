#pragma once
// Node2D: a canvas item placed by position, rotation (radians) and scale.
#include "engine/render/canvas_item.h"

namespace lk {

class Node2D : public CanvasItem {
  public:
    Node2D() : CanvasItem("Node2D") {}
    explicit Node2D(std::string name) : CanvasItem(std::move(name)) {}

    Vector2 position() const { return position_; }
    void set_position(Vector2 p);
    double rotation() const { return rotation_; }
    void set_rotation(double radians);
    Vector2 scale() const { return scale_; }
    void set_scale(Vector2 s);
    void translate(Vector2 offset) { set_position(position_ + offset); }

    void set_transform(const Transform2D& t);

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
    void rebuild_local();

    Vector2 position_{};
    double rotation_ = 0.0;
    Vector2 scale_{1.0, 1.0};
    Transform2D kept_global_{};
};

}  // namespace lk
