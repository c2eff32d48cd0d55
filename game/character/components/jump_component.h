#pragma once
// JumpComponent: lets a zombie jump once over the first obstacle in its way (the pole vaulter over a
// plant, the dolphin rider over a plant in the pool). Its child "JumpArea" watches the space in front of
// the zombie: a plant in one of can_attack_plant_status's states whose cell carries no ladder, a zombie
// in one of can_attack_zombie_status's states (or one already in the area that comes into such a state)
// or a projectile starts a jump, which only announces signal_jump_start; the zombie plays its jump
// animation, whose landing calls jump_end, and jump_end moves the zombie jump_x towards the house (half
// for a mini zombie). During a jump over a plant the zombie's shadow is held at most
// jump_compensate_distance beyond that plant, and a tall plant that stops the vault (jump_be_stop) has
// the animation's judge_jump_be_stop put the zombie back in front of it. The child "BrainArea" reports a
// brain of the zombie-side mode with signal_detect_brain.
//
// The jumper wires the signals: jump start to its jumping state and the movement's IsJump stop, jump end
// to disabling this component (reason Jump), jump end end to its normal state, its detector and walking
// again. The animation calls jump_end, judge_jump_be_stop and _play_jump_SFX by name.
// Game thread; the shadow limit runs on the physics steps, in step with the animation.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/task.h"
#include "game/character/components/component_norm_base.h"

namespace lk {
class Area2D;
}

namespace lk::game {

class Character000Base;
class Zombie000Base;

class JumpComponent : public ComponentNormBase {
  public:
    static constexpr const char* kJumpAreaName = "JumpArea";
    static constexpr const char* kBrainAreaName = "BrainArea";
    // Where a stopped vault leaves the zombie, right of the tall plant's x.
    static constexpr double kJumpStopOffsetX = 20.0;
    // Physics steps between the landing and the move, so a jump lands alike at every game speed.
    static constexpr int kJumpEndFrames = 2;

    // Registers jump_end, judge_jump_be_stop and _play_jump_SFX for the jump animation's method keys.
    JumpComponent();

    // Settings of the scene.
    double jump_x = 150.0;
    int can_attack_plant_status = 1 | 8;  // normal or low plants
    int can_attack_zombie_status = 1;     // zombies in the normal state
    bool is_jump_compensate_plant = true;
    double jump_compensate_distance = 40.0;
    std::string jump_sfx;  // empty: silent

    bool is_jumping() const { return is_jumping_; }
    bool is_jump_compensate() const { return is_jump_compensate_; }
    double jump_plant_position_x() const { return jump_plant_position_x_; }
    bool is_jump_stop() const { return is_jump_stop_; }
    Vector2 jump_stop_postion() const { return jump_stop_postion_; }

    // A further start during a jump announces again and, with the limit, takes the new plant's x.
    void jump_start(bool is_jump_compensate, double global_x = 0.0);
    // The landing: announces the end, two physics steps later moves the zombie and announces the end end.
    void jump_end();
    // A stopped vault: the whole of jump_end, then the zombie in front of the tall plant; otherwise
    // nothing.
    void judge_jump_be_stop();
    // A tall plant stops the vault.
    void jump_be_stop(const Character000Base& plant);
    void _play_jump_SFX();

    // After the base rule, only when no reason disables the component any more: the areas monitor, and
    // what already overlaps the jump area counts as entering it.
    void enable_component(E_IsEnableFactor factor) override;
    // After the base rule the areas stop monitoring.
    void disable_component(E_IsEnableFactor factor) override;

    // Finds the zombie and the two areas, then the base's Default rule.
    void _ready() override;
    void _physics_process(double delta) override;

    Signal<> signal_jump_start;
    Signal<> signal_jump_end;
    // The jump is over and the zombie has been moved.
    Signal<> signal_jump_end_end;
    Signal<> signal_detect_brain;

  private:
    struct Watched {
        WeakRef<Zombie000Base> zombie;
        ConnectionId connection;
    };

    Task jump_end_task();
    Task judge_jump_be_stop_task();
    void _on_jump_area_entered(Area2D* area);
    void _on_jump_area_exited(Area2D* area);
    void _on_brain_area_entered(Area2D* area);
    void watch_status(Zombie000Base& zombie);
    void judge_zombie_status(const Zombie000Base& zombie);
    // Recognised by where projectiles live: the running battle's projectile container.
    static bool is_projectile(const Object& candidate);
    void keep_shadow_within_limit(Zombie000Base& zombie);
    void set_areas_monitoring(bool on);

    WeakRef<Zombie000Base> zombie_;
    WeakRef<Area2D> jump_area_;
    WeakRef<Area2D> brain_area_;
    std::vector<Watched> watched_;
    bool is_jumping_ = false;
    bool is_jump_compensate_ = false;
    double jump_plant_position_x_ = 0.0;
    bool is_jump_stop_ = false;
    Vector2 jump_stop_postion_{};
};

}  // namespace lk::game
