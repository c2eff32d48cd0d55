#pragma once
// Zombie009Tivvet: the dancing zombie, the leader of a dance troupe (TivvetManager, its child at
// first). It moonwalks onto the lawn facing away from the house num_moon_walk times, points, and its
// "point" clip summons back-up dancers (Zombie010Dancer) into the troupe's empty slots around it; then
// it dances with the troupe (TivvetStateMachine). Every member reports its speed product to the troupe
// instead of using it, and takes the slowest member's (manager_update_anim_speed); a member that bites
// holds the whole troupe (IsDancerAttack) until the last bite ends. A member that dies or is hypnotised
// leaves its slot; the manager moves on to a living member when the one it hangs under goes.
#include <string_view>

#include "engine/core/object.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk {
class AnimationPlayer;
class AudioStreamPlayer;
}  // namespace lk

namespace lk::game {

class TivvetManager;
class TivvetStateMachine;

class Zombie009Tivvet : public Zombie000Base {
  public:
    static constexpr std::string_view kMoonwalk = "moonwalk";
    static constexpr std::string_view kPoseBeCall = "pose_be_call";
    static constexpr std::string_view kEat = "eat";
    static constexpr std::string_view kDeath = "death";

    explicit Zombie009Tivvet(ZombieType kind = ZombieType::Z009Tivvet);

    int num_moon_walk = 2;
    int dancer_id = -1;
    double animation_origin_speed = 1.0;
    WeakRef<TivvetManager> tivvet_manager;
    TivvetStateMachine& state_machine() const { return *state_machine_; }

    void ready_norm() override;
    void ready_show() override;
    void init_random_speed() override;
    void ready_norm_signal_connect() override;
    void update_speed_factor(double value, E_Influence_Speed_Factor factor) override;
    void character_death() override;
    void be_hypno() override;

    // The troupe's slowest speed product reaches the animation, the movement and the bite.
    void manager_update_anim_speed(double speed_product);
    void start_attack();
    void end_attack();
    void update_move(bool may_walk);
    void dancer_manager_change();
    void anim_play(std::string_view step, double facing, double start_time, double speed);
    // Called by the leader's "point" clip at its summoning moment.
    void call_zombie_dancer();
    // Called by the clips: the death clip plays if the zombie is dead.
    void anim_judge_death();

  protected:
    virtual void _init_dance();
    virtual void _init_show_tivvet();
    virtual void tivvet_be_hypno();
    AnimationPlayer* player() const;
    // A new troupe of its own, hanging under this member, with it in the slot.
    TivvetManager* form_troupe(int slot);
    double own_random_factor() const;

  private:
    TivvetStateMachine* state_machine_;
    WeakRef<AudioStreamPlayer> dance_music_;
};

}  // namespace lk::game
