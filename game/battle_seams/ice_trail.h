#pragma once
// IceTrail: an ice road lying in a lane, as the machine that lays it and the zombies that slide on it see
// it (BattleZombies' all_ice_roads). IceRoad implements it and names its maker at namespace scope
// (IceTrailMaker), during static initialisation; the ice machine has its road made through the maker and
// the bobsled team asks where a road ends.
#include "engine/core/node.h"
#include "engine/render/node_2d.h"

namespace lk::game {

class IceTrail {
  public:
    // Builds a road for an ice-laying machine to carry: a new child of the machine, owned by it.
    using Maker = IceTrail& (*)(Node& machine);
    static void register_maker(Maker maker);
    // A new road carried by the machine; null, reported, while no maker is registered.
    static IceTrail* make_carried(Node& machine);

    // The road as a node, which the machine moves under the background.
    virtual Node2D& trail_node() = 0;
    // The global x of the trail's left end, towards the house.
    virtual double left_x() const = 0;
    // Takes the lane's cells and registers with the battle's zombies; the trail grows by how far the
    // machine came; once the machine's hit points are gone the trail lasts its own time more.
    virtual void ice_road_init(int curr_lane) = 0;
    virtual void expand_size(double expand_x) = 0;
    virtual void start_disappear_timer() = 0;

  protected:
    ~IceTrail() = default;
};

// Registers the roads' maker when constructed.
struct IceTrailMaker {
    explicit IceTrailMaker(IceTrail::Maker maker) { IceTrail::register_maker(maker); }
};

}  // namespace lk::game
