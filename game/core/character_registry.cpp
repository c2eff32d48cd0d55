/*
 * Answers lookups of plant and zombie kinds from the constant tables first and then from lists of
 * extra kinds that guards add and remove. The static lookups return null for an unknown kind,
 * while get_plant_info and get_zombie_info build on them, log a line and return a shared empty
 * row. Planting conditions are loaded once the node is ready, and table kinds then reach theirs
 * through pointers resolved in advance. Until then those pointers lead to a record that plants
 * nowhere, so they are never null.
 */
#include "game/core/character_registry.h"

#include <span>
#include <string>

#include "engine/core/log.h"
#include "game/core/resource_file.h"

namespace lk::game {

namespace {

constexpr std::string_view kConditionFolder = ResourcePlantCondition::kFolder;

// Position of a kind in its table, or -1 (extra kinds and numbers that are no kind).
constexpr int plant_index(PlantType type) {
    return kind_table::index_of<PlantInfoRow>(kPlantInfo, type);
}

constexpr int zombie_index(ZombieType type) {
    return kind_table::index_of<ZombieInfoRow>(kZombieInfo, type);
}

// Null has no row, so positions start one below the kind numbers: P066Banana is 62 and sits at 61.
// Kinds 1 to 65 fill positions 0 to 64, which puts P999Imitater at 65 although its number is 999.
static_assert(plant_index(PlantType::P066Banana) == 61 && plant_index(PlantType::P999Imitater) == 65);
static_assert(plant_index(PlantType::Null) == -1 && zombie_index(ZombieType::Z1002SpiderImp) == 40);

// The table wins over the extras, so an extra kind that reused a table kind's number would never
// be found. A pointer to an extra row is valid only while its guard lives.
template <class Row>
const Row* find_row(std::span<const Row> table, const std::list<Row>& extras, decltype(Row::kind) kind) {
    if (const int i = kind_table::index_of<Row>(table, kind); i >= 0)
        return &table[size_t(i)];
    for (const Row& row : extras) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

template <class Row>
std::vector<const Row*> all_rows(std::span<const Row> table, const std::list<Row>& extras) {
    std::vector<const Row*> rows;
    rows.reserve(table.size() + extras.size());
    for (const Row& row : table)
        rows.push_back(&row);
    for (const Row& row : extras)
        rows.push_back(&row);
    return rows;
}

// The lookups return references to these, so they must outlive the call; a local empty row would
// dangle.
const PlantInfoRow kEmptyPlantRow{};
const ZombieInfoRow kEmptyZombieRow{};
const ResourcePlantCondition kNowhere = ResourcePlantCondition::nowhere();

}  // namespace

// Fills both pointer arrays before any lookup can dereference them. Table rows that name no
// shipped record keep this value after loading too.
CharacterRegistry::CharacterRegistry() : Node("CharacterRegistry") {
    plant_records_.fill(&kNowhere);
    by_record_.fill(&kNowhere);
}

void CharacterRegistry::_ready() {
    load_plant_conditions();
}

// One list for each row type, created at first use, so a guard can register a kind whatever the
// order in which other statics are initialized.
template <class Row>
std::list<Row>& CharacterRegistry::extra_rows() {
    static std::list<Row> rows;
    return rows;
}

// The guard keeps the iterator of its own row. List iterators and row addresses survive other
// insertions and removals, so guards may end in any order; a vector would break both the iterators
// and the row pointers handed out.
template <class Row>
CharacterRegistry::ExtraKind<Row>::ExtraKind(Row row) {
    std::list<Row>& extras = extra_rows<Row>();
    row_ = extras.insert(extras.end(), row);
}

template <class Row>
CharacterRegistry::ExtraKind<Row>::~ExtraKind() {
    extra_rows<Row>().erase(row_);
}

// The template members are defined in this source file, so the two row types used elsewhere are
// instantiated here. A further row type needs its own line or it will not link.
template class CharacterRegistry::ExtraKind<PlantInfoRow>;
template class CharacterRegistry::ExtraKind<ZombieInfoRow>;

const PlantInfoRow* CharacterRegistry::find_plant_row(PlantType plant_type) {
    return find_row<PlantInfoRow>(kPlantInfo, extra_rows<PlantInfoRow>(), plant_type);
}

const ZombieInfoRow* CharacterRegistry::find_zombie_row(ZombieType zombie_type) {
    return find_row<ZombieInfoRow>(kZombieInfo, extra_rows<ZombieInfoRow>(), zombie_type);
}

bool CharacterRegistry::plant_has_rule(PlantType plant_type, PlantRule rule) {
    const PlantInfoRow* row = find_plant_row(plant_type);
    return row && has_rule(row->rules, rule);
}

bool CharacterRegistry::zombie_has_rule(ZombieType zombie_type, ZombieRule rule) {
    const ZombieInfoRow* row = find_zombie_row(zombie_type);
    return row && has_rule(row->rules, rule);
}

std::vector<const PlantInfoRow*> CharacterRegistry::plant_rows() {
    return all_rows<PlantInfoRow>(kPlantInfo, extra_rows<PlantInfoRow>());
}

std::vector<const ZombieInfoRow*> CharacterRegistry::zombie_rows() {
    return all_rows<ZombieInfoRow>(kZombieInfo, extra_rows<ZombieInfoRow>());
}

const PlantInfoRow& CharacterRegistry::get_plant_info(PlantType plant_type) const {
    const PlantInfoRow* row = find_plant_row(plant_type);
    // print_line is used because the text already carries its own "warning:" prefix. A number that
    // is no kind is added in brackets; Null is logged without one.
    if (!row) {
        // The game's own line, prefix and all.
        print_line(plant_type == PlantType::Null
                       ? "warning:获取空植物信息"
                       : "warning:获取空植物信息 (kind " + std::to_string(int(plant_type)) + ")");
        return kEmptyPlantRow;
    }
    return *row;
}

const ZombieInfoRow& CharacterRegistry::get_zombie_info(ZombieType zombie_type) const {
    const ZombieInfoRow* row = find_zombie_row(zombie_type);
    if (!row) {
        print_warning(zombie_type == ZombieType::Null
                          ? "获取空僵尸信息"
                          : "获取空僵尸信息 (kind " + std::to_string(int(zombie_type)) + ")");
        return kEmptyZombieRow;
    }
    return *row;
}

PlantType CharacterRegistry::get_pre_plant_purple(PlantType upgrade) {
    for (const auto& row : AllPrePlantPurple) {
        if (row.upgrade == upgrade)
            return row.base;
    }
    return PlantType::Null;
}

const ResourcePlantCondition& CharacterRegistry::get_plant_condition(PlantType plant_type) const {
    // Table kinds take this direct path and log nothing.
    if (const int i = plant_index(plant_type); i >= 0)
        return *plant_records_[size_t(i)];
    // An extra kind names its record; a Null kind warns through get_plant_info.
    const std::string_view record = get_plant_info(plant_type).plant_condition_resource;
    const auto& names = ResourcePlantCondition::shipped_records();
    const auto named = std::ranges::find(names, record);
    // A record name that is not among the shipped ones gives kNowhere. Both branches are existing
    // objects, so the result is a reference to one of them and not to a temporary.
    return named == names.end() ? kNowhere : *by_record_[size_t(named - names.begin())];
}

// Goes through the shipped records and points each table row that names one at it, so several
// plants can share a record. A record that fails to read or parse is reported and the loop goes on
// with the next. The pointers lead into records_ of this same registry.
void CharacterRegistry::load_plant_conditions() {
    const auto& names = ResourcePlantCondition::shipped_records();
    for (size_t r = 0; r < names.size(); ++r) {
        const std::string resource = std::string(kConditionFolder) + "/" + std::string(names[r]) + ".json";
        Result<std::string> text = read_resource_text(resource);
        Result<ResourcePlantCondition> record =
            text ? ResourcePlantCondition::from_json(*text, names[r], "res/" + resource)
                 : Error{text.error()};
        if (record)
            records_[r] = *record;
        else
            print_error(record.error() + "; its plants cannot be planted");
        // On failure the pointer goes to kNowhere, so a repeated load does not keep serving the
        // record read earlier.
        by_record_[r] = record ? &records_[r] : &kNowhere;
        for (size_t p = 0; p < PlantInfo.size(); ++p) {
            if (PlantInfo[p].plant_condition_resource == names[r])
                plant_records_[p] = by_record_[r];
        }
    }
}

std::optional<PlantType> CharacterRegistry::plant_type_from_number(int64_t number, std::string_view file) {
    // Null has no row and the lookup below would refuse it, yet 0 is a valid entry meaning no
    // plant.
    if (number == 0)
        return PlantType::Null;
    // The range is tested before the cast, since narrowing could turn a bad number into a real
    // kind: 4294967297 would become 1, the single pea shooter.
    if (number >= INT32_MIN && number <= INT32_MAX) {
        const auto type = static_cast<PlantType>(number);
        if (find_plant_row(type))
            return type;
    }
    print_warning(std::string(file) + ": " + std::to_string(number) +
                  " is no plant kind; the entry is refused");
    return std::nullopt;
}

std::optional<ZombieType> CharacterRegistry::zombie_type_from_number(int64_t number, std::string_view file) {
    if (number == 0)
        return ZombieType::Null;
    // The same range rule as for plants; extra zombie kinds are accepted here while their guard
    // lives.
    if (number >= INT32_MIN && number <= INT32_MAX) {
        const auto type = static_cast<ZombieType>(number);
        if (find_zombie_row(type))
            return type;
    }
    print_warning(std::string(file) + ": " + std::to_string(number) +
                  " is no zombie kind; the entry is refused");
    return std::nullopt;
}

}  // namespace lk::game
