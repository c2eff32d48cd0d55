#pragma once
// CharacterRegistry: the one place where every plant and zombie kind is defined: for each kind its name,
// card cool-down, sun cost and scene, a plant's planting-condition record and a zombie's lane kind, and
// the upgrade table (upgrade plant -> the plant it must be planted onto). A child service of Global.
// The tables are the constants of character_kind_table.h; the planting-condition records are read from res/
// once, when the registry becomes ready (a refused record leaves its kinds with a record that plants
// nowhere).
//
// Lookups of the Null kind keep the game's warnings and give an empty row: no name, no cost, and an
// empty scene that refuses to instance. Kind numbers read from files go through plant_type_from_number /
// zombie_type_from_number, which refuse numbers that are no kind with a warning naming the file.
#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/node.h"
#include "game/core/character_kind_table.h"
#include "game/resources/plant_condition/resource_plant_condition.h"

namespace lk::game {

class CharacterRegistry : public Node {
  public:
    CharacterRegistry();

    // Every kind but Null, in declaration order.
    static constexpr const auto& PlantInfo = kPlantInfo;
    static constexpr const auto& ZombieInfo = kZombieInfo;
    static constexpr const auto& AllPrePlantPurple = kAllPrePlantPurple;

    // A kind beyond the tables for the guard's lifetime (a kind a test defines): every lookup, the kind
    // numbers read from files and the kind data find it as they find a table row. Its number must be
    // no kind's.
    template <class Row>
    class ExtraKind {
      public:
        explicit ExtraKind(Row row);
        ~ExtraKind();
        ExtraKind(const ExtraKind&) = delete;
        ExtraKind& operator=(const ExtraKind&) = delete;

      private:
        typename std::list<Row>::iterator row_;
    };
    using ExtraPlantKind = ExtraKind<PlantInfoRow>;
    using ExtraZombieKind = ExtraKind<ZombieInfoRow>;

    // The kind's row (a table's or an extra kind's), or null for Null and numbers that are no kind.
    static const PlantInfoRow* find_plant_row(PlantType plant_type);
    static const ZombieInfoRow* find_zombie_row(ZombieType zombie_type);
    // Whether the kind's row holds the rule; false for Null and numbers that are no kind.
    static bool plant_has_rule(PlantType plant_type, PlantRule rule);
    static bool zombie_has_rule(ZombieType zombie_type, ZombieRule rule);
    // Every row: the table's in order, then the extra kinds'.
    static std::vector<const PlantInfoRow*> plant_rows();
    static std::vector<const ZombieInfoRow*> zombie_rows();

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
    template <class Row>
    static std::list<Row>& extra_rows();

    std::array<ResourcePlantCondition, ResourcePlantCondition::kShippedRecordCount> records_;
    std::array<const ResourcePlantCondition*, ResourcePlantCondition::kShippedRecordCount> by_record_{};
    std::array<const ResourcePlantCondition*, kPlantInfo.size()> plant_records_{};  // by table row
};

}  // namespace lk::game
