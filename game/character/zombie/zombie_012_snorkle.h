#pragma once
// Zombie012Snorkle: walks to the pool, dives in and swims under water, where only what aims under the
// water (status IsDownPool) can reach it; it surfaces to bite (IsNorm) and dives again when the bite
// ends, standing still (IsAnimGap) until it is under again. Its swim box is the snorkel's: it enters
// silently. Its clips: "dive" (into the pool; jump_to_pool_end at its end), "swim" (under water),
// "surface" (up_to_attack_start once the head is out), "eat_in_pool", "dive_again" (down_to_pool at its
// end); on land the walker's. Leaving the pool it steps 40 px on. Dead on land, it is gone after 2 s of
// battle time.
#include <string>
#include <string_view>

#include "game/character/zombie/zombie_001_norm.h"

namespace lk::game {

class Zombie012Snorkle : public Zombie001Norm {
  public:
    static constexpr std::string_view kDive = "dive";
    static constexpr std::string_view kSwim = "swim";
    static constexpr std::string_view kSurface = "surface";
    static constexpr std::string_view kEatInPool = "eat_in_pool";
    static constexpr std::string_view kDiveAgain = "dive_again";
    static constexpr double kLeavePoolStepX = 40.0;
    static constexpr double kGoneAfterDeathSeconds = 2.0;

    // Where it is in the water.
    enum class Water { Land, Diving, Under, Surfacing, Up, Sinking };

    Zombie012Snorkle();

    Water water() const { return water_; }

    void change_is_attack(bool value) override;
    void change_is_swimming(bool value) override;
    void character_death() override;

    // Animation callbacks.
    void jump_to_pool_end();
    void up_to_attack_start();
    void down_to_pool();

  protected:
    std::string walk_clip() const override;
    std::string eat_clip() const override;

  private:
    Task free_after_death();

    Water water_ = Water::Land;
};

}  // namespace lk::game
