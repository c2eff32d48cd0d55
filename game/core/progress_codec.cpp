/*
 * Converts progress between GlobalGameState and one JSON object. Encoding is a straight copy of
 * the fields; decoding is tolerant and goes key by key through small readers that return a value
 * or a fallback. One Problems collector passes through them, logs a defect as it is met and hands
 * the list to the caller at the end, so a defect in one entry does not keep the others from being
 * read. The state is changed as the reading goes on, not in one swap at the end.
 */
#include "game/core/progress_codec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/json_io.h"
#include "game/core/character_registry.h"
#include "game/core/global_game_state.h"
#include "game/core/save_service.h"
#include "game/resources/save_game/garden_save_data.h"

namespace lk::game {

namespace {

using nlohmann::json;

// These must be the keys encode writes: one added there but not here would be reported as unknown
// by decode on the next load.
constexpr std::array<std::string_view, 7> kKeys = {
    "version",        "coin_value", "garden_data", "curr_num_new_garden_plant", "curr_all_level_state_data",
    "selected_cards", "curr_plant"};

// Gathers the defects of one reading; each is logged at once and kept for the caller under the
// same text.
class Problems {
  public:
    explicit Problems(std::string_view source) : source_(source) {}

    void add(std::string_view key, std::string_view what) {
        list_.push_back(source_ + ": " + std::string(key) + ": " + std::string(what));
        print_error(list_.back());
    }
    const std::string& source() const { return source_; }
    std::vector<std::string> take() { return std::move(list_); }

