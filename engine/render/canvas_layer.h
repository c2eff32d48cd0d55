#pragma once
// CanvasLayer: a drawing layer. The canvas items below it (through any nodes) draw in its layer, in
// front of every lower layer whatever their z indices, and placed by the layer's own offset and scale
// instead of the camera: interface layers stay put while the camera pans. The world outside every
// layer is layer 0 and draws before layers numbered 0. Hiding a layer hides everything in it.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/canvas_order.h"

namespace lk {

class CanvasLayer : public Node {
  public:
    CanvasLayer() : Node("CanvasLayer") {}
    explicit CanvasLayer(std::string name) : Node(std::move(name)) {}

    CanvasLayer* as_canvas_layer() override { return this; }
    const CanvasLayer* as_canvas_layer() const override { return this; }

    int layer() const { return layer_; }
    void set_layer(int layer) { set(layer_, layer); }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 offset) { set(offset_, offset); }
    Vector2 scale() const { return scale_; }
    void set_scale(Vector2 scale) { set(scale_, scale); }
    bool visible() const { return visible_; }
    void set_visible(bool visible) { set(visible_, visible); }
    bool follow_viewport() const { return follow_viewport_; }
    void set_follow_viewport(bool follow) { set(follow_viewport_, follow); }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    // Layer space to canvas (screen) coordinates, without the camera.
    Transform2D get_transform() const { return Transform2D::from_parts(offset_, 0.0, scale_); }
    // Layer space to screen coordinates when the world's canvas transform (the camera's) is `viewport`.
    Transform2D canvas_transform(const Transform2D& viewport) const {
        return follow_viewport_ ? viewport * get_transform() : get_transform();
    }

    // layer, offset, scale, visible, follow_viewport.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

  private:
    template <class T>
    static void set(T& field, T value) {
        field = value;
        CanvasOrder::changed();
    }

    int layer_ = 1;
    Vector2 offset_{};
    Vector2 scale_{1.0, 1.0};
    bool visible_ = true;
    bool follow_viewport_ = false;
};

}  // namespace lk
