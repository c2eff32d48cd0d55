#pragma once
// BossAnimComponent: the adapter of the robot boss. Its animation tree's root is a blend tree holding a
// state machine "StateMachine" and a time-scale node "TimeScale"; the adapter sets the time scale
// (the owner's speed product does not reach it: the boss's own controller paces it), travels between
// states and answers questions about the state playing. The origin speed is 1.
#include <array>
#include <string>
#include <string_view>

#include "engine/anim/animation_node_state_machine.h"
#include "engine/anim/animation_node_time_scale.h"
#include "engine/anim/animation_tree.h"
#include "engine/core/object.h"
#include "game/character/components/anim_component_base.h"

namespace lk::game {

class BossAnimComponent : public AnimComponentBase {
  public:
    static constexpr std::array<std::string_view, 5> kSpawnStates = {"Spawn1", "Spawn2", "Spawn3", "Spawn4",
                                                                     "Spawn5"};
    static constexpr std::array<std::string_view, 5> kHeadAttackStates = {
        "HeadAttack1", "HeadAttack2", "HeadAttack3", "HeadAttack4", "HeadAttack5"};
    static constexpr std::array<std::string_view, 7> kDecelerateStates = {
        "HeadIdle", "HeadAttack1", "HeadAttack2", "HeadAttack3", "HeadAttack4", "HeadAttack5", "HeadLeave"};
    static constexpr std::array<std::string_view, 4> kStompStates = {"Stomp1", "Stomp2", "Stomp3", "Stomp4"};

    std::string animation_tree_path = "../AnimationTree";

    void owner_update_speed(double /*speed_product*/) override {}
    void update_anim_speed_scale(double speed_scale) override { set_speed_scale(speed_scale); }
    // Holds the pose: time scale 0.
    void stop_anim() override { set_speed_scale(0.0); }

    void set_speed_scale(double speed_scale);
    // Travels when the state machine has the state; otherwise nothing.
    void travel_to(std::string_view state);
    // Empty when the tree is missing or inactive, or nothing plays yet.
    std::string get_current_state() const;
    bool is_in_state(std::string_view state) const { return get_current_state() == state; }
    bool current_state_begins_with(std::string_view prefix) const;
    // "HeadIdle" or a head-attack state.
    bool is_head_animation() const;
    bool should_decelerate() const;
    bool has_state(std::string_view state) const;

    // Origin speed 1; finds the two nodes of the blend tree (each missing one is reported) and activates
    // the tree. A root that is no blend tree is reported and the tree is left as it was.
    void _ready() override;

  private:
    WeakRef<AnimationTree> animation_tree_;
    AnimationNodeStateMachine* state_machine_ = nullptr;  // owned by the tree's graph
    AnimationNodeTimeScale* time_scale_ = nullptr;
};

}  // namespace lk::game
