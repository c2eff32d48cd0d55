#include "harness/scenario_reader.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "engine/io/file_ops.h"
#include "game/core/character_registry.h"
#include "game/resources/level_date_resource/level_data_codec.h"

namespace lk::harness {

namespace {

using nlohmann::json;
using Kind = ScenarioAction::Kind;

constexpr int kMaxSun = 1'000'000;

// A broken rule, carried out of the checks to the one place that words the refusal.
struct Refusal {
    std::string where;
    std::string reason;
};

struct ActionForm {
    Kind kind;
    std::set<std::string, std::less<>> keys;  // besides "do" and "step"
};

const std::map<std::string, ActionForm, std::less<>>& action_forms() {
    static const std::map<std::string, ActionForm, std::less<>> forms = {
        {"plant", {Kind::Plant, {"kind", "cell", "pay"}}},
        {"dig", {Kind::Dig, {"cell"}}},
        {"zombie", {Kind::Zombie, {"kind", "lane", "x"}}},
        {"click", {Kind::Click, {"at", "button"}}},
        {"move", {Kind::Move, {"at"}}},
        {"key", {Kind::Key, {"key"}}},
        {"time_scale", {Kind::TimeScale, {"scale"}}},
        {"pause", {Kind::Pause, {}}},
        {"resume", {Kind::Resume, {}}},
        {"add_sun", {Kind::AddSun, {"sun"}}},
        {"dump", {Kind::Dump, {}}},
    };
    return forms;
}

std::optional<int64_t> whole(const json& value) {
    if (value.is_number_integer())
        return value.get<int64_t>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 9.0e15)
            return int64_t(d);
    }
    return std::nullopt;
}

int64_t whole_in(const json& object, const std::string& key, int64_t low, int64_t high, std::string where) {
    const json& value = object.at(key);
    std::optional<int64_t> n = whole(value);
    if (!n || *n < low || *n > high)
        throw Refusal{std::move(where), key + " must be a whole number from " + std::to_string(low) + " to " +
                                            std::to_string(high) + ", not " + value.dump()};
    return *n;
}

double real_in(const json& object, const std::string& key, double low, double high, std::string where) {
    const json& value = object.at(key);
    if (!value.is_number() || !(value.get<double>() >= low && value.get<double>() <= high))
        throw Refusal{std::move(where), key + " must be a number from " + json(low).dump() + " to " +
                                            json(high).dump() + ", not " + value.dump()};
    return value.get<double>();
}

const json& required(const json& object, const std::string& key, const std::string& where) {
    auto found = object.find(key);
    if (found == object.end())
        throw Refusal{where, "\"" + key + "\" is missing"};
    return *found;
}

Ref<game::ResourceLevelData> read_level(const json& level, const std::filesystem::path& file) {
    Result<Ref<game::ResourceLevelData>> record = Error{""};
    if (level.is_object()) {
        // The record's own errors name the file and the level key: "<file>: level: <key>: <rule>".
        Result<game::LevelDataFields> fields =
            game::LevelDataCodec::from_json(level.dump(), file.string() + ": level");
        if (!fields)
            throw Refusal{"", fields.error()};
        return Ref<game::ResourceLevelData>::make(std::move(*fields));
    }
    if (!level.is_string())
        throw Refusal{"level", "must be a level file's path or a level record"};
    const std::string name = level.get<std::string>();
    if (name.ends_with(".json")) {
        const std::filesystem::path path(name);
        record = game::LevelDataCodec::load_file(path.is_absolute() ? path : file.parent_path() / path);
    } else {
        record = game::LevelDataCodec::load_resource(name);
    }
    if (!record)
        throw Refusal{"level", record.error()};
    return *record;
}

class ActionReader {
  public:
    ActionReader(const Scenario& scenario, bool pay_sun) : scenario_(scenario), pay_sun_(pay_sun) {
        lawn_ = game::LevelDataCodec::lawn_row_col(scenario.level->game_sences);
    }

    ScenarioAction read(const json& entry, int index) {
        where_ = "action " + std::to_string(index);
        if (!entry.is_object())
            fail("must be an object");
        const json& what = required(entry, "do", where_);
        if (!what.is_string())
            fail("\"do\" must be the action's name");
        auto form = action_forms().find(what.get<std::string>());
        if (form == action_forms().end())
            fail("unknown action " + what.dump());
        for (const auto& [key, value] : entry.items()) {
            if (key != "do" && key != "step" && !form->second.keys.contains(key))
                fail("unknown key \"" + key + "\" for " + what.dump());
        }
        ScenarioAction action;
        action.kind = form->second.kind;
        action.index = index;
        required(entry, "step", where_);
        action.step = whole_in(entry, "step", 0, scenario_.end_step, where_);
        read_arguments(entry, action);
        return action;
    }

  private:
    [[noreturn]] void fail(std::string reason) const { throw Refusal{where_, std::move(reason)}; }

