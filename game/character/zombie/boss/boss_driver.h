#pragma once
// BossDriver: the little zombie who drives the robot boss from the glass dome on its head. It has its
// own animation player inside the dome part "Boss_head2" and eight states; the boss's clips pick the
// driver's state from their call tracks (play_driver_state, play_driver_anim), the boss's code never
// does. Every frame it keeps the player's speed in step with the boss's freeze (0) and slow
// (decelerate_speed_scale), and only when one of them changes. On any other parent than the boss (the
// boss's invisible stand-ins carry a copy) it stays inert.
#include <array>
#include <string_view>
#include <utility>

#include "engine/anim/animation_player.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/character/character_kind_data.h"

namespace lk::game {

class Zombie026Boss;

class BossDriver : public Node {
  public:
    using StateClip = std::pair<std::string_view, std::string_view>;
    static constexpr double kBlend = 0.15;
    static constexpr std::string_view kDome = "Body/BodyCorrect/Boss_head/Boss_head2";
    static constexpr std::string_view kPlayerName = "DriverAnimationPlayer";
    static constexpr std::array<StateClip, 8> STATE_TO_ANIM = {{
        {"Idle", "Zombie_Boss_driver_idle"},
        {"Drive", "Zombie_Boss_driver_drive"},
        {"Flag", "Zombie_Boss_driver_flag"},
        {"FlagLoop", "Zombie_Boss_driver_flag_loop"},
        {"Laugh", "Zombie_Boss_driver_laugh"},
        {"Swell", "Zombie_Boss_driver_swell"},
        {"Damage", "Zombie_Boss_driver_damage"},
        {"Death", "Zombie_Boss_driver_death"},
    }};

    BossDriver();

    // Puts the driver's player into the dome of a scene built from the boss's entry, with the driver's
    // clips from the entry's rig folder (driver_<state>.json); a scene without the dome gets none.
    static void add_player(Node& root, const CharacterKindEntry& entry);

    // Plays the clip if the player has it; otherwise nothing. The player switches at once: it has no
    // cross-fade.
    void play_driver_anim(std::string_view clip, double blend = kBlend);
    // Plays the state's clip if the state is in the table and the player has the clip.
    void play_driver_state(std::string_view state, double blend = kBlend);

    Zombie026Boss* boss() const { return boss_.get(); }
    AnimationPlayer* player() const { return player_.get(); }

    void _ready() override;
    void _physics_process(double delta) override;

  private:
    WeakRef<Zombie026Boss> boss_;
    WeakRef<AnimationPlayer> player_;
    bool last_frozen_ = false;
    bool last_decelerated_ = false;
};

}  // namespace lk::game
