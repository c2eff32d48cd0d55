#pragma once
// ZombieCellDropper: a zombie that comes down from the sky onto one lawn cell instead of walking in
// (the bungee zombie, the dropping spider). Whoever makes it hands it the cell before it enters the
// tree (ZombieManager::special_for_cell); one made without a cell reports it and takes nothing.
namespace lk::game {

class LawnCell;

class ZombieCellDropper {
  public:
    virtual void set_plant_cell(LawnCell& cell) = 0;
    virtual LawnCell* plant_cell() const = 0;

  protected:
    ~ZombieCellDropper() = default;
};

}  // namespace lk::game
