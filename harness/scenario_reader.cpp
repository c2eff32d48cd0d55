/*
 * Turns a scenario's JSON into a checked Scenario, or an Error if a rule is broken. Both public
 * calls parse the text and meet in read(), which takes the level, seed, end step and pay_sun
 * first, then builds an ActionReader from them to check each action. That order matters: an
 * action's step is bounded by end_step, and its cell or lane by the lawn of the level.
 * RecordReader notes failures as keys are read, so its state must be tested before a value is
 * relied on.
 */
#include "harness/scenario_reader.h"

#include <SDL_keyboard.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/io/json_io.h"
#include "game/resources/level_date_resource/level_data_codec.h"
#include "game/resources/record_reader.h"
#include "game/ui/main_game_menu_option_dialog.h"
#include "harness/player_input.h"

namespace lk::harness {

namespace {

using nlohmann::json;
using game::RecordReader;
using Kind = ScenarioAction::Kind;

constexpr int kMaxSun = 1'000'000;
// The sun and x limits are spelled out again in the error texts of read_arguments, so a change
// here needs the same change there.
constexpr double kMostX = 2000.0;
constexpr std::string_view kTimeScaleRule = "from 0.5 to 3 in steps of 0.5, as the in-game menu offers";

const std::map<std::string, Kind, std::less<>>& action_kinds() {
    static const std::map<std::string, Kind, std::less<>> kinds = {
        {"plant", Kind::Plant},   {"dig", Kind::Dig},          {"zombie", Kind::Zombie},
        {"click", Kind::Click},   {"move", Kind::Move},        {"key", Kind::Key},
        {"time_scale", Kind::TimeScale}, {"pause", Kind::Pause}, {"resume", Kind::Resume},
        {"add_sun", Kind::AddSun}, {"add_brain", Kind::AddBrain}, {"dump", Kind::Dump},
    };
    return kinds;
}

// A point a player can click: on the 800 x 600 screen.
Result<Vector2> read_point(const json& value, const std::string& where) {
    // The wide range only screens the numbers; the real limit is the screen test below. [900, 100]
    // passes as a list of two and is then refused by on_screen, while [900] already fails on its
    // size.
    Result<std::vector<double>> at = RecordReader::list(RecordReader::real(-1.0e6, 1.0e6, "out of range"))(value, where);
    if (!at || at->size() != 2)
        return Error{where + ": expected a screen point [x, y]"};
    const Vector2 point{(*at)[0], (*at)[1]};
    if (!PlayerInput::on_screen(point))
        return Error{where + ": " + value.dump() + " is off the 800 x 600 screen"};
    return point;
}

Result<int> read_key(const json& value, const std::string& where) {
    Result<std::string> name = RecordReader::text()(value, where);
    if (!name)
        return Error{name.error()};
    // SDL's own key names are expected, such as "Space" or "Escape"; for a name it does not know
    // it returns SDLK_UNKNOWN.
    const SDL_Keycode code = SDL_GetKeyFromName(name->c_str());
    if (code == SDLK_UNKNOWN)
        return Error{where + ": \"" + *name + "\" is no key name"};
    return int(code);
}

// The level: a file, a shipped level's name, or a record inline. Errors name the scenario file and
// "level", then the record's own key.
Result<Ref<game::ResourceLevelData>> read_level(const json& level, const std::filesystem::path& file) {
    const std::string where = file.string() + ": level";
    if (level.is_object()) {
        Result<game::LevelDataFields> fields = game::LevelDataCodec::from_json(level.dump(), where);
        if (!fields)
            return Error{fields.error()};
        return Ref<game::ResourceLevelData>::make(std::move(*fields));
    }
    if (!level.is_string())
        return Error{where + ": expected a level file's path or a level record"};
    const std::string name = level.get<std::string>();
    Result<Ref<game::ResourceLevelData>> record = Error{""};
    // The suffix decides how the string is read. In a scenario at "runs/a.json", "b.json" means
    // "runs/b.json", an absolute path is used unchanged, and a name without the suffix goes to
    // load_resource as it stands.
    if (name.ends_with(".json")) {
        const std::filesystem::path path(name);
        record = game::LevelDataCodec::load_file(path.is_absolute() ? path : file.parent_path() / path);
    } else {
        record = game::LevelDataCodec::load_resource(name);
    }
    if (!record)
        return Error{where + ": " + record.error()};
    return *record;
}

class ActionReader {
  public:
    // Dereferences scenario.level at once, so the level must have been read before. The scenario
    // is held by reference and has to outlive the reader.
    ActionReader(const Scenario& scenario, bool pay_sun)
        : scenario_(scenario), pay_sun_(pay_sun), lawn_(game::LevelDataCodec::lawn_row_col(scenario.level->game_sences)) {}

