#pragma once
// Zombie001Norm: the ordinary zombie, built from its kind's entry in res/data/characters/zombies.json.
// In battle it walks by replaying its walk clip (the clip carries it along the lane), eats while its
// bite holds, and plays its death clip when it dies, then leaves; otherwise it is the zombie base.
#include <string>

#include "engine/anim/animation_player.h"
#include "game/character/zombie/zombie_000_base.h"

namespace lk::game {

class Zombie001Norm : public Zombie000Base {
  public:
    static constexpr std::string_view kWalk = "walk";
    static constexpr std::string_view kEat = "eat";
    static constexpr std::string_view kDeath = "death";

    Zombie001Norm() : Zombie000Base("Zombie001Norm", ZombieType::Z001Norm) {}

    void ready_norm() override;

  private:
    AnimationPlayer* player() const { return get_node_as<AnimationPlayer>("AnimationPlayer"); }
    void play_walk_or_eat();
};

}  // namespace lk::game
