#pragma once
// IceTrail: an ice road lying in a lane, as the zombies that slide on it see it (BattleZombies'
// all_ice_roads). IceRoad implements it; the bobsled team asks where it ends.
namespace lk::game {

class IceTrail {
  public:
    // The global x of the trail's left end, towards the house.
    virtual double left_x() const = 0;

  protected:
    ~IceTrail() = default;
};

}  // namespace lk::game
