#pragma once
// IceRoad: the trail of ice an ice-laying machine leaves behind it in its lane. The machine carries it,
// moves it under the background keeping its place and calls ice_road_init; then, on frames in which it
// drives towards the house, expand_size with how far it came. The strip is anchored where the trail
// began and grows leftwards. Each lane cell is covered when the trail's left edge passes two thirds of
// the cell's width from its left side, at most one cell per call, from the far end towards the house; a
// covered cell refuses ordinary planting until every trail on it has gone. When the machine's hit points
// run out, start_disappear_timer leaves the trail exist_time seconds more (game time); ice_road_disappear
// (also the zombie manager's, when a jalapeno burns the lane) ends it at once.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/time/timer.h"
#include "game/battle_seams/ice_trail.h"

namespace lk::game {

class PlantCell;

class IceRoad : public Node2D, public IceTrail {
  public:
    static constexpr std::string_view kStripTexture = "res://assets/image/item/ice_road.svg";
    static constexpr double kStripHeight = 36.0;

    IceRoad();

    double exist_time = 30.0;
    int lane() const { return lane_; }
    int curr_i_plant_cell() const { return curr_i_plant_cell_; }
    Node2D& trail_node() override { return *this; }
    double left_x() const override { return left_x_; }
    const std::vector<double>& x_plant_cell_target() const { return x_plant_cell_target_; }
    double width() const { return width_; }
    Sprite2D& strip() const { return *strip_; }
    Timer& ice_road_disappear_timer() const { return *disappear_timer_; }

    Signal<> signal_ice_road_disappear;

    // Takes the lane's cells from the running battle's lawn and registers with its zombies.
    void ice_road_init(int curr_lane) override;
    void expand_size(double expand_x) override;
    void start_disappear_timer() override;
    void ice_road_disappear();

  private:
    void _on_ice_road_disappear_timer_timeout();
    void update_strip();

    Sprite2D* strip_;
    Timer* disappear_timer_;
    int lane_ = -1;
    std::vector<WeakRef<PlantCell>> curr_lane_plant_cells_;
    std::vector<double> x_plant_cell_target_;
    int curr_i_plant_cell_ = 0;
    double left_x_ = 0.0;
    double width_ = 0.0;
    // Registered with the running battle's zombies, until the trail ends.
    bool registered_ = false;
    bool gone_ = false;
};

}  // namespace lk::game
