#pragma once
// Zombie000Base: the root of every zombie scene. It carries the zombie's state that the rest of the
// battle reads and writes (its wave, whether it attacks, runs away, swims, climbs out of the ground or
// walks on the roof slope), its settings towards plants (ladders, squash-like plants) and the lane
// change that detectors and the zombie manager follow. Kinds derive from it.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "game/character/character_000_base.h"

namespace lk::game {

class MoveComponent;

class Zombie000Base : public Character000Base {
  public:
    // E_BeAttackStatusZombie: the bits of curr_be_attack_status.
    static constexpr int kIsNorm = 1;
    static constexpr int kIsJump = 2;
    static constexpr int kIsDownPool = 4;
    static constexpr int kIsSky = 8;
    static constexpr int kIsDownGround = 16;
    static constexpr int kIsJumpInPool = 32;

    explicit Zombie000Base(std::string name, ZombieType zombie_type = ZombieType::Z001Norm);

    ZombieType zombie_type;
    ZombieType get_zombie_type() const override { return zombie_type; }

    // Settings of the kind's scene.
    bool is_ignore_ladder = false;             // bites laddered plants and never climbs
    bool is_trigger_squash_pos_judge = false;  // squash-like plants count it only once it has passed them

    // State.
    int curr_wave = -1;
    bool is_attack = false;  // follows the attack component
    bool like_coriander = false;
    bool is_run_end = false;  // turned back to run off the lawn to the right
    bool is_roofing = false;  // on the roof slope (written by the movement)
    bool is_swimming = false;
    bool is_body_up_from_ground = false;
    bool is_mini_zombie = false;
    bool is_big_zombie = false;

    // Moves the zombie to another lane; lane holds the new one when the signal is emitted.
    void update_lane(int new_lane);
    // The roof slope's correction of the zombie's own y.
    void move_y_zombie(double move_y);

    // The scene's unique "MoveComponent"; null when the zombie has none.
    MoveComponent* move_component() const;
    // The roof slope under the zombie as a unit direction (zero when it leaves), for the movement.
    void update_move_dir_y_correct(Vector2 direction);
    // A ladder on the lawn lifts the zombie over it.
    void start_climbing_ladder();

    Signal<> signal_lane_update;

  private:
    mutable WeakRef<MoveComponent> move_component_;
};

}  // namespace lk::game
