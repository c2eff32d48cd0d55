#pragma once
// GardenSaveData: the layout of the profile's "garden_data" and of its plant records, shared by the
// garden screen that writes them, the progress reader that checks them and the start menu's flag.
//
//   "num_bg_page_<kind>"            pages owned of the kind (1 .. kMaxPages; more are kept as kMaxPages)
//   "第<kind>类背景"                 the kind's saved pages
//     "第<page>页"                   one page (page < kMaxPages)
//       "第<cell>个植物格子"          a plant record, or {} for an empty cell (cell < kMaxCells)
//   "WheelBarrow"                   the record carried in the wheelbarrow, or {}
//
// A plant record has the eight keys of kRecordKeys; a missing key takes its default. Numbers come back
// from the file as reals (1000.0): readers take them as whole numbers. read() keeps every entry it can:
// a record, page or kind that is damaged (a plant kind that is no kind, a stage out of range, a need
// time that is no date, an entry of the wrong type, a key the garden does not know) is left out and
// named in the problems, so the caller keeps a copy of the file before the next save drops it.
// Pure data: no services, no files.
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/variant.h"
#include "engine/platform/local_time.h"

namespace lk::game {

enum class E_GardenBgType { GreenHouse = 0, MushroomGraden = 1, Aquarium = 2 };
enum class E_GrowthStage { Sprout = 0, Small = 1, Medium = 2, Large = 3, Perfect = 4 };
enum class E_NeedItem { Null = 0, WateringCan = 1, Fertilizer = 2, BugSpray = 3, Phonograph = 4 };

class GardenSaveData {
  public:
    static constexpr int kKinds = 3;
    static constexpr int64_t kMaxPages = 10000;
    static constexpr int64_t kMaxCells = 64;
    static constexpr int64_t kMaxWaterTime = 100;
    static constexpr int kGrassFlag = 2;  // a land plant's planting flag
    static constexpr int kAllConditionBits = 63;
    static constexpr std::string_view kWheelBarrow = "WheelBarrow";
    static constexpr std::array<std::string_view, 8> kRecordKeys = {
        "curr_plant_type", "direction_x",    "curr_growth_stage", "curr_need_item",
        "curr_water_time", "max_water_time", "next_update_time",  "curr_plant_condition"};

    static std::string count_key(E_GardenBgType kind);
    static std::string kind_key(E_GardenBgType kind);
    static std::string page_key(int64_t page);
    static std::string cell_key(int64_t cell);
    // The kind's name as the plant's garden set-up reads it ("GreenHouse", "MushroomGraden", "Aquarium").
    static std::string_view kind_name(E_GardenBgType kind);

    // The pages owned of the kind (1 when the entry is missing).
    static int64_t page_count(const VariantMap& garden, E_GardenBgType kind);
    // The saved page, or null when never saved.
    static const VariantMap* page(const VariantMap& garden, E_GardenBgType kind, int64_t page);

    // Why the record cannot be used, or none for a good one ({} is good: an empty cell).
    static std::optional<std::string> record_problem(const nlohmann::json& record);
    // The garden entry of a progress file, cleaned; each problem is "<key path>: <what>".
    static VariantMap read(const nlohmann::json& garden, std::vector<std::string>& problems);
};

// The garden's clock: local date and time as "YYYY-MM-DD HH:MM:SS", and as a count of seconds (the
// text read as if it were universal time, so differences are plain subtractions).
class GardenTime {
  public:
    static int64_t now();
    static int64_t seconds_of(const LocalDateTime& t);
    static std::string format(int64_t seconds);
    // None for text of another form or a field out of range.
    static std::optional<int64_t> parse(std::string_view text);
};

}  // namespace lk::game