    void read_arguments(const json& entry, ScenarioAction& action) {
        switch (action.kind) {
            case Kind::Plant:
                action.plant = plant_kind(required(entry, "kind", where_));
                read_cell(entry, action);
                action.pay = pay_sun_;
                if (auto pay = entry.find("pay"); pay != entry.end()) {
                    if (!pay->is_boolean())
                        fail("pay must be true or false");
                    action.pay = pay->get<bool>();
                }
                break;
            case Kind::Dig:
                read_cell(entry, action);
                break;
            case Kind::Zombie:
                action.zombie = zombie_kind(required(entry, "kind", where_));
                required(entry, "lane", where_);
                action.row = int(whole_in(entry, "lane", 0, lawn_[0] - 1, where_));
                required(entry, "x", where_);
                action.x = real_in(entry, "x", -1000.0, 2000.0, where_);
                break;
            case Kind::Click:
                action.at = point(required(entry, "at", where_));
                if (auto button = entry.find("button"); button != entry.end()) {
                    if (*button != "left" && *button != "right")
                        fail("button must be \"left\" or \"right\", not " + button->dump());
                    action.button = *button == "left" ? ScenarioAction::Button::Left : ScenarioAction::Button::Right;
                }
                break;
            case Kind::Move:
                action.at = point(required(entry, "at", where_));
                break;
            case Kind::Key: {
                const json& key = required(entry, "key", where_);
                const SDL_Keycode code = key.is_string() ? SDL_GetKeyFromName(key.get<std::string>().c_str())
                                                         : SDLK_UNKNOWN;
                if (code == SDLK_UNKNOWN)
                    fail("unknown key " + key.dump());
                action.key = code;
                break;
            }
            case Kind::TimeScale:
                required(entry, "scale", where_);
                action.scale = real_in(entry, "scale", 0.0, Scenario::kMaxTimeScale, where_);
                if (action.scale == 0.0)
                    fail("scale must be above 0: a battle at 0 never reaches its next step");
                break;
            case Kind::AddSun:
                required(entry, "sun", where_);
                action.sun = int(whole_in(entry, "sun", -kMaxSun, kMaxSun, where_));
                break;
            case Kind::Pause:
            case Kind::Resume:
            case Kind::Dump:
                break;
        }
    }

    game::PlantType plant_kind(const json& value) const {
        const std::optional<int64_t> n = whole(value);
        const auto kind = game::PlantType(n.value_or(0));
        if (!n || !game::CharacterRegistry::find_plant_row(kind))
            fail(value.dump() + " is no plant kind");
        return kind;
    }

    game::ZombieType zombie_kind(const json& value) const {
        const std::optional<int64_t> n = whole(value);
        const auto kind = game::ZombieType(n.value_or(0));
        if (!n || !game::CharacterRegistry::find_zombie_row(kind))
            fail(value.dump() + " is no zombie kind");
        return kind;
    }

    void read_cell(const json& entry, ScenarioAction& action) const {
        const json& cell = required(entry, "cell", where_);
        const std::optional<int64_t> row = cell.is_array() && cell.size() == 2 ? whole(cell[0]) : std::nullopt;
        const std::optional<int64_t> column = cell.is_array() && cell.size() == 2 ? whole(cell[1]) : std::nullopt;
        if (!row || !column)
            fail("cell must be [row, column], not " + cell.dump());
        if (*row < 0 || *row >= lawn_[0] || *column < 0 || *column >= lawn_[1])
            fail("cell " + cell.dump() + " is off the " + std::to_string(lawn_[0]) + " x " +
                 std::to_string(lawn_[1]) + " lawn");
        action.row = int(*row);
        action.column = int(*column);
    }

    Vector2 point(const json& at) const {
        if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number())
            fail("at must be a screen point [x, y], not " + at.dump());
        return {at[0].get<double>(), at[1].get<double>()};
    }

    const Scenario& scenario_;
    bool pay_sun_;
    std::array<int, 2> lawn_{};
    std::string where_;
};

Scenario read(const json& root, const std::filesystem::path& file) {
    if (!root.is_object())
        throw Refusal{"scenario", "must be an object"};
    static const std::set<std::string, std::less<>> kKeys = {"level", "seed", "end_step", "pay_sun", "actions"};
    for (const auto& [key, value] : root.items()) {
        if (!kKeys.contains(key))
            throw Refusal{key, "unknown key"};
    }
    Scenario scenario;
    scenario.file = file.string();
    scenario.level = read_level(required(root, "level", "level"), file);
    required(root, "seed", "seed");
    scenario.seed = uint64_t(whole_in(root, "seed", 0, INT64_MAX, "seed"));
    required(root, "end_step", "end_step");
    scenario.end_step = whole_in(root, "end_step", 1, Scenario::kMaxEndStep, "end_step");
    bool pay_sun = true;
    if (auto pay = root.find("pay_sun"); pay != root.end()) {
        if (!pay->is_boolean())
            throw Refusal{"pay_sun", "must be true or false"};
        pay_sun = pay->get<bool>();
    }
    const json& actions = required(root, "actions", "actions");
    if (!actions.is_array())
        throw Refusal{"actions", "must be a list of actions"};
    ActionReader reader(scenario, pay_sun);
    for (size_t i = 0; i < actions.size(); ++i)
        scenario.actions.push_back(reader.read(actions[i], int(i)));
    std::ranges::stable_sort(scenario.actions, {}, &ScenarioAction::step);
    return scenario;
}

}  // namespace

Result<Scenario> ScenarioReader::read_file(const std::filesystem::path& file) {
    Result<std::string> text = lk::read_file(file);
    if (!text)
        return Error{text.error()};
    return from_json(*text, file);
}

Result<Scenario> ScenarioReader::from_json(std::string_view text, const std::filesystem::path& file) {
    try {
        return read(json::parse(text), file);
    } catch (const json::parse_error& error) {
        return Error{file.string() + ": malformed JSON: " + error.what()};
    } catch (const Refusal& refusal) {
        if (refusal.where.empty())
            return Error{refusal.reason};
        return Error{file.string() + ": " + refusal.where + ": " + refusal.reason};
    }
}

}  // namespace lk::harness
