#pragma once
// PoolWater: the water of a pool scene, as the zombies' swim boxes know it: the owner of the areas they
// swim in. Pool implements it; SwimBoxComponent asks an area's owner for it.
namespace lk::game {

class PoolWater {
  protected:
    ~PoolWater() = default;
};

}  // namespace lk::game
