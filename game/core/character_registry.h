#pragma once
// CharacterRegistry: the one place where every plant and zombie kind is defined: for each kind its name,
// card cool-down, sun cost and scene, a plant's planting-condition record and a zombie's lane kind, and
// the upgrade table (upgrade plant -> the plant it must be planted onto). A child service of Global.
// The tables are constants; the planting-condition records are read from res/ once, when the registry
// becomes ready (a refused record leaves its kinds with a record that plants nowhere).
//
// Lookups of the Null kind keep the game's warnings and give an empty row: no name, no cost, and an
// empty scene that refuses to instance. Kind numbers read from files go through plant_type_from_number /
// zombie_type_from_number, which refuse numbers that are no kind with a warning naming the file.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/node.h"
#include "game/core/character_kinds.h"
#include "game/core/packed_scene.h"
#include "game/resources/plant_condition/resource_plant_condition.h"

namespace lk::game {

// A card cool-down as the table writes it: most rows "7.5" or "50.0", some later ones "15"; the
// almanac prints the text.
struct CoolTime {
    double seconds = 0.0;
    std::string_view text;
};

// One row of PlantInfo; the fields are the columns of PlantInfoAttribute.
struct PlantInfoRow {
    PlantType kind = PlantType::Null;
    std::string_view plant_name;
    CoolTime cool_time;
    int sun_cost = 0;
    PackedScene plant_scenes;
    std::string_view plant_condition_resource;  // the record's name
};

// One row of ZombieInfo; the fields are the columns of ZombieInfoAttribute.
struct ZombieInfoRow {
    ZombieType kind = ZombieType::Null;
    std::string_view zombie_name;
    CoolTime cool_time;  // 0.0 for every zombie kind
    int sun_cost = 0;
    PackedScene zombie_scenes;
    ZombieRowType zombie_row_type = ZombieRowType::Land;
};

struct PrePlantPurpleRow {
    PlantType upgrade;
    PlantType base;
};

class CharacterRegistry : public Node {
  public:
    CharacterRegistry();

    // Every kind but Null, in declaration order.
    static const std::array<PlantInfoRow, 70> PlantInfo;
    static const std::array<ZombieInfoRow, 41> ZombieInfo;
    static const std::array<PrePlantPurpleRow, 11> AllPrePlantPurple;

    // The kind's row; for Null the warning "warning:获取空植物信息" and an empty row.
    const PlantInfoRow& get_plant_info(PlantType plant_type) const;
    // The kind's row; for Null the warning "warning: 获取空僵尸信息" and an empty row.
    const ZombieInfoRow& get_zombie_info(ZombieType zombie_type) const;

    // The base plant an upgrade kind is planted onto; Null for a kind that is no upgrade.
    static PlantType get_pre_plant_purple(PlantType upgrade);

    // The kind's planting-condition record (through get_plant_info, so Null warns). Before the records
    // are loaded, and for a kind whose record was refused, the record that plants nowhere.
    const ResourcePlantCondition& get_plant_condition(PlantType plant_type) const;

    // Reads and checks every shipped record; errors name the file and the key. Run when ready.
    void load_plant_conditions();

    // A number read from `file` as a kind; a number that is no kind is refused with a warning.
    static std::optional<PlantType> plant_type_from_number(int64_t number, std::string_view file);
    static std::optional<ZombieType> zombie_type_from_number(int64_t number, std::string_view file);

    void _ready() override;

  private:
    std::array<ResourcePlantCondition, 15> records_;
    std::array<const ResourcePlantCondition*, 70> plant_records_{};
};

}  // namespace lk::game
