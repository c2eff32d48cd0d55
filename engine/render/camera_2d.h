#pragma once
// Camera2D: the view of the world (everything outside canvas layers). The camera's global position
// plus its offset is the world point at the canvas's top-left corner; zoom scales the world about that
// corner (2 shows things twice as large). The offset is for effects such as shaking, so they can run
// beside a pan of the position. The camera's rotation and scale are ignored.
//
// The current camera of a tree: the enabled camera made current last, else the first enabled camera
// that entered the tree. With none, world and screen coordinates are the same.
#include <cstdint>

#include "engine/render/node_2d.h"

namespace lk {

class SceneTree;

class Camera2D : public Node2D {
  public:
    Camera2D();
    explicit Camera2D(std::string name);

    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 offset) { offset_ = offset; }
    Vector2 zoom() const { return zoom_; }
    // A zero component is refused.
    void set_zoom(Vector2 zoom);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }

    void make_current();
    bool is_current() const;

    // World to screen (canvas) coordinates through this camera.
    Transform2D get_canvas_transform() const;

    static Camera2D* current_for(const SceneTree& tree);
    // Through the tree's current camera.
    static Transform2D canvas_transform_for(const SceneTree& tree);
    static Vector2 world_to_screen(const SceneTree& tree, Vector2 world);
    static Vector2 screen_to_world(const SceneTree& tree, Vector2 screen);

    // offset, zoom, enabled; then Node2D's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  private:
    Vector2 offset_{};
    Vector2 zoom_{1.0, 1.0};
    bool enabled_ = true;
    uint64_t made_current_ = 0;  // when make_current ran; 0 for never
};

}  // namespace lk
