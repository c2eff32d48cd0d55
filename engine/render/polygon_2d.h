#pragma once
// Polygon2D: a filled polygon of one colour, convex or not, its points in local coordinates moved by
// `offset`. A polygon with crossing edges is reported once per change and not drawn.
#include <vector>

#include "engine/render/node_2d.h"

namespace lk {

class Polygon2D : public Node2D {
  public:
    Polygon2D() : Node2D("Polygon2D") {}
    explicit Polygon2D(std::string name) : Node2D(std::move(name)) {}

    const std::vector<Vector2>& polygon() const { return polygon_; }
    void set_polygon(std::vector<Vector2> points);
    Color color() const { return color_; }
    void set_color(Color color) { color_ = color; }
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 offset);

    // color, offset, polygon (a list of Vector2); then Node2D's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _draw(CanvasPainter& painter) const override;

  private:
    void rebuild();

    std::vector<Vector2> polygon_;
    std::vector<Vector2> placed_;  // polygon_ moved by offset_
    std::vector<int> triangles_;
    Color color_{};
    Vector2 offset_{};
};

}  // namespace lk
