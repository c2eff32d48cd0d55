/*
 * Cleans a garden read from JSON, finds pages in a cleaned one, and converts between dates and
 * second counts. read sorts the top-level entries by key and passes kinds and the wheelbarrow to
 * Reader, which goes down through pages and cells to single records. record_problem judges each
 * record, using GardenTime::parse for its time. A bad entry is dropped at its own level and
 * described in the shared problem list, while its neighbours are kept. The keys built here must
 * match the patterns that read and Reader accept, or saved entries would be dropped on loading.
 */
#include "game/resources/save_game/garden_save_data.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/io/json_io.h"
#include "game/core/character_registry.h"

namespace lk::game {

namespace {

using nlohmann::json;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month lengths in one regular pattern from March on.
    y -= m <= 2;
    // Rounds down for negative years too, so yoe stays within 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of the year counted from 1 March: March gives month index 0 and starts at day 0, April
    // gives 1 and starts at (153 + 2) / 5 = 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days. For 1970-01-01 the year becomes 1969, era 4, yoe 369,
    // doy 306 and doe 135080; 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

// A whole number (an integer, or a real without a fraction) within [low, high].
std::optional<int64_t> whole_in(const json& value, int64_t low, int64_t high) {
    // Integers and reals share one path, so a saved 3 and 3.0 are judged alike; 3.5 fails the
    // truncation test.
    double number = 0.0;
    if (value.is_number_integer())
        number = double(value.get<int64_t>());
    else if (value.is_number_float())
        number = value.get<double>();
    else
        return std::nullopt;
    if (!std::isfinite(number) || std::trunc(number) != number || number < double(low) ||
        number > double(high))
        return std::nullopt;
    return int64_t(number);
}

// The number N of a key "<prefix>N<suffix>" (decimal, no leading zeros), below `limit`.
std::optional<int64_t> key_number(std::string_view key, std::string_view prefix, std::string_view suffix,
                                  int64_t limit) {
    // The key must be longer than both ends together, which leaves at least one character for the
    // number and keeps prefix and suffix from overlapping.
    if (key.size() <= prefix.size() + suffix.size() || !key.starts_with(prefix) || !key.ends_with(suffix))
        return std::nullopt;
    const std::string_view digits = key.substr(prefix.size(), key.size() - prefix.size() - suffix.size());
    // Without this, "第01页" would be accepted beside "第1页" as a second key for the same page.
    if (digits.size() > 1 && digits.front() == '0')
        return std::nullopt;
    int64_t n = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The end test refuses trailing characters such as "3x", and ec reports text without digits or
    // a number too large. The limit itself is excluded: with limit 3, only 0 to 2 pass.
    if (ec != std::errc() || end != digits.data() + digits.size() || n < 0 || n >= limit)
        return std::nullopt;
    return n;
}

// Copies the good parts of the garden, one method per level, and extends the path in `where` on
// the way down, as in "garden_data/第0类背景/第2页/第5个植物格子". It refers to the caller's problem list,
// which must outlive it.
class Reader {
  public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void add(const std::string& where, const std::string& what) { problems_.push_back(where + ": " + what); }

    // A cell or wheelbarrow record: kept when good, else left out with a problem.
    std::optional<Variant> record(const json& value, const std::string& where) {
        // record_problem would refuse a non-object as well; testing here first lets the message
        // name the type that was found.
        if (!value.is_object()) {
            add(where, std::string("expected an object, got ") + value.type_name() + "; it is left out");
            return std::nullopt;
        }
        if (std::optional<std::string> problem = GardenSaveData::record_problem(value)) {
            add(where, *problem + "; the plant is left out");
            return std::nullopt;
        }
        // An empty object reaches this point too and is kept as an empty cell.
        return json_to_variant(value);
    }

    VariantMap page(const json& cells, const std::string& where) {
        VariantMap kept;
        for (const auto& [key, value] : cells.items()) {
            // The key is tested before the value, so a damaged record under an unknown key is
            // reported once, for its key.
            if (!key_number(key, "第", "个植物格子", GardenSaveData::kMaxCells)) {
                add(where + "/" + key, "no cell of a page; it is left out");
                continue;
            }
            if (std::optional<Variant> good = record(value, where + "/" + key))
                kept.emplace(key, std::move(*good));
        }
        return kept;
    }

    VariantMap kind(const json& pages, const std::string& where) {
        VariantMap kept;
        for (const auto& [key, value] : pages.items()) {
            if (!key_number(key, "第", "页", GardenSaveData::kMaxPages)) {
                add(where + "/" + key, "no page of the garden; it is left out");
                continue;
            }
            if (!value.is_object()) {
                add(where + "/" + key,
                    std::string("expected an object, got ") + value.type_name() + "; the page is left out");
                continue;
            }
            // A page stays even when all its cells were dropped; it is then an empty map.
            kept.emplace(key, page(value, where + "/" + key));
        }
        return kept;
    }

