#pragma once
// TivvetStateMachine: the child "StateMachine" of every dance troupe member, deciding whether the member
// follows the troupe clock (Norm), points to summon (Point), bites (Attack, the only state with bite
// damage), enters (Enter: the leader moonwalks in, a summoned dancer poses and rises) or dies. It plays
// the member's own clips on its "AnimationPlayer"; a step of the clock reaches it only in Norm.
// Game thread.
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/time/task.h"

namespace lk {
class AnimationPlayer;
}  // namespace lk

namespace lk::game {

class TivvetManager;
class Zombie009Tivvet;

class TivvetStateMachine : public Node {
  public:
    enum class E_TivvetStatus { Enter, Point, Norm, Attack, Death };

    TivvetStateMachine() : Node("StateMachine") {}

    E_TivvetStatus curr_tivvet_status = E_TivvetStatus::Norm;

    void init_state(E_TivvetStatus first);
    void change_tivvet_anim_status(E_TivvetStatus old_status, E_TivvetStatus new_status);
    // Moves to new_status from the current state.
    void change_to(E_TivvetStatus new_status) { change_tivvet_anim_status(curr_tivvet_status, new_status); }
    void enter_status(E_TivvetStatus new_status);
    E_TivvetStatus judge_curr_status() const;
    // Joins the clock at its current step and position.
    void allow_dance();
    void anim_play(std::string_view name, double facing, double start_time, bool is_follow = false);

  private:
    Zombie009Tivvet* member() const;
    AnimationPlayer* player() const;
    void set_bite(double value) const;
    Task moonwalk_then_point();
    Task point_then_judge();
};

}  // namespace lk::game