  private:
    std::string source_;
    std::vector<std::string> list_;
};

// An integer, or a real cut toward zero; none for anything else or a number out of range.
std::optional<int64_t> whole_number(const json& value) {
    // The library counts unsigned numbers as integers too. They are sent on to the check below,
    // since a value above INT64_MAX would otherwise wrap to a negative one.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return value.get<int64_t>();
    if (value.is_number_unsigned()) {
        const auto u = value.get<uint64_t>();
        return u <= uint64_t(INT64_MAX) ? std::optional<int64_t>(int64_t(u)) : std::nullopt;
    }
    if (!value.is_number_float())
        return std::nullopt;
    // Cut first, then compared, so -0.5 becomes 0. The range test is written as a negated "inside"
    // because NaN fails both comparisons and is refused that way.
    const double cut = std::trunc(value.get<double>());
    // 2^63 itself does not fit, hence the strict bound.
    if (!(cut >= -9223372036854775808.0 && cut < 9223372036854775808.0))
        return std::nullopt;
    return int64_t(cut);
}

// A missing key quietly gives the fallback, while one that is present but unusable gives it with a
// problem.
int64_t read_count(const json& object, std::string_view key, int64_t fallback, Problems& problems) {
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    if (std::optional<int64_t> number = whole_number(*found)) {
        // A lost fraction is only a warning, not a problem: 12.7 warns and gives 12, 12.0 gives 12
        // silently.
        if (found->is_number_float() && double(*number) != found->get<double>())
            print_warning(problems.source() + ": " + std::string(key) + ": " + found->dump() +
                          " is read as " + std::to_string(*number));
        return *number;
    }
    problems.add(key,
                 found->is_number()
                     ? "the number " + found->dump() + " is out of range; the default is used"
                     : std::string("expected a number, got ") + found->type_name() + "; the default is used");
    return fallback;
}

// The entry under key when it has the type wanted; none when missing, and none with a problem when of
// another type.
const json* entry(const json& object, std::string_view key, json::value_t type, Problems& problems) {
    const auto found = object.find(key);
    if (found == object.end())
        return nullptr;
    // The caller gets a pointer into the parsed object, valid only as long as that object lives.
    if (found->type() == type)
        return &*found;
    problems.add(key, std::string("expected ") + (type == json::value_t::object ? "an object" : "an array") +
                          ", got " + found->type_name() + "; the default is used");
    return nullptr;
}

VariantList read_selected_cards(const json& object, Problems& problems) {
    VariantList cards;
    const json* list = entry(object, "selected_cards", json::value_t::array, problems);
    if (!list)
        return cards;
    for (const json& card : *list) {
        if (card.is_object())
            cards.push_back(json_to_variant(card));
        else
            problems.add("selected_cards", "a card that is no object is left out");
    }
    return cards;
}

}  // namespace

json ProgressCodec::encode(const GlobalGameState& state) {
    json kinds = json::array();
    // Kinds go out as plain numbers, which decode turns back through CharacterRegistry, so
    // renumbering PlantType would change what a stored file means.
    for (PlantType kind : state.curr_plant)
        kinds.push_back(int(kind));
    return json{
        {"version", SaveService::SaveGameVersion},
        {"coin_value", state.coin_value()},
        {"garden_data", variant_to_json(state.garden_data)},
        {"curr_num_new_garden_plant", state.curr_num_new_garden_plant},
        {"curr_all_level_state_data", variant_to_json(state.curr_all_level_state_data)},
        {"selected_cards", variant_to_json(state.selected_cards)},
        {"curr_plant", std::move(kinds)},
    };
}

std::vector<std::string> ProgressCodec::decode(const json& object, std::string_view source,
                                               GlobalGameState& state) {
    Problems problems(source);
    for (const auto& item : object.items()) {
        if (std::find(kKeys.begin(), kKeys.end(), item.key()) == kKeys.end())
            problems.add(item.key(), "an entry the game does not know would not be saved again");
    }
    state.set_coin_value(read_count(object, "coin_value", GlobalGameState::DEFAULT_COIN_VALUE, problems));
    state.curr_num_new_garden_plant = read_count(
        object, "curr_num_new_garden_plant", GlobalGameState::DEFAULT_CURR_NUM_NEW_GARDEN_PLANT, problems);

    const json* garden = entry(object, "garden_data", json::value_t::object, problems);
    if (garden) {
        std::vector<std::string> damaged;
        // The garden reader fills its own list; its findings are passed on one by one to get the
        // source and key in front.
        state.garden_data = GardenSaveData::read(*garden, damaged);
        for (const std::string& problem : damaged)
            problems.add("garden_data", problem);
    } else {
        state.garden_data = GlobalGameState::DEFAULT_GARDEN_DATA();
    }

    // Cleared before the lookup, so a missing or mistyped entry leaves no records of the earlier
    // progress behind.
    state.curr_all_level_state_data.clear();
    if (const json* levels = entry(object, "curr_all_level_state_data", json::value_t::object, problems)) {
        for (const auto& [name, record] : levels->items()) {
            if (record.is_object())
                state.curr_all_level_state_data.emplace(name, json_to_variant(record));
            else
                problems.add("curr_all_level_state_data", name + ": a record that is no object is left out");
        }
    }
    state.selected_cards = read_selected_cards(object, problems);

    if (const json* kinds = entry(object, "curr_plant", json::value_t::array, problems)) {
        std::vector<PlantType> plants;
        for (const json& kind : *kinds) {
            const std::optional<int64_t> number = whole_number(kind);
            // A value with no whole number skips the registry. The Null kind is refused as well,
            // so curr_plant gets no Null entry from a file.
            const auto type =
                number ? CharacterRegistry::plant_type_from_number(*number, problems.source()) : std::nullopt;
            if (type && *type != PlantType::Null)
                plants.push_back(*type);
            else
                problems.add("curr_plant", kind.dump() + " is no plant kind; it is left out");
        }
        // Replaced in one step and only when the entry is an array; an empty array therefore
        // empties the list.
        state.curr_plant = std::move(plants);
    }
    return problems.take();
}

std::vector<std::string> ProgressCodec::decode_selected_cards(const json& object, std::string_view source,
                                                              GlobalGameState& state) {
    Problems problems(source);
    // With no usable entry the hand becomes empty rather than keeping its earlier cards.
    state.selected_cards = read_selected_cards(object, problems);
    return problems.take();
}

}  // namespace lk::game
