#pragma once
// BattleZombies: the battle's zombies as the characters and items that raise zombies or read the lanes
// see them (tombstones, the boss, zombies that bring others, ice roads): the lanes, the one zombie
// factory and the ice roads of each lane. The zombie manager implements it; they reach it as
// BattleContext's zombies. The planting hand needs only the lanes (ZombieLanes).
#include <functional>
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"
#include "game/battle_seams/zombie_lanes.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class LawnCell;
class Zombie000Base;
class ZombieRow;

// The keys of a zombie's creation dictionary, in this order.
enum class ZombieInitAttr {
    CharacterInitType,
    Lane,
    CurrZombieRowType,
    CurrWave,
    IsMiniZombie,
    IsBigZombie,
    IsPotZombie,
    IsZombieMode
};
using ZombieInitDict = std::map<ZombieInitAttr, Variant>;
// A kind's special set-up, run on the new zombie before it enters.
using ZombieInitSpecial = std::function<void(Zombie000Base&)>;

class BattleZombies : public ZombieLanes {
  public:
    // The rows in lane order; the row of a lane, or null for a lane the battle does not have.
    virtual const std::vector<ZombieRow*>& all_zombie_rows() const = 0;
    virtual ZombieRow* zombie_row(int lane) const = 0;
    // The lane whose spawn marker's global y is nearest to y (the first on a tie); -1 without lanes.
    virtual int lane_nearest_to(double global_y) const = 0;

    using ZombieLanes::create_norm_zombie;
    // A battle zombie of the kind under zombie_parent at global_pos, registered and counted; null (with
    // an error) when the kind has no scene. The level's small, big and zombie-side flags replace the
    // caller's; init_zombie_special runs before the zombie enters.
    virtual Zombie000Base* create_norm_zombie(ZombieType zombie_type, Node* zombie_parent,
                                              ZombieInitDict zombie_init_para, Vector2 global_pos = {},
                                              const ZombieInitSpecial& init_zombie_special = {}) = 0;
    // The special set-up of the kinds that drop onto a cell (the bungee and the spider imp), for
    // create_norm_zombie; none for any other kind.
    virtual ZombieInitSpecial drop_onto_cell(ZombieType zombie_type, LawnCell& cell) const = 0;

    // Ice roads register themselves in their lane while they lie there; the roads of each lane.
    virtual void add_ice_road(int lane, Node& road) = 0;
    virtual void remove_ice_road(int lane, const Node& road) = 0;
    virtual const std::vector<std::vector<WeakRef<Node>>>& all_ice_roads() const = 0;

  protected:
    ~BattleZombies() = default;
};

}  // namespace lk::game
