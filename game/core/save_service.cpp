#include "game/core/save_service.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/json_io.h"
#include "game/core/character_registry.h"
#include "game/core/damaged_file.h"
#include "game/core/global.h"
#include "game/core/global_game_state.h"
#include "game/core/global_utils.h"
#include "game/core/user_manager.h"

namespace lk::game {

namespace fs = std::filesystem;

namespace {

using nlohmann::json;

enum class FileState { Missing, Damaged, Read };

struct ProgressFile {
    FileState state = FileState::Missing;
    json object = json::object();
};

// Reads the profile's file. A damaged one is reported and set aside here, so no later write replaces it.
ProgressFile read_progress(const fs::path& path) {
    ProgressFile file;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec)))
        return file;
    auto loaded = load_json_file(path);
    if (!loaded || !loaded->is_object()) {
        DamagedFile::set_aside(path, loaded ? "the progress is no JSON object" : loaded.error());
        file.state = FileState::Damaged;
        return file;
    }
    file.state = FileState::Read;
    file.object = std::move(*loaded);
    return file;
}

std::string context(const fs::path& path) {
    return path.filename().string();
}

// The entry under key when it has the type wanted; a missing entry gives null, one of another type is
// reported and gives null too, so the field takes its default.
const json* entry(const json& object, std::string_view key, json::value_t type, const fs::path& path) {
    const auto found = object.find(key);
    if (found == object.end())
        return nullptr;
    if (found->type() == type)
        return &*found;
    print_error(context(path) + ": " + std::string(key) + ": expected " +
                (type == json::value_t::object ? "an object" : "an array") + ", got " + found->type_name() +
                "; the default is used");
    return nullptr;
}

VariantList read_selected_cards(const json& object, const fs::path& path) {
    VariantList cards;
    const json* list = entry(object, "selected_cards", json::value_t::array, path);
    if (!list)
        return cards;
    for (const json& card : *list) {
        if (card.is_object())
            cards.push_back(json_to_variant(card));
        else
            print_error(context(path) + ": selected_cards: a card that is no object is left out");
    }
    return cards;
}

void apply(const json& object, const fs::path& path, GlobalGameState& state) {
    const std::string where = context(path);
    int64_t coins = GlobalGameState::DEFAULT_COIN_VALUE;
    if (Status s = read_int(object, "coin_value", coins, where, JsonKey::Optional); !s) {
        print_error(s.error());
        coins = GlobalGameState::DEFAULT_COIN_VALUE;
    }
    state.set_coin_value(coins);
    int64_t waiting = GlobalGameState::DEFAULT_CURR_NUM_NEW_GARDEN_PLANT;
    if (Status s = read_int(object, "curr_num_new_garden_plant", waiting, where, JsonKey::Optional); !s) {
        print_error(s.error());
        waiting = GlobalGameState::DEFAULT_CURR_NUM_NEW_GARDEN_PLANT;
    }
    state.curr_num_new_garden_plant = waiting;

    const json* garden = entry(object, "garden_data", json::value_t::object, path);
    state.garden_data = garden ? *json_to_variant(*garden).get_map() : GlobalGameState::DEFAULT_GARDEN_DATA();

    state.curr_all_level_state_data.clear();
    if (const json* levels = entry(object, "curr_all_level_state_data", json::value_t::object, path)) {
        for (const auto& [name, record] : levels->items()) {
            if (record.is_object())
                state.curr_all_level_state_data.emplace(name, json_to_variant(record));
            else
                print_error(where + ": curr_all_level_state_data: " + name +
                            ": a record that is no object is left out");
        }
    }
    state.selected_cards = read_selected_cards(object, path);

    if (const json* kinds = entry(object, "curr_plant", json::value_t::array, path)) {
        std::vector<PlantType> plants;
        for (const json& kind : *kinds) {
            const int64_t number = json_to_variant(kind).to_int(-1);
            if (auto type = CharacterRegistry::plant_type_from_number(number, where + ": curr_plant");
                type && *type != PlantType::Null)
                plants.push_back(*type);
        }
        state.curr_plant = std::move(plants);
    }
}

