#pragma once
// GlobalReadData: the kind lists the game draws from at random (built once from CharacterRegistry when
// the service becomes ready, then never changed), a few fixed lists of kinds with special treatment, and
// the almanac's shipped data, read on first request. A child service of Global.
//
// The almanac file "data/almanac_data.json" is {"Plant": {name: entry}, "Zombie": {name: entry}}, names
// being the kinds' PlantName / ZombieName. While the file is missing or cannot be used, data_almanac
// stays empty and every ensure_almanac_loaded() tries again; once loaded it is kept. A malformed entry or
// a name that is no kind is refused with an error naming the file and the key, and the rest is kept.
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "game/core/character_kinds.h"

namespace lk::game {

class CharacterRegistry;

// One kind's almanac page.
struct AlmanacEntry {
    std::string background;   // "背景": Day, Ice, Night, Pool, Fog or Roof
    std::string name;         // "名字"
    std::string description;  // "描述"
    std::vector<std::pair<std::string, std::string>> parameters;  // "参数", label -> value, file order
    std::string hint;                                             // "提示", may be empty
    std::string introduction;                                     // "简介"
};

struct AlmanacData {
    std::map<std::string, AlmanacEntry, std::less<>> Plant;
    std::map<std::string, AlmanacEntry, std::less<>> Zombie;

    bool empty() const { return Plant.empty() && Zombie.empty(); }
};

class GlobalReadData : public Node {
  public:
    static constexpr std::string_view PATH_DATA_ALMANAC = "data/almanac_data.json";

    // Zombie kinds that never appear in the spawnable lists.
    static constexpr std::array<ZombieType, 9> blacklist_refresh_zombie_types = {
        ZombieType::Null,           ZombieType::Z002Flag,
        ZombieType::Z011Duckytube,  ZombieType::Z010Dancer,
        ZombieType::Z025Imp,        ZombieType::Z026Zombieboss,
        ZombieType::Z1002SpiderImp, ZombieType::Z1001BobsledSingle,
        ZombieType::Z040GigaImp,
    };
    // Plant kinds a vase never holds.
    static constexpr std::array<PlantType, 4> blacklist_plant_types_with_pot = {
        PlantType::Null, PlantType::P036CoffeeBean, PlantType::P999Imitater, PlantType::P1000Sprout};
    // Zombie kinds a vase never holds.
    static constexpr std::array<ZombieType, 2> blacklist_zombie_types_with_pot = {ZombieType::Null,
                                                                                  ZombieType::Z011Duckytube};
    // Cards that need no cool-down in vase levels.
    static constexpr std::array<PlantType, 3> zero_cd_plnat_card_type_on_pot_mode = {
        PlantType::P017LilyPad, PlantType::P034FlowerPot, PlantType::P036CoffeeBean};

    explicit GlobalReadData(const CharacterRegistry& registry);

    // Per lane kind (indexed by ZombieRowType), the zombie kinds that may appear by themselves, in
    // declaration order.
    std::array<std::vector<ZombieType>, 3> whitelist_refresh_zombie_types_with_zombie_row_type;
    // Every plant kind a vase may hold, in declaration order.
    std::vector<PlantType> whitelist_plant_types_with_pot;

    AlmanacData data_almanac;

    void update_whitelist_refresh_zombie_types_with_zombie_row_type();
    // The kinds of a lane kind: Both takes every kind; Land and Pool the kinds whose own lane kind is
    // Both or the same.
    std::vector<ZombieType> get_whitelist_refresh_zombie_types_on_zombie_row_type(
        ZombieRowType row_type) const;
    void update_whitelist_plant_types_with_pot();

    void ensure_almanac_loaded();

    void _ready() override;

  private:
    const CharacterRegistry& registry_;
};

}  // namespace lk::game