    Result<ScenarioAction> read(const json& entry, int index) const {
        RecordReader r(entry, scenario_.file + ": action " + std::to_string(index));
        ScenarioAction action;
        action.index = index;
        std::string what;
        r.require("do");
        r.read("do", what, RecordReader::text());
        auto kind = action_kinds().find(what);
        // An unknown word leaves kind at the end of the map. The failure recorded here is what
        // keeps kind->second below from being read through that end iterator.
        if (!r.failed() && kind == action_kinds().end())
            r.fail("do", "unknown action \"" + what + "\"");
        r.require("step");
        int step = 0;
        r.read("step", step, RecordReader::integer(0, scenario_.end_step, "from 0 to end_step (" +
                                                                            std::to_string(scenario_.end_step) + ")"));
        action.step = step;
        if (!r.failed()) {
            action.kind = kind->second;
            read_arguments(r, action);
        }
        // Has to follow read_arguments: which keys are known depends on the action's kind, so
        // "lane" passes for a zombie and is refused for a dig.
        r.refuse_unknown_keys();
        if (Status status = r.status(); !status)
            return Error{status.error()};
        return action;
    }

  private:
    void read_arguments(RecordReader& r, ScenarioAction& action) const {
        switch (action.kind) {
            case Kind::Plant:
                r.require("kind");
                r.read("kind", action.plant, RecordReader::plant_kind(RecordReader::NullKind::Refused));
                read_cell(r, action);
                // The scenario's pay_sun is the default and the action's own "pay" overrides it:
                // with pay_sun false, an action with "pay": true still pays.
                action.pay = pay_sun_;
                r.read("pay", action.pay, RecordReader::boolean());
                break;
            case Kind::Dig:
                read_cell(r, action);
                break;
            case Kind::Zombie:
                r.require("kind");
                r.read("kind", action.zombie, RecordReader::zombie_kind(RecordReader::NullKind::Refused));
                r.require("lane");
                r.read("lane", action.row,
                       RecordReader::integer(0, lawn_[0] - 1, "off the " + lawn() + " lawn"));
                r.require("x");
                r.read("x", action.x, RecordReader::real(-kMostX, kMostX, "from -2000 to 2000"));
                break;
            case Kind::Click: {
                r.require("at");
                r.read("at", action.at, RecordReader::Parse<Vector2>(read_point));
                std::string button = "left";
                r.read("button", button, RecordReader::text());
                if (button != "left" && button != "right")
                    r.fail("button", "\"left\" or \"right\", not \"" + button + "\"");
                // Any word but "left" maps to Right, yet a wrong word has already failed the
                // record, so read() returns the Error and the action is dropped.
                action.button = button == "left" ? ScenarioAction::Button::Left : ScenarioAction::Button::Right;
                break;
            }
            case Kind::Move:
                r.require("at");
                r.read("at", action.at, RecordReader::Parse<Vector2>(read_point));
                break;
            case Kind::Key:
                r.require("key");
                r.read("key", action.key, RecordReader::Parse<int>(read_key));
                break;
            case Kind::TimeScale:
                r.require("scale");
                read_time_scale(r, action);
                break;
            case Kind::AddSun:
                r.require("sun");
                r.read("sun", action.sun, RecordReader::integer(-kMaxSun, kMaxSun, "from -1000000 to 1000000"));
                break;
            case Kind::AddBrain:
                r.require("brain");
                // Brains travel in the sun field too; the runner tells them apart by the action's
                // kind.
                r.read("brain", action.sun, RecordReader::integer(-kMaxSun, kMaxSun, "from -1000000 to 1000000"));
                break;
            case Kind::Pause:
            case Kind::Resume:
            case Kind::Dump:
                break;
        }
    }

