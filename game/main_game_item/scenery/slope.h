#pragma once
// Slope: one straight piece of roof slope. Its detection area "Area2D" covers the piece's x range over
// every lane; under SlopeReal one real area per lane covers the same range (straight-flying projectiles
// burst on them when they fly into the roof), and the first carries the line segment "SlopeLine" from a
// to b that defines the piece: offsets from the slope node whose y values are heights relative to the
// flat lawn.
//
// When it enters the tree the piece fixes its geometry: the unit direction from a to b (zero when they
// coincide, so walkers on it get no y drift), the normal pointing above the roof, and the global x
// range. A zombie whose hurt box (or a mower whose area) enters the detection area gets the piece's
// direction as its y correction, and the zero vector when it leaves.
#include <array>
#include <vector>

#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "game/battle_seams/lawn_slope.h"

namespace lk::game {

class Slope : public Node2D, public LawnSlopePiece {
  public:
    // A piece from a to b (offsets from the node) over `lanes` lanes of lane_height, the first starting
    // at lanes_top (the node's own y axis).
    Slope(Vector2 a, Vector2 b, double lanes_top, double lane_height, int lanes);

    // The unit vector from one point to another; zero for equal points.
    static Vector2 get_unit_direction(Vector2 from, Vector2 to);

    // The height at a global x inside the range, linear from a.y at the start to b.y at the end; a.y
    // for a piece of zero width.
    double get_slope_y(double global_x) const;

    Vector2 start_pos_slope() const { return start_pos_slope_; }
    Vector2 end_pos_slope() const { return end_pos_slope_; }
    const std::array<double, 2>& slope_global_pos_x_range() const { return slope_global_pos_x_range_; }
    Vector2 dir_ground() const { return dir_ground_; }
    Vector2 normal_vector_slope() const override { return normal_vector_slope_; }
    const std::vector<Area2D*>& all_slope_area_real() const { return all_slope_area_real_; }
    Area2D& detection_area() const { return *area_2d_; }

    void _ready() override;

  private:
    void _on_area_2d_area_entered(Area2D* area);
    void _on_area_2d_area_exited(Area2D* area);
    void correct_owner(Area2D* area, Vector2 direction) const;

    Area2D* area_2d_;
    Node2D* slope_real_;
    Vector2 start_pos_slope_{};
    Vector2 end_pos_slope_{};
    std::array<double, 2> slope_global_pos_x_range_{};
    Vector2 dir_ground_{};
    Vector2 normal_vector_slope_{};
    std::vector<Area2D*> all_slope_area_real_;
    bool is_connected_ = false;
};

}  // namespace lk::game
