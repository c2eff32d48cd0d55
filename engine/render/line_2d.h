#pragma once
// Line2D: a line through points in local coordinates, `width` wide, with mitred corners; `closed`
// joins the last point back to the first.
#include <vector>

#include "engine/render/node_2d.h"

namespace lk {

class Line2D : public Node2D {
  public:
    Line2D() : Node2D("Line2D") {}
    explicit Line2D(std::string name) : Node2D(std::move(name)) {}

    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> points) { points_ = std::move(points); }
    void add_point(Vector2 p) { points_.push_back(p); }
    void clear_points() { points_.clear(); }
    double width() const { return width_; }
    // Negative widths count as 0.
    void set_width(double width) { width_ = width < 0.0 ? 0.0 : width; }
    Color default_color() const { return color_; }
    void set_default_color(Color color) { color_ = color; }
    bool closed() const { return closed_; }
    void set_closed(bool closed) { closed_ = closed; }

    // width, default_color, closed; then Node2D's.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    void _draw(CanvasPainter& painter) const override;

  private:
    std::vector<Vector2> points_;
    double width_ = 10.0;
    Color color_{};
    bool closed_ = false;
};

}  // namespace lk
