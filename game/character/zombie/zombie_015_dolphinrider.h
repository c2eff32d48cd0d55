#pragma once
// Zombie015Dolphinrider: walks to the pool with its dolphin, dives in riding it (IsJumpInPool, then
// IsNorm, swimming at its speed), jumps once over the first plant in the water (its family's jump,
// ZombieJumper; enabled only once it rides in the water), leaves the dolphin there and swims on, biting.
// Its clips: "walk" with the dolphin under its arm, "dive" (zombie_jump_in_pool_end at its end),
// "ride", "jump" (the jump component's keys), "swim" and "eat" without the dolphin, "walk_free" on land
// after the jump. A rider that leaves the water without having jumped is set 62 px ahead one physics
// step later; one killed while it still rides is gone 2 s of battle time later.
#include <string>
#include <string_view>

#include "game/character/zombie/zombie_jumper.h"

namespace lk::game {

class Zombie015Dolphinrider : public ZombieJumper {
  public:
    static constexpr std::string_view kDive = "dive";
    static constexpr std::string_view kRide = "ride";
    static constexpr std::string_view kJump = "jump";
    static constexpr std::string_view kSwim = "swim";
    static constexpr std::string_view kWalkFree = "walk_free";
    static constexpr double kLeavePoolRidingStepX = 62.0;
    static constexpr double kGoneAfterDeathSeconds = 2.0;

    Zombie015Dolphinrider();

    bool is_ride = true;  // still on its dolphin: it has not jumped yet

    // After the family's: the jump component starts disabled (reason Default).
    void add_kind_components(const CharacterKindEntry& entry) override;
    void change_is_swimming(bool value) override;
    void character_death() override;
    void jump_start() override;
    void jump_end_end() override;

    // Animation callback: the dive into the pool has ended.
    void zombie_jump_in_pool_end();

  protected:
    std::string walk_clip() const override;
    std::string eat_clip() const override;
    void on_clip_finished(std::string_view name) override;

  private:
    Task step_ahead_out_of_pool();
    Task free_after_death();

    bool is_diving_ = false;
};

}  // namespace lk::game
