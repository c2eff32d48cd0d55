#pragma once
// LawnTombstone: a tombstone standing on a cell, as the grave buster that eats it sees it (LawnCell's
// lawn_tombstone). TombStone implements it.
namespace lk::game {

class LawnTombstone {
  public:
    // The stone starts to sink while it is eaten; an eater that dies first gives it its whole look back;
    // the meal's end frees the stone and lets the cell be planted again.
    virtual void start_be_grave_buster_eat() = 0;
    virtual void failure_eat_tombstone() = 0;
    virtual void tombstone_death() = 0;

  protected:
    ~LawnTombstone() = default;
};

}  // namespace lk::game
