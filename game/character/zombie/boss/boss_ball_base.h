#pragma once
// BossBallBase: what the robot boss's fire ball and ice ball share. Placed at the boss's ball marker in
// its target row, a ball fades in, plays the opening of its "ALL_ANIMS" (looping the part after
// loop_start_time for its whole life), and from move_start_time rolls toward the house at move_speed.
// Every move_check_interval of rolling it looks which column of its row it is in; entering a new
// column smashes that cell as a giant's blow does (sounding "Chomp", also over an empty cell). Once it
// passes 50 px beyond the mowers' spot it squashes its row's mower if that one is still parked, and
// ends. A ball ends once: later events and destroy_ball find it destroyed.
//
// Depth: drawn above everything (1001) until its animation reaches loop_start_time, then just above
// its row's mower; its ground trail lies under the row's zombies and over its cells. All on the game
// clock (physics steps).
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "engine/physics/area_2d.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class BossBallBase : public Node2D {
  public:
    static constexpr std::string_view kGroup = "fireball";
    static constexpr std::string_view kAllAnims = "ALL_ANIMS";
    static constexpr int kTopDepth = 1001;
    static constexpr double kAreaRadius = 35.0;
    static constexpr double kPastMowerX = 50.0;
    static constexpr double kDefaultMowerX = 20.0;
    static constexpr double kDefaultCellWidth = 80.0;
    static constexpr int kNoMowerDepthInRow = 41;  // above the row's own base depth
    static constexpr double kMowerSquashSeconds = 0.15;
    static constexpr Vector2 kMowerSquashScale{1.2, 0.15};

    explicit BossBallBase(std::string name);

    double loop_start_time = 1.3333;
    double move_speed = 50.0;
    double move_start_time = 1.3333;
    double collision_check_interval = 0.1;
    double fade_in_duration = 1.0;
    double move_start_y_offset = 20.1;
    bool debug_mode = false;
    WeakRef<Node2D> main_visual_node;

    // Ends the ball at once; nothing for a ball already destroyed.
    virtual void destroy_ball() = 0;

    int row() const { return row_; }
    int last_column_hit() const { return last_column_hit_; }
    bool is_rolling() const { return is_moving_; }
    bool is_destroyed() const { return is_destroyed_; }
    bool reached_end_of_road() const { return reached_end_; }
    double mower_x() const { return mower_x_; }

    void _enter_tree() override;
    void _exit_tree() override;
    void _ready() override;
    void _physics_process(double delta) override;

  protected:
    // The kind's event subscription and its own ending.
    virtual void subscribe_event() = 0;
    virtual void unsubscribe_event() = 0;
    virtual void end_of_road() = 0;
    // The ground trail whose depth follows the row; null when the scene has none.
    virtual CanvasItem* trail() const = 0;
    // Fire puts every particle system directly under its trail at the trail's depth.
    virtual void on_trail_depth(int /*depth*/) {}
    // A ball whose row was given at spawning does not look for it.
    virtual bool row_given() const { return false; }
    virtual std::string_view trace_name() const = 0;

    void determine_row();
    void set_row(int row);
    // Stops the ball: rolling, frame processing, its animation, its main visual hidden; marks it
    // destroyed unless a fire ball is only being put out.
    void stop_and_hide(bool mark_destroyed = true);
    AnimationPlayer* anim_lib() const { return anim_lib_.get(); }
    void trace(std::string_view text) const;

  private:
    void column_test();
    void squash_mower();
    void restore_depth();

    WeakRef<AnimationPlayer> anim_lib_;
    int row_ = -1;
    int last_column_hit_ = -1;
    double since_check_ = 0.0;
    bool is_moving_ = false;
    bool reached_end_ = false;
    bool is_destroyed_ = false;
    bool depth_restored_ = false;
    int scene_depth_ = 0;
    double base_y_ = 0.0;
    double start_x_ = 0.0;
    double mower_x_ = kDefaultMowerX;
};

}  // namespace lk::game
