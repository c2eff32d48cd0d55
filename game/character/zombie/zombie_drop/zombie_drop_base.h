#pragma once
// ZombieDropBase: a body part that comes off a zombie (an arm, a head). It is a plain node of the
// zombie's scene whose first child is the falling picture, the drop body. Activated, it leaves the
// zombie for the zombie's lane row, so that it outlives the zombie, and falls there at the physics
// rate: gravity 500 px/s², the spin slowing by 0.1 rad/s each second until it is below 0.2 rad/s; at
// ground_y (the drop body's y in this node's coordinates) it bounces, keeping bounce_damping of its
// vertical speed reversed, unless it comes down at 30 px/s or less, or the zombie swam (then it sinks to
// 200 px and stays). Once landed it no longer moves, fades out over 1 s and frees itself.
//
// The lane row is child `lane` of the battle root's "ZombiesRoot" (battle_nodes.h). Without such a row
// the part goes under the battle root; outside a battle it stays where it is. The arm and head kinds
// draw their start motion in start_motion when the part is set falling, so a part that never falls (on
// a card's picture, on a zombie that keeps its head) takes nothing from the battle's random numbers.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"

namespace lk::game {

class Zombie000Base;

class ZombieDropBase : public Node2D {
  public:
    static constexpr double kSwimGroundY = 200.0;
    static constexpr double kSpinSlowing = 0.1;
    static constexpr double kOnGroundY = 10.0;
    static constexpr double kOnGroundThrowUp = -500.0;
    static constexpr Vector2 kOnGroundXSpeedRange{-50.0, -30.0};
    static constexpr double kFadeTime = 1.0;

    // Also callable by name ("acitvate_it" [speed], "acitvate_it_on_ground" x), as body changes do.
    explicit ZombieDropBase(std::string name = "ZombieDrop");

    // Settings of the zombie's scene.
    double ground_y = 0.0;
    double x_v = 0.0;
    double rotation_speed = 0.0;
    double bounce_damping = 0.5;
    // Fixed numbers, pixels and radians per second.
    double gravity = 500.0;
    double min_bounce_speed = 30.0;
    double min_rotation_speed = 0.2;
    // State.
    Vector2 velocity{};
    bool is_active() const { return is_active_; }
    bool landed() const { return landed_; }
    bool is_swimming() const { return is_swimming_; }
    Node2D* drop_body() const { return drop_body_.get(); }

    // Takes the owning zombie, then the kind's start motion.
    void _ready() override;
    void _physics_process(double delta) override;
    // Falls from where it is; a non-zero speed replaces the horizontal one.
    void acitvate_it(double speed_x = 0.0);
    // Run over by a lawn mower at global x: thrown up and back from 10 px below this node.
    void acitvate_it_on_ground(double global_x);
    // The same throw, shown only after real_delay seconds of real time with the "limbs_pop" sound: the
    // part leaves the zombie at once, hidden, and its throw is drawn now, so the moment it pops (which
    // depends on the game speed) draws no random number and the zombie may be gone by then.
    void pop_on_ground_after(double global_x, double real_delay);
    void fade_and_delete();

  protected:
    virtual void start_motion() {}

  private:
    // The first child, or null (reported) when there is none.
    Node2D* take_drop_body();
    Vector2 draw_on_ground_velocity() const;
    void throw_on_ground(Node2D& body, double global_x, Vector2 throw_velocity);
    Task pop_later(double global_x, Vector2 throw_velocity, double real_delay);
    // Moves under the lane row (or the battle root) keeping its place; the row, if one was found.
    Node2D* leave_zombie();
    void land();

    WeakRef<Zombie000Base> zombie_;
    WeakRef<Node2D> drop_body_;
    bool is_active_ = false;
    bool landed_ = false;
    bool is_swimming_ = false;
};

}  // namespace lk::game
