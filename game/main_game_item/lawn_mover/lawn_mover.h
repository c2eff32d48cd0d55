#pragma once
// LawnMover: the mower resting at the house end of one lane; it clears the lane once. Its area
// ("Area2D") meets the zombies' hurt boxes. An idle mower starts on a zombie of its lane that still has
// hit points and is not dead (never the robot boss); a zombie that may not set it off yet (a digger that
// tunnels with its pickaxe) makes it wait for that zombie's signal_can_trigger_mower, wherever the zombie
// is then. Starting, it runs over every zombie of its lane that
// overlaps it at that moment, dead or not, and then every zombie of its lane that it meets. Running, it
// drives right at move_speed (in physics steps, so it holds while the game is paused) and frees itself
// once it is outside the viewport grown by kScreenMargin. is_moving never goes back to false.
//
// The pool cleaner, the roof cleaner and the cellar mower are its variants: each overrides the start or
// the run-over below. The roof cleaner and the cellar mower follow a slope: a slope's area hands them its
// direction (update_move_dir_y_correct) and, running, they climb or drop along it. The mower's picture is
// our SVG under res/assets/image/item/lawn_mover/.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/rect2.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"
#include "engine/render/sprite_2d.h"
#include "engine/tween/tween.h"

namespace lk::game {

class Zombie000Base;

class LawnMover : public Node2D {
  public:
    static constexpr double kDefaultMoveSpeed = 300.0;
    static constexpr double kScreenMargin = 500.0;
    static constexpr Vector2 kAreaSize{70.0, 60.0};
    static constexpr double kBodyHeight = 56.0;
    static constexpr std::string_view kPictureFolder = "res://assets/image/item/lawn_mover/";

    // A mower wearing the picture `picture` (a file of kPictureFolder).
    explicit LawnMover(std::string name = "LawnMover", std::string_view picture = "lawn_mower.svg");

    int lane = -1;
    double move_speed = kDefaultMoveSpeed;
    bool is_moving() const { return is_moving_; }
    // The animation the mower plays now; empty while it rests.
    const std::string& animation() const { return animation_; }
    Area2D& area() const { return *area_; }
    Sprite2D& body() const { return *body_; }
    const Rect2& screen_rect() const { return screen_rect_; }
    Vector2 move_dir_y_correct_slope() const { return move_dir_y_correct_slope_; }

    // The unit direction of the slope under the mower, zero when it leaves it; kept only by the mowers
    // that follow slopes.
    void update_move_dir_y_correct(Vector2 direction);

    void _ready() override;
    void _physics_process(double delta) override;

    virtual void _on_area_entered(Area2D* area);
    void _on_lane_zombie_enter(Zombie000Base& zombie);
    virtual void start_trigger_filter(Zombie000Base& zombie);
    virtual void _start_mower();
    void _mower_run_all_zombie_on_start();
    virtual void _mower_run_one_zombie(Zombie000Base& zombie);

  protected:
    // A zombie of this mower's lane that the mower deals with at all (the lawn mower leaves the boss).
    virtual bool is_lane_zombie(const Zombie000Base& zombie) const;
    // Sets off: moving, the animation's loop and the start sound.
    void set_off(std::string_view animation, std::string_view sound);
    // Set by the variants that follow slopes.
    bool follows_slope = false;

  private:
    Area2D* area_;
    Sprite2D* body_;
    Rect2 screen_rect_;
    bool is_moving_ = false;
    std::string animation_;
    Ref<Tween> rattle_;
    Vector2 move_dir_y_correct_slope_{};
    std::vector<WeakRef<Zombie000Base>> waiting_for_;  // zombies whose signal it waits for, each once
};

}  // namespace lk::game
