/*
 * Chooses a tree's current camera and turns it into the transform from world to canvas. Cameras
 * put themselves in a group when constructed, and current_for() searches that group by the stamps
 * make_current() gives out. The static conversions go through canvas_transform_for(), which falls
 * back to the identity without a camera.
 */
#include "engine/render/camera_2d.h"

#include "engine/core/log.h"
#include "engine/time/scene_tree.h"

namespace lk {

namespace {

constexpr const char* kCameraGroup = "_cameras_2d";

// One count for all cameras. The first stamp is 1, so it beats the 0 of a camera never made
// current.
uint64_t& activation_counter() {
    static uint64_t counter = 0;
    return counter;
}

}  // namespace

Camera2D::Camera2D() : Camera2D("Camera2D") {}

Camera2D::Camera2D(std::string name) : Node2D(std::move(name)) {
    add_to_group(kCameraGroup);
}

void Camera2D::set_zoom(Vector2 zoom) {
    // A zero would also leave a transform that screen_to_world() cannot invert.
    LK_FAIL_COND(zoom.x == 0.0 || zoom.y == 0.0, "a zoom of 0 shows nothing");
    zoom_ = zoom;
}

void Camera2D::make_current() {
    // A disabled camera would be passed over whatever its stamp.
    enabled_ = true;
    made_current_ = ++activation_counter();
}

bool Camera2D::is_current() const {
    return tree() && current_for(*tree()) == this;
}

Transform2D Camera2D::get_canvas_transform() const {
    const Vector2 corner = global_position() + offset_;
    // With the corner at (100, 50) and a zoom of 2 the origin is (-200, -100), so world (100, 50)
    // lands on (0, 0) and (110, 50) on (20, 0).
    return {Vector2{zoom_.x, 0.0}, Vector2{0.0, zoom_.y}, -(corner * zoom_)};
}

Camera2D* Camera2D::current_for(const SceneTree& tree) {
    Camera2D* best = nullptr;
    for (Node* n : tree.get_nodes_in_group(kCameraGroup)) {
        // The cast relies on the group holding nothing but cameras.
        auto* cam = static_cast<Camera2D*>(n);
        if (!cam->enabled_)
            continue;
        // The strict comparison keeps the earlier camera in group order when stamps are equal, as
        // when none was made current.
        if (!best || cam->made_current_ > best->made_current_)
            best = cam;
    }
    return best;
}

Transform2D Camera2D::canvas_transform_for(const SceneTree& tree) {
    const Camera2D* cam = current_for(tree);
    return cam ? cam->get_canvas_transform() : Transform2D{};
}

Vector2 Camera2D::world_to_screen(const SceneTree& tree, Vector2 world) {
    return canvas_transform_for(tree).xform(world);
}

Vector2 Camera2D::screen_to_world(const SceneTree& tree, Vector2 screen) {
    return canvas_transform_for(tree).affine_inverse().xform(screen);
}

bool Camera2D::set_property(std::string_view name, const Variant& value) {
    const Vector2* v = value.get_vector2();
    if (name == "offset" && v) {
        offset_ = *v;
    } else if (name == "zoom" && v) {
        // True is returned even if set_zoom() refuses the value.
        set_zoom(*v);
    } else if (name == "enabled" && value.get_bool()) {
        // The test asks whether the value is a bool, so false is stored too. Values of another
        // type fall through to Node2D.
        enabled_ = *value.get_bool();
    } else {
        return Node2D::set_property(name, value);
    }
    return true;
}

Variant Camera2D::get_property(std::string_view name) const {
    if (name == "offset")
        return offset_;
    if (name == "zoom")
        return zoom_;
    if (name == "enabled")
        return enabled_;
    return Node2D::get_property(name);
}

}  // namespace lk
