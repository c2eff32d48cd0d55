#pragma once
// LawnLadder: a ladder leaning on a plant, as the magnet sees it: the owner of the ladder's area on the
// layer kLadder, with iron it can pull. Ladder implements it; MagnetComponent calls it.
namespace lk::game {

class IronNode;

class LawnLadder {
  public:
    virtual IronNode& iron_node() const = 0;
    // The ladder is gone: it tells its cell and frees itself.
    virtual void ladder_death() = 0;

  protected:
    ~LawnLadder() = default;
};

}  // namespace lk::game
