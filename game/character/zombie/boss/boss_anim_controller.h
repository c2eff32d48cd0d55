#pragma once
// BossAnimController: the robot boss's animation component. It turns the boss's state names into the
// clips of its sibling AnimationPlayer, plays a state, reports the end of every clip that does not loop,
// tells which state is current and sets the playback speed. The character's speed factors never reach
// it: the boss sets every speed itself. The player has no cross-fade, so a travel switches at once.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/animation_player.h"
#include "engine/core/object.h"
#include "game/character/components/anim_component_base.h"

namespace lk::game {

class BossAnimController : public AnimComponentBase {
  public:
    using StateClip = std::pair<std::string_view, std::string_view>;
    static constexpr double kBlend = 0.15;
    static constexpr std::array<StateClip, 23> STATE_TO_ANIM = {{
        {"Idle", "Zombie_boss_idle"},
        {"Enter", "Zombie_boss_enter"},
        {"Death", "Zombie_boss_death"},
        {"HeadEnter", "Zombie_boss_head_enter"},
        {"HeadIdle", "Zombie_boss_head_idle"},
        {"HeadLeave", "Zombie_boss_head_leave"},
        {"HeadAttack1", "Zombie_boss_head_attack_1"},
        {"HeadAttack2", "Zombie_boss_head_attack_2"},
        {"HeadAttack3", "Zombie_boss_head_attack_3"},
        {"HeadAttack4", "Zombie_boss_head_attack_4"},
        {"HeadAttack5", "Zombie_boss_head_attack_5"},
        {"Spawn1", "Zombie_boss_spawn_1"},
        {"Spawn2", "Zombie_boss_spawn_2"},
        {"Spawn3", "Zombie_boss_spawn_3"},
        {"Spawn4", "Zombie_boss_spawn_4"},
        {"Spawn5", "Zombie_boss_spawn_5"},
        {"Stomp1", "Zombie_boss_stomp_1"},
        {"Stomp2", "Zombie_boss_stomp_2"},
        {"Stomp3", "Zombie_boss_stomp_3"},
        {"Stomp4", "Zombie_boss_stomp_4"},
        {"BungeeEnter", "Zombie_boss_bungee_1_enter"},
        {"BungeeLeave", "Zombie_boss_bungee_1_leave"},
        {"RV", "Zombie_boss_RV_1"},
    }};
    static constexpr std::array<std::string_view, 5> HEAD_ATTACK_STATES = {
        "HeadAttack1", "HeadAttack2", "HeadAttack3", "HeadAttack4", "HeadAttack5"};
    static constexpr std::array<std::string_view, 7> DECELERATE_STATES = {
        "HeadIdle", "HeadAttack1", "HeadAttack2", "HeadAttack3", "HeadAttack4", "HeadAttack5", "HeadLeave"};

    std::string animation_player_path = "../AnimationPlayer";

    // The clip of a state, empty for a name that is no state.
    static std::string_view clip_of(std::string_view state);
    static bool is_decelerate_state(std::string_view state);

    // A state not in the table, or whose clip the player lacks, changes nothing. A clip that is already
    // playing goes on; one that has played to its end starts again.
    void travel_to(std::string_view state, double blend = kBlend);
    // The last state travelled to, even after its clip ended; before any travel, the state of the clip
    // playing, or "".
    std::string get_current_state() const;
    bool has_state(std::string_view state) const { return !clip_of(state).empty(); }
    bool is_head_animation() const;
    bool should_decelerate() const { return is_decelerate_state(get_current_state()); }

    // Absolute playback speed; 0 holds the pose.
    void set_speed_scale(double scale);
    double speed_scale() const;
    void update_anim_speed_scale(double scale) override { set_speed_scale(scale); }
    void owner_update_speed(double /*speed_product*/) override {}
    void stop_anim() override;

    AnimationPlayer* player() const { return player_.get(); }

    void _ready() override;

  private:
    WeakRef<AnimationPlayer> player_;
    std::string current_state_;
};

}  // namespace lk::game
