/*
 * Builds the collision areas of a sloped piece of roof and turns the walking direction of zombies
 * and mowers that cross it. The constructor lays out the nodes, and _ready reads the line segment
 * back from them to derive the direction, the normal and the x range. The area handlers then hand
 * the direction, or zero, to the owner through correct_owner. get_slope_y rests on what _ready
 * stored, so it gives 0 before that.
 */
#include "game/main_game_item/scenery/slope.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "game/battle_seams/collision_layers.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/main_game_item/lawn_mover/lawn_mover.h"

namespace lk::game {

namespace {

std::string text(Vector2 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")";
}

// A rectangle area over [a.x, b.x] and the given y range, in the slope's frame.
void add_box(Area2D& area, double start_x, double end_x, double top, double height) {
    auto* box = area.make_child<CollisionShape2D>(Shape2D::rectangle({end_x - start_x, height}));
    box->set_position({(start_x + end_x) * 0.5, top + height * 0.5});
}

}  // namespace

Slope::Slope(Vector2 a, Vector2 b, double lanes_top, double lane_height, int lanes) : Node2D("Slope") {
    // A box needs some width to be met at all; a zero-width piece still has its detection strip.
    const double end_x = std::max(b.x, a.x + 1.0);
    area_2d_ = make_child<Area2D>("Area2D");
    // On no layer and not monitorable, this area watches others without being found itself; the
    // real areas below are the reverse.
    area_2d_->set_collision_layer(0);
    area_2d_->set_collision_mask(collision_layers::kZombieHurt | collision_layers::kHypnoZombieHurt |
                                 collision_layers::kLawnMover);
    area_2d_->set_monitorable(false);
    add_box(*area_2d_, a.x, end_x, lanes_top, lane_height * lanes);

    slope_real_ = make_child<Node2D>("SlopeReal");
    for (int lane = 0; lane < lanes; ++lane) {
        // _ready looks up "Area2D0/SlopeLine", so these names and the line on lane 0 have to stay
        // in step with it.
        auto* real = slope_real_->make_child<Area2D>("Area2D" + std::to_string(lane));
        real->set_collision_layer(collision_layers::kSlopeReal);
        real->set_monitoring(false);
        add_box(*real, a.x, end_x, lanes_top + lane * lane_height, lane_height);
        if (lane == 0)
            real->make_child<CollisionShape2D>("SlopeLine")->set_shape(Shape2D::segment(a, b));
    }
}

Vector2 Slope::get_unit_direction(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    // Equal points have length zero; the test keeps the division from yielding NaN.
    return d.length_squared() == 0.0 ? Vector2{} : d / d.length();
}

void Slope::_ready() {
    Node2D::_ready();
    const auto* line = slope_real_->get_node_as<CollisionShape2D>("Area2D0/SlopeLine");
    if (!line || line->shape().kind() != Shape2D::Kind::Segment) {
        print_error("slope " + std::string(name()) +
                    ": no line segment on its first real area; it stays flat");
    } else {
        start_pos_slope_ = line->shape().a();
        end_pos_slope_ = line->shape().b();
    }
    // Without a segment both points are still zero, so the direction comes out as zero too.
    dir_ground_ = get_unit_direction(start_pos_slope_, end_pos_slope_);
    // With y pointing down, a direction of (0.8, -0.6) gives the normal (-0.6, -0.8), which points
    // up. This holds while a lies left of b.
    normal_vector_slope_ = {dir_ground_.y, -dir_ground_.x};
    const double x = global_position().x;
    slope_global_pos_x_range_ = {start_pos_slope_.x + x, end_pos_slope_.x + x};
    print_line("屋顶斜面单位方向为:" + text(dir_ground_));
    print_line("屋顶斜面法向量方向(地面上方向)为:" + text(normal_vector_slope_));
    // The flag keeps a repeated _ready from connecting the handlers twice, and the list below is
    // cleared for the same reason.
    if (!is_connected_) {
        is_connected_ = true;
        area_2d_->area_entered.connect(this, [this](Area2D* area) { _on_area_2d_area_entered(area); });
        area_2d_->area_exited.connect(this, [this](Area2D* area) { _on_area_2d_area_exited(area); });
    }
    all_slope_area_real_.clear();
    for (Node* child : slope_real_->children()) {
        if (auto* real = dynamic_cast<Area2D*>(child))
            all_slope_area_real_.push_back(real);
    }
}

double Slope::get_slope_y(double global_x) const {
    const auto [start, end] = slope_global_pos_x_range_;
    if (end == start)
        return start_pos_slope_.y;
    // Over a range of 100 to 300 with heights 0 to -40, x = 150 gives t = 0.25 and a height of
    // -10. t is not clamped, so an x outside the range follows the line further.
    const double t = (global_x - start) / (end - start);
    return start_pos_slope_.y + (end_pos_slope_.y - start_pos_slope_.y) * t;
}

void Slope::_on_area_2d_area_entered(Area2D* area) {
    correct_owner(area, dir_ground_);
}

void Slope::_on_area_2d_area_exited(Area2D* area) {
    correct_owner(area, Vector2{});
}

void Slope::correct_owner(Area2D* area, Vector2 direction) const {
    if (auto* zombie = area->owner_object_as<Zombie000Base>())
        zombie->update_move_dir_y_correct(direction);
    else if (auto* mower = area->owner_object_as<LawnMover>())
        mower->update_move_dir_y_correct(direction);
}

}  // namespace lk::game