  private:
    std::vector<std::string>& problems_;
};

}  // namespace

// The number in the key is the enumerator's value, so Aquarium gives "num_bg_page_2". Renumbering
// the enumeration would attach saved entries to other kinds.
std::string GardenSaveData::count_key(E_GardenBgType kind) {
    return "num_bg_page_" + std::to_string(int(kind));
}
std::string GardenSaveData::kind_key(E_GardenBgType kind) {
    return "第" + std::to_string(int(kind)) + "类背景";
}
std::string GardenSaveData::page_key(int64_t page) {
    return "第" + std::to_string(page) + "页";
}
std::string GardenSaveData::cell_key(int64_t cell) {
    return "第" + std::to_string(cell) + "个植物格子";
}

std::string_view GardenSaveData::kind_name(E_GardenBgType kind) {
    switch (kind) {
        case E_GardenBgType::MushroomGraden:
            return "MushroomGraden";
        case E_GardenBgType::Aquarium:
            return "Aquarium";
        case E_GardenBgType::GreenHouse:
            break;
    }
    // GreenHouse leaves the switch to arrive here, and a value outside the enumeration ends with
    // the same name.
    return "GreenHouse";
}

int64_t GardenSaveData::page_count(const VariantMap& garden, E_GardenBgType kind) {
    const auto found = garden.find(count_key(kind));
    // The clamp holds for maps that did not come through read: a stored 0 counts as 1 page, and
    // 20000 as kMaxPages.
    return found == garden.end() ? 1 : std::clamp<int64_t>(found->second.to_int(1), 1, kMaxPages);
}

const VariantMap* GardenSaveData::page(const VariantMap& garden, E_GardenBgType kind, int64_t page) {
    const auto pages = garden.find(kind_key(kind));
    // A missing kind and an entry that yields no map both end as null, so callers need a single
    // test.
    const VariantMap* kind_map = pages == garden.end() ? nullptr : pages->second.get_map();
    if (!kind_map)
        return nullptr;
    const auto cells = kind_map->find(page_key(page));
    return cells == kind_map->end() ? nullptr : cells->second.get_map();
}

std::optional<std::string> GardenSaveData::record_problem(const json& record) {
    if (!record.is_object())
        return "a plant record must be an object";
    // Must come before the search for curr_plant_type, which an empty cell does not have.
    if (record.empty())
        return std::nullopt;
    // An unknown key spoils the whole record, so a misspelt key is reported instead of quietly
    // leaving its field at the default.
    for (const auto& [key, value] : record.items()) {
        if (std::find(kRecordKeys.begin(), kRecordKeys.end(), key) == kRecordKeys.end())
            return "\"" + key + "\" is no key of a plant record";
    }
    // The one key that a non-empty record must have; the checks below skip keys that are absent.
    const auto type = record.find("curr_plant_type");
    if (type == record.end())
        return "curr_plant_type is missing";
    // Starting at 1 refuses the Null kind's 0, and the upper bound keeps the number within 32 bits
    // before it is cast to PlantType.
    const std::optional<int64_t> kind = whole_in(*type, 1, INT32_MAX);
    if (!kind || !CharacterRegistry::find_plant_row(PlantType(*kind)))
        return "curr_plant_type " + type->dump() + " is no plant kind";
    struct Range {
        std::string_view key;
        int64_t low, high;
    };
    // Both bounds are inclusive. A curr_growth_stage of 5 lies above Perfect, which is 4, and is
    // refused as "curr_growth_stage 5 is not a whole number from 0 to 4". The condition is a set
    // of six bits, so any combination from 0 to 63 passes.
    constexpr Range kRanges[] = {{"curr_growth_stage", 0, int64_t(E_GrowthStage::Perfect)},
                                 {"curr_need_item", 0, int64_t(E_NeedItem::Phonograph)},
                                 {"curr_water_time", 0, kMaxWaterTime},
                                 {"max_water_time", 0, kMaxWaterTime},
                                 {"curr_plant_condition", 0, kAllConditionBits}};
    for (const Range& range : kRanges) {
        const auto found = record.find(range.key);
        if (found != record.end() && !whole_in(*found, range.low, range.high))
            return std::string(range.key) + " " + found->dump() + " is not a whole number from " +
                   std::to_string(range.low) + " to " + std::to_string(range.high);
    }
    if (const auto facing = record.find("direction_x"); facing != record.end()) {
        // The sign is removed first, so one comparison covers both directions, with a small
        // tolerance because the value may be a real.
        if (!facing->is_number() || std::abs(std::abs(facing->get<double>()) - 1.0) > 1e-9)
            return "direction_x " + facing->dump() + " is neither 1 nor -1";
    }
    if (const auto next = record.find("next_update_time"); next != record.end()) {
        // The string test has to come first, since get_ref throws on another type. An empty text
        // is accepted; any other must parse as a date and time.
        if (!next->is_string() || (!next->get_ref<const std::string&>().empty() &&
                                   !GardenTime::parse(next->get_ref<const std::string&>())))
            return "next_update_time " + next->dump() + " is no date and time";
    }
    return std::nullopt;
}

VariantMap GardenSaveData::read(const json& garden, std::vector<std::string>& problems) {
    Reader reader(problems);
    VariantMap kept;
    // Each kind starts with one page, so the result has a count for it even when the file's entry
    // is missing or refused.
    for (int k = 0; k < kKinds; ++k) {
        const auto kind = E_GardenBgType(k);
        kept[count_key(kind)] = Variant(int64_t(1));
    }
    for (const auto& [key, value] : garden.items()) {
        const std::string where = "garden_data/" + key;
        if (key == kWheelBarrow) {
            // A bad wheelbarrow record leaves no entry at all, unlike the page counts, which fall
            // back to 1.
            if (std::optional<Variant> record = reader.record(value, where))
                kept[key] = std::move(*record);
            continue;
        }
        if (const auto kind = key_number(key, "num_bg_page_", "", kKinds)) {
            if (const std::optional<int64_t> count = whole_in(value, 1, kMaxPages)) {
                kept[key] = Variant(*count);
            } else if (whole_in(value, kMaxPages, INT64_MAX)) {
                // Reached only by counts above kMaxPages, as kMaxPages itself passed the first
                // test: 20000 is stored as 10000 and reported.
                kept[key] = Variant(kMaxPages);
                reader.add(where, value.dump() + " pages are more than the garden keeps; " +
                                      std::to_string(kMaxPages) + " are used");
            } else {
                // Nothing is stored here because the 1 set before the loop still stands.
                reader.add(where, value.dump() + " is no page count from 1 to " + std::to_string(kMaxPages) +
                                      "; 1 is used");
            }
            continue;
        }
        if (key_number(key, "第", "类背景", kKinds)) {
            // When the value is no object the kind gets no entry, and page() then answers null as
            // for a garden never saved. Its page count is a separate entry and is not touched.
            if (value.is_object())
                kept[key] = Variant(reader.kind(value, where));
            else
                reader.add(where, std::string("expected an object, got ") + value.type_name() +
                                      "; its pages are left out");
            continue;
        }
        reader.add(where, "an entry the garden does not know; it is left out");
    }
    return kept;
}

// Built from local time, so the count also shifts when the local clock is changed, not only as
// time passes.
int64_t GardenTime::now() {
    return seconds_of(local_date_time());
}

int64_t GardenTime::seconds_of(const LocalDateTime& t) {
    return days_from_civil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::string GardenTime::format(int64_t seconds) {
    // Rounds down for times before 1970 so that rest stays within 0 to 86399: -1 gives day -1 and
    // rest 86399, which is 1969-12-31 23:59:59.
    const int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    const int64_t rest = seconds - days * 86400;
    // Civil date from days (inverse of days_from_civil).
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. For day 0, doe is 135080 and (135080 - 92 +
    // 3 - 0) / 365 gives 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month index from March, the reverse of the formula in days_from_civil: doy 306 gives 10,
    // which becomes day 1 of month 1 below.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February were counted with the previous year, so they get it back here: 369 +
    // 1600 + 1 = 1970.
    const int64_t y = yoe + era * 400 + (m <= 2);
    char text[96];
    // The zero padding gives exactly 19 characters for years 0 to 9999, the length parse insists
    // on.
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", (long long)y, (long long)m,
                  (long long)d, (long long)(rest / 3600), (long long)(rest / 60 % 60),
                  (long long)(rest % 60));
    return text;
}

std::optional<int64_t> GardenTime::parse(std::string_view text) {
    // The length is tested first, which makes the fixed positions that follow valid to read.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    auto field = [&](size_t at, size_t length, int& out) {
        const char* end = text.data() + at + length;
        auto [ptr, ec] = std::from_chars(text.data() + at, end, out);
        // The number must fill its whole field, so "7 " is refused where "07" passes.
        return ec == std::errc() && ptr == end;
    };
    LocalDateTime t;
    // Second 60 is let through for leap seconds and counts as the start of the next minute:
    // 23:59:60 equals 00:00:00 of the following day.
    if (!field(0, 4, t.year) || !field(5, 2, t.month) || !field(8, 2, t.day) || !field(11, 2, t.hour) ||
        !field(14, 2, t.minute) || !field(17, 2, t.second) || t.month < 1 || t.month > 12 || t.day < 1 ||
        t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 60)
        return std::nullopt;
    return seconds_of(t);
}

}  // namespace lk::game