    // A speed the in-game menu's slider offers.
    static void read_time_scale(RecordReader& r, ScenarioAction& action) {
        using Menu = game::MainGameMenuOptionDialog;
        r.require("scale");
        r.read("scale", action.scale, RecordReader::real(Menu::kMinTimeScale, Menu::kMaxTimeScale, kTimeScaleRule));
        // Catches values between the slider's steps: with a step of 0.5, 2.5 leaves 0 and passes,
        // while 1.3 leaves about -0.2 and is refused.
        if (!r.failed() && std::remainder(action.scale, Menu::kTimeScaleStep) != 0.0)
            r.fail("scale", kTimeScaleRule);
    }

    void read_cell(RecordReader& r, ScenarioAction& action) const {
        r.require("cell");
        std::array<int, 2> cell{};
        // The bound of 1000 is only a first screen; the next test holds the cell to this level's
        // lawn. On a 5 x 9 lawn [5, 0] gets through here and is refused there, as rows end at 4.
        r.read("cell", cell, RecordReader::ints<2>(0, 1000, "off the " + lawn() + " lawn"));
        if (!r.failed() && (cell[0] >= lawn_[0] || cell[1] >= lawn_[1]))
            r.fail("cell", "[" + std::to_string(cell[0]) + ", " + std::to_string(cell[1]) + "] is off the " +
                               lawn() + " lawn");
        action.row = cell[0];
        action.column = cell[1];
    }

    std::string lawn() const { return std::to_string(lawn_[0]) + " x " + std::to_string(lawn_[1]); }

    const Scenario& scenario_;
    bool pay_sun_;
    std::array<int, 2> lawn_;
};

Result<Scenario> read(const json& root, const std::filesystem::path& file) {
    Scenario scenario;
    scenario.file = file.string();
    RecordReader r(root, scenario.file);
    for (std::string_view key : {"level", "seed", "end_step", "actions"})
        r.require(key);
    // A missing level gives null here without an early return; the failure from require() stops
    // the read at the status test below, before the level is used.
    if (const json* level = r.take("level")) {
        Result<Ref<game::ResourceLevelData>> record = read_level(*level, file);
        if (!record)
            return Error{record.error()};
        scenario.level = *record;
    }
    int seed = 0;
    r.read("seed", seed, RecordReader::integer(0, INT32_MAX, "from 0 to 2147483647"));
    scenario.seed = uint64_t(seed);
    int end_step = 0;
    r.read("end_step", end_step, RecordReader::integer(1, Scenario::kMaxEndStep, "from 1 to 10000000"));
    scenario.end_step = end_step;
    bool pay_sun = true;
    r.read("pay_sun", pay_sun, RecordReader::boolean());
    const json* actions = r.take("actions");
    if (actions && !actions->is_array())
        r.fail("actions", "expected a list of actions");
    r.refuse_unknown_keys();
    // Nothing below may run on a failed record: ActionReader dereferences the level, and the loop
    // dereferences actions, which is null when the key is missing.
    if (Status status = r.status(); !status)
        return Error{status.error()};
    const ActionReader reader(scenario, pay_sun);
    for (size_t i = 0; i < actions->size(); ++i) {
        Result<ScenarioAction> action = reader.read((*actions)[i], int(i));
        if (!action)
            return Error{action.error()};
        scenario.actions.push_back(*action);
    }
    // The runner walks the list once, front to back, so it must be ordered by step. Stability
    // keeps file order within a step: steps 30, 10, 30 become the actions with index 1, 0, 2. The
    // index was set before sorting, so messages still point into the file.
    std::ranges::stable_sort(scenario.actions, {}, &ScenarioAction::step);
    return scenario;
}

}  // namespace

Result<Scenario> ScenarioReader::read_file(const std::filesystem::path& file) {
    Result<json> root = load_json_file(file);
    if (!root)
        return Error{root.error()};
    return read(*root, file);
}

Result<Scenario> ScenarioReader::from_json(std::string_view text, const std::filesystem::path& file) {
    Result<json> root = parse_json(text, file.string());
    if (!root)
        return Error{root.error()};
    return read(*root, file);
}

}  // namespace lk::harness