json progress_json(const GlobalGameState& state) {
    json kinds = json::array();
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

Result<fs::path> progress_path(const std::string& user) {
    const Global* global = Global::singleton();
    if (!global || !global->user_manager())
        return Error{"no profiles"};
    return global->user_manager()->user_file(user, SaveService::SaveGameFileName);
}

GlobalGameState* state() {
    Global* global = Global::singleton();
    return global ? &global->global_game_state() : nullptr;
}

std::string current_user() {
    const Global* global = Global::singleton();
    return global && global->user_manager() ? global->user_manager()->curr_user_name() : std::string();
}

// The current profile's progress in memory and its file as read, or none when there is no profile, no
// state or no path for its file.
struct CurrentProgress {
    std::string user;
    GlobalGameState& progress;
    fs::path path;
    ProgressFile file;
};

std::optional<CurrentProgress> read_current_progress() {
    std::string user = current_user();
    GlobalGameState* progress = state();
    if (user.empty() || !progress)
        return std::nullopt;
    auto path = progress_path(user);
    if (!path)
        return std::nullopt;
    ProgressFile file = read_progress(*path);
    return CurrentProgress{std::move(user), *progress, std::move(*path), std::move(file)};
}

}  // namespace

bool SaveService::save_now() {
    return write_progress("全局存档跳过：未登录用户或用户名为空", "❌ 全局存档失败：GlobalGameState 未就绪",
                          true);
}

void SaveService::save_selected_cards() {
    write_progress("选卡存档跳过：未登录用户或用户名为空", "❌ 选卡存档失败：GlobalGameState 未就绪", false);
}

bool SaveService::write_progress(std::string_view skip_line, std::string_view missing_state_line,
                                 bool announce) {
    const std::string user = current_user();
    if (user.empty()) {
        print_line(skip_line);
        return false;
    }
    GlobalGameState* progress = state();
    if (!progress) {
        print_error(missing_state_line);
        return false;
    }
    auto path = progress_path(user);
    if (!path)
        return false;
    Status written = make_dirs(path->parent_path());
    if (written)
        written = save_json_file(*path, progress_json(*progress));
    if (!written) {
        print_error("❌ 存档写入失败：无法打开文件 " + path->string() + "（" + written.error() + "）");
        return false;
    }
    loaded_user_ = user;
    if (announce)
        print_line(GlobalUtils::get_curr_time() + " 存档全局数据成功, 存档路径:" + path->string());
    return true;
}

void SaveService::load_global_game_data() {
    std::optional<CurrentProgress> current = read_current_progress();
    if (!current)
        return;
    switch (current->file.state) {
        case FileState::Missing:
            current->progress.reset_to_defaults();
            break;
        case FileState::Damaged:
            if (loaded_user_ == current->user) {
                print_line("the progress in memory is kept and will be saved again");
            } else {
                current->progress.reset_to_defaults();
                print_line("the profile starts from a new profile's progress");
            }
            break;
        case FileState::Read:
            apply(current->file.object, current->path, current->progress);
            break;
    }
    loaded_user_ = current->user;
}

void SaveService::load_selected_cards() {
    std::optional<CurrentProgress> current = read_current_progress();
    if (current && current->file.state != FileState::Damaged)
        current->progress.selected_cards = read_selected_cards(current->file.object, current->path);
}

void SaveService::start_autosave(double interval) {
    if (autosave_timer_)
        return;
    LK_FAIL_COND(!(interval > 0.0), "the autosave interval must be a positive number of seconds");
    autosave_timer_ = make_child<Timer>("AutosaveTimer");
    autosave_timer_->set_process_mode(ProcessMode::Always);
    autosave_timer_->set_wait_time(interval);
    autosave_timer_->timeout.connect(this, [this] {
        print_line(GlobalUtils::get_curr_time() + " 自动存档");
        save_now();
    });
    if (autosave_timer_->is_inside_tree())
        autosave_timer_->start();
    else
        autosave_timer_->set_autostart(true);
    print_line("开始自动保存存档");
}

void SaveService::stop_autosave() {
    if (!autosave_timer_)
        return;
    autosave_timer_->stop();
    autosave_timer_->free_now();
    autosave_timer_ = nullptr;
}

}  // namespace lk::game
