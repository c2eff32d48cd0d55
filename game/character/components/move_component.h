#pragma once
// MoveComponent: carries a zombie along its lane; the child "MoveComponent" of every zombie scene,
// whose parent is its zombie. Two modes:
//  - Ground: the zombie follows the ground marker "Body/BodyCorrect/_ground" that its walk clips move,
//    so the feet stay planted: each step the zombie moves against the marker's change in screen space
//    (mirrored zombies therefore walk the other way by themselves, and speed factors act through the
//    animation's speed). A walk clip that starts or ends only re-reads the marker (walking_status);
//  - Speed: ori_speed pixels per second times the owner's speed product, towards the zombie's facing.
// Movement stops while any E_MoveFactor reason holds. Every horizontal step also drives the roof-slope
// correction of the zombie's own y (signal_move_body_y) and the lift of a ladder climb (the body's y);
// the descent after a climb runs on even while the zombie is held. A zombie that runs off to the right
// past kRunOffX loses kRunOffDamage hit points, once.
// The zombie connects its speed signal to owner_update_speed, its animation adapter's finished notice
// to _on_animation_finished, and signal_move_body_y to its move_y_zombie; walk clips call
// _walking_start by name at their start.
// Runs on the game clock (physics steps), in step with the animation players.
#include <array>
#include <cstddef>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/character/components/component_norm_base.h"

namespace lk::game {

class BodyCharacter;
class Zombie000Base;

class MoveComponent : public ComponentNormBase {
  public:
    enum class E_MoveMode { Ground, Speed };
    // The reasons that stop movement, in declaration order.
    enum class E_MoveFactor {
        IsDisable,           // the component is disabled, for any reason
        IsCharacter,         // the zombie's own special state
        IsAttack,            // the zombie attacks
        IsBombDeath,         // unused by the game
        IsJump,              // from a jump's start to its end
        IsTivvetEnterPlant,  // unused by the game
        IsDancerAttack,      // the dance troupe holds still for a member's attack
        IsSwimingChange,     // just entered or left water
        IsAnimGap,           // a special animation plays
        IsBlover,            // a flyer is blown away
        IsDeath,             // held for a death sequence
    };
    static constexpr size_t kMoveFactorCount = size_t(E_MoveFactor::IsDeath) + 1;
    enum class E_LadderState { None, Up, Down };
    enum class WalkingStatus { start, walking, end };

    static constexpr double kSpeedLadderDown = 100.0;  // px/s
    static constexpr double kMaxXOnLadderUp = 25.0;    // px moved while the body rises
    static constexpr Vector2 kMoveDirYCorrectLadder{1.0, 2.5};
    static constexpr double kRunOffX = 920.0;
    static constexpr int kRunOffDamage = 99999;
    static constexpr const char* kGroundMarkerPath = "Body/BodyCorrect/_ground";

    // Registers _walking_start and _walking_end for the walk clips' method keys.
    MoveComponent();

    // Setting of the scene: pixels per second at speed product 1, in Speed mode.
    double ori_speed = 20.0;

    E_MoveMode move_mode() const { return move_mode_; }
    // Ground mode looks for the marker again if it has none.
    void update_move_mode(E_MoveMode mode);

    double curr_speed() const { return curr_speed_; }
    double curr_speed_product() const { return curr_speed_product_; }
    // curr_speed = ori_speed × product × the movement's own multiplier.
    void owner_update_speed(double speed_product) override;
    // The movement's own multiplier (a pogo's 0, 1, 4), on the last product the owner reported.
    void update_only_move_speed(double speed_move = 1.0);

    bool is_move() const { return is_move_; }
    bool move_factor(E_MoveFactor factor) const { return move_factors_[size_t(factor)]; }
    // Stores the reason; whenever no reason holds afterwards, walking restarts (walking_status start),
    // even when nothing changed.
    void update_move_factor(bool value, E_MoveFactor factor);
    // No reason other than the dancer's attack holds.
    bool get_exclude_dancer_move_res() const;

    WalkingStatus walking_status() const { return walking_status_; }
    void _walking_start() { walking_status_ = WalkingStatus::start; }
    void _walking_end() { walking_status_ = WalkingStatus::end; }
    // The owner's animation adapter reports a clip that ended.
    void _on_animation_finished(const std::string& animation_name);
    void update_previous_ground_global_x();

    // The slope under the zombie as a unit direction; zero off the slope.
    Vector2 move_dir_y_correct_slope() const { return move_dir_y_correct_slope_; }
    // A direction with no horizontal part is refused (reported) and counts as zero.
    void set_move_dir_y_correct_slope(Vector2 direction);
    // The vertical corrections for a horizontal step of s pixels: the slope's, then the ladder's lift.
    void move_y_correct(double s);

    E_LadderState ladder_state() const { return ladder_state_; }
    double x_on_ladder() const { return x_on_ladder_; }
    // Begins a climb; ignored while one is under way.
    void start_ladder();

    // After the base rule, IsDisable follows is_enabling().
    void enable_component(E_IsEnableFactor factor) override;
    void disable_component(E_IsEnableFactor factor) override;

    // The base's Default rule; finds the zombie, its body and (in Ground mode) the marker.
    void _ready() override;
    void _physics_process(double delta) override;

    // A correction of the zombie's own y, in pixels (the zombie's move_y_zombie).
    Signal<double> signal_move_body_y;

  private:
    void find_ground();
    // The marker, reported once when Ground mode has none.
    Node2D* ground();
    void run_off_kill(Zombie000Base& zombie);
    void move_ground(Zombie000Base& zombie);
    void move_speed(Zombie000Base& zombie, double delta);
    void ladder_up(double s);
    void ladder_down(double delta);

    WeakRef<Zombie000Base> zombie_;
    WeakRef<BodyCharacter> body_;
    WeakRef<Node2D> ground_;
    bool ground_reported_ = false;

    E_MoveMode move_mode_ = E_MoveMode::Ground;
    double curr_speed_ = 0.0;
    double curr_speed_product_ = 0.0;
    double curr_speed_move_ = 1.0;
    std::array<bool, kMoveFactorCount> move_factors_{};
    bool is_move_ = true;
    WalkingStatus walking_status_ = WalkingStatus::end;
    double previous_ground_global_x_ = 0.0;
    Vector2 move_dir_y_correct_slope_{};
    E_LadderState ladder_state_ = E_LadderState::None;
    double x_on_ladder_ = 0.0;
    double sum_y_value_correct_ladder_up_ = 0.0;
    double sum_y_value_correct_ladder_down_ = 0.0;
    bool run_off_done_ = false;
};

}  // namespace lk::game
