#pragma once
// ZombieLanes: what the battle's zombie lanes offer to those who place zombies by hand (the planting
// hand's zombie cards). The zombie manager implements it; the hand finds it as the battle's
// "ZombieManager" sub-manager.
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class LawnCell;

class ZombieLanes {
  public:
    virtual int zombie_lane_count() const = 0;
    virtual ZombieRowType lane_row_type(int lane) const = 0;
    // The global position of the lane's spawn marker.
    virtual Vector2 lane_spawn_global_position(int lane) const = 0;
    // A battle zombie of the kind made in the lane at the global position, with the kind's special
    // set-up for the cell (the bungee zombie and the spider imp drop onto it); null when none was made.
    virtual Node* create_norm_zombie(ZombieType zombie_type, int lane, Vector2 global_position,
                                     LawnCell& cell) = 0;

  protected:
    ~ZombieLanes() = default;
};

}  // namespace lk::game
