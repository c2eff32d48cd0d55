/*
 * Turns a level's raw settings into a state the battle can use, and stores the level's progress
 * between rounds. set_choose_level builds the save name on which the save operations depend;
 * init_para then corrects the settings in place and, for a round other than 1, loads the round
 * save last. Reading, writing and deleting that save all go through round_save_file, which in turn
 * relies on profile_for_saves to reject unusable names. A failure there is logged or returned, not
 * thrown, and a level without a readable save simply begins without one.
 */
#include "game/resources/level_date_resource/resource_level_data.h"

#include <algorithm>
#include <numeric>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/file_ops.h"
#include "engine/io/paths.h"
#include "game/core/character_registry.h"
#include "game/core/damaged_file.h"
#include "game/core/global.h"
#include "game/core/global_utils.h"
#include "game/core/save_service.h"
#include "game/core/user_manager.h"
#include "game/resources/save_game/save_game_codec.h"

namespace lk::game {

namespace fs = std::filesystem;

namespace {

using E_CardMode = ConstLevelData::E_CardMode;
using E_PotMode = ConstLevelData::E_PotMode;

// Our file layer reports a failure's cause as text; the game's save-failure line carries this code and
// the cause follows on its own line.
constexpr int kWriteFailedCode = 1;

// Used for log text only; a kind that has no registry row is shown as "Null" instead of
// dereferencing a null row.
std::string plant_name(PlantType kind) {
    const PlantInfoRow* row = CharacterRegistry::find_plant_row(kind);
    return row ? std::string(row->plant_name) : "Null";
}

std::string zombie_name(ZombieType kind) {
    const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
    return row ? std::string(row->zombie_name) : "Null";
}

template <class List, class T>
bool contains(const List& list, T value) {
    return std::ranges::find(list, value) != list.end();
}

template <class Map>
int sum_counts(const Map& counts) {
    int total = 0;
    for (const auto& [kind, n] : counts)
        total += n;
    return total;
}

// Removes the kinds a vase never holds, with the game's warning for each.
void remove_pot_blacklisted(LevelDataFields::PlantCounts& counts) {
    // erase returns how many entries it removed, so the warning appears only for a kind the level
    // really listed, and a second run over the same map is silent.
    for (PlantType kind : GlobalReadData::blacklist_plant_types_with_pot) {
        if (counts.erase(kind) > 0)
            print_warning("植物" + plant_name(kind) + "在罐子刷新黑名单中，已删除该植物");
    }
}

void remove_pot_blacklisted(LevelDataFields::ZombieCounts& counts) {
    for (ZombieType kind : GlobalReadData::blacklist_zombie_types_with_pot) {
        if (counts.erase(kind) > 0)
            print_warning("僵尸" + zombie_name(kind) + "在罐子刷新黑名单中，已删除该僵尸");
    }
}

// Gives an empty string both when the services are not running and when no user is current;
// profile_for_saves turns either case into one error.
std::string current_profile_name() {
    Global* global = Global::singleton();
    UserManager* users = global ? global->user_manager() : nullptr;
    return users ? users->curr_user_name() : std::string();
}

}  // namespace

void ResourceLevelData::set_choose_level(MainScenes curr_game_mode, int curr_level_page,
                                         std::string_view curr_level_id) {
    game_mode = curr_game_mode;
    level_page = curr_level_page;
    level_id = std::string(curr_level_id);
    // Mode number 3, page 2 and id "5" give "3_2_5". The id goes in unchecked, so an id such as
    // "a/b" is only rejected later, by profile_for_saves, when a save is attempted.
    save_game_name =
        std::to_string(int(curr_game_mode)) + "_" + std::to_string(curr_level_page) + "_" + level_id;
}

// Expects the settings and game_round to be in place already. The steps overwrite the record's own
// fields, and are written so that preparing the same record again finds its input already
// corrected.
void ResourceLevelData::init_para() {
    // The zombie and weighted vase steps below dereference the singleton without testing it again,
    // so this check has to come first.
    LK_FAIL_COND(!Global::singleton(), "a level record is prepared with the game's services running");
    prepare_card_source();
    prepare_pre_chosen_cards();
    if (monster_mode == E_MonsterMode::Norm)
        prepare_zombie_refresh_types();
    // The column range matters to both vase modes, so it is put in order before either mode's own
    // tables are built.
    if (pot_mode != E_PotMode::Null)
        prepare_pot_columns();
    if (pot_mode == E_PotMode::Weight)
        prepare_weight_pots();
    else if (pot_mode == E_PotMode::Fixd)
        prepare_fixed_pots();
    if (is_zombie_mode)
        is_zombie_can_home = false;
    // Round 1 has no earlier round to continue, so no save file is looked for and
    // save_game_data_main_game is left untouched.
    if (game_round != 1) {
        print_line("更新多轮游戏存档数据");
        update_data_with_save_game_data();
    }
}

void ResourceLevelData::prepare_card_source() {
    // The belt switches card choice off silently. Since this runs before the next test, that
    // test's warning is left for the other modes that do not allow choosing.
    if (card_mode == E_CardMode::ConveyorBelt) {
        can_choosed_card = false;
        is_day_sun = false;
    }
    if (card_mode != E_CardMode::Norm && card_mode != E_CardMode::MultiPlayer && can_choosed_card) {
        print_warning("当前卡槽模式无法选卡, 已修改选卡为false");
        can_choosed_card = false;
    }
}

void ResourceLevelData::prepare_pre_chosen_cards() {
    // Clamped before the cast: a count of -1 turned straight into size_t would wrap to a huge
    // length.
    const size_t slots = size_t(std::max(0, max_choosed_card_num));
    GlobalUtils::pad_array(pre_choosed_card_list_plant, slots, PlantType::Null);
    GlobalUtils::pad_array(pre_choosed_card_list_zombie, slots, ZombieType::Null);
    print_line("预选卡植物:" + GlobalUtils::kinds_text(pre_choosed_card_list_plant));
    print_line("预选卡僵尸:" + GlobalUtils::kinds_text(pre_choosed_card_list_zombie));
}

void ResourceLevelData::prepare_zombie_refresh_types() {
    const Global& global = *Global::singleton();
    // A scene without a lane type in the registry is treated as Land. The value also indexes the
    // whitelist table, so the table's order must follow the numbers of ZombieRowType.
    const ZombieRowType lanes =
        global.main_scene_registry().get_zombie_row_type(game_sences).value_or(ZombieRowType::Land);
    const std::vector<ZombieType>& whitelist =
        global.global_read_data().whitelist_refresh_zombie_types_with_zombie_row_type[size_t(lanes)];
    // The filter may also switch is_bungi on. A list holding nothing but a whitelisted Z021Bungi
    // therefore comes back empty and goes on to the default kinds below.
    zombie_refresh_types = filter_invalid_zombie_refresh_types(zombie_refresh_types, whitelist);
    if (!zombie_refresh_types.empty())
        return;
    // Waves need a kind to draw; take the default kinds that this scene admits.
    for (ZombieType kind : LevelDataFields{}.zombie_refresh_types) {
        // If the scene admits only Z001Norm and Z003Cone of the four defaults, the waves draw from
        // those two.
        if (contains(whitelist, kind))
            zombie_refresh_types.push_back(kind);
    }
    // Last resort, taken without asking the whitelist, so that the list is never empty when this
    // method ends.
    if (zombie_refresh_types.empty())
        zombie_refresh_types.push_back(ZombieType::Z001Norm);
    print_error("zombie_refresh_types keeps no kind that this battle scene can send; the waves use " +
                GlobalUtils::kinds_text(zombie_refresh_types));
}

// Keeps the order and any duplicates of the input. Not a pure filter: it can set is_bungi on the
// record.
std::vector<ZombieType> ResourceLevelData::filter_invalid_zombie_refresh_types(
    const std::vector<ZombieType>& zombie_types,
    const std::vector<ZombieType>& curr_whitelist_refresh_zombie_types) {
    std::vector<ZombieType> kept;
    bool dropped = false;
    for (ZombieType kind : zombie_types) {
        // The whitelist is asked first, so Z021Bungi switches is_bungi on only in a scene whose
        // whitelist contains it; elsewhere it is dropped like any other kind.
        if (!contains(curr_whitelist_refresh_zombie_types, kind)) {
            print_warning("出怪刷新列表中" + zombie_name(kind) + "不在当前场景可以自然刷怪列表");
            dropped = true;
        } else if (kind == ZombieType::Z021Bungi) {
            print_warning("出怪刷新列表禁止使用 Z021Bungi ,已修改为选择 is_bungi 参数");
            is_bungi = true;
        } else {
            kept.push_back(kind);
        }
    }
    if (dropped)
        print_line("将上述出怪刷新列表错误僵尸删除");
    return kept;
}

void ResourceLevelData::prepare_pot_columns() {
    // The end is excluded, so the lower bound must come first: {9, 4} becomes {4, 9}, which covers
    // columns 4 to 8.
    if (pot_col_range[0] > pot_col_range[1])
        std::swap(pot_col_range[0], pot_col_range[1]);
    print_line("生成罐子的列数为" + std::to_string(pot_col_range[0]) + "（含）到" +
               std::to_string(pot_col_range[1]) + "（不含）");
}

void ResourceLevelData::prepare_weight_pots() {
    const GlobalReadData& data = Global::singleton()->global_read_data();
    const auto& whitelists = data.whitelist_refresh_zombie_types_with_zombie_row_type;
    // Recomputed because a file can change the weights: the default {6, 2, 2} gives 10, while {1,
    // 1, 0} gives 2.
    weight_pot_type_sum = std::accumulate(weight_pot_type.begin(), weight_pot_type.end(), 0);

    // Emptied by the blacklist counts as empty, so that a second preparation gives the same map.
    remove_pot_blacklisted(candidate_plant_pot);
    // With no candidates left, each whitelisted plant gets weight 1 and so an equal share of the
    // draw.
    if (candidate_plant_pot.empty()) {
        for (PlantType kind : data.whitelist_plant_types_with_pot)
            candidate_plant_pot[kind] = 1;
    }

    // Started afresh so that kinds from an earlier preparation do not linger. Both keys exist
    // before the references below are taken, and std::map keeps those references valid.
    candidate_zombie_pot_with_zombie_row_type = {{ZombieRowType::Land, {}}, {ZombieRowType::Pool, {}}};
    ZombieCounts& land = candidate_zombie_pot_with_zombie_row_type[ZombieRowType::Land];
    ZombieCounts& pool = candidate_zombie_pot_with_zombie_row_type[ZombieRowType::Pool];
    remove_pot_blacklisted(candidate_zombie_pot);
    for (const auto& [kind, weight] : candidate_zombie_pot) {
        const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind);
        const ZombieRowType lanes = row ? row->zombie_row_type : ZombieRowType::Land;
        // Two separate tests, not an either-or: a kind for both lane types enters both maps, each
        // time with its full weight.
        if (lanes != ZombieRowType::Pool)
            land[kind] = weight;
        if (lanes != ZombieRowType::Land)
            pool[kind] = weight;
    }
    // Each lane type falls back on its own. If the level names only land zombies, the land map
    // keeps their weights while the pool map is filled from the pool whitelist at weight 1.
    for (auto& [lanes, map] : candidate_zombie_pot_with_zombie_row_type) {
        if (map.empty()) {
            for (ZombieType kind : whitelists[size_t(lanes)])
                map[kind] = 1;
        }
    }
}

// The blacklist is applied before anything is counted, so removed kinds add nothing to the total.
// For example, counts of 2, 1, 3 and 0 in the four maps plus {1, 0, 2} random vases make 6 + 3 =
// 9.
void ResourceLevelData::prepare_fixed_pots() {
    remove_pot_blacklisted(random_pot_plant);
    remove_pot_blacklisted(plant_pot);
    remove_pot_blacklisted(random_pot_zombie);
    remove_pot_blacklisted(zombie_pot);
    pot_num_on_fixed_mode = sum_counts(random_pot_plant) + sum_counts(plant_pot) +
                            sum_counts(random_pot_zombie) + sum_counts(zombie_pot);
    pot_num_on_fixed_mode +=
        std::accumulate(random_pot_num_on_fixed_mode.begin(), random_pot_num_on_fixed_mode.end(), 0);
    print_line("固定模式的罐子需求总数（包括结果固定罐子和结果随机罐子）为：" +
               std::to_string(pot_num_on_fixed_mode));
    random_pot_zombie_with_zombie_row_type =
        get_pot_zombie_with_row_type_pot_on_fiexd_mode(random_pot_zombie);
    zombie_pot_with_zombie_row_type = get_pot_zombie_with_row_type_pot_on_fiexd_mode(zombie_pot);
}

// Unlike the weighted split, a kind for both lane types gets a group of its own here. These
// numbers are counts of vases, not weights, so entering one twice would double its vases.
LevelDataFields::ZombieCountsByRowType ResourceLevelData::get_pot_zombie_with_row_type_pot_on_fiexd_mode(
    const ZombieCounts& pot_zombie_dic) {
    ZombieCountsByRowType split = {
        {ZombieRowType::Land, {}}, {ZombieRowType::Pool, {}}, {ZombieRowType::Both, {}}};
    for (const auto& [kind, count] : pot_zombie_dic) {
        if (const ZombieInfoRow* row = CharacterRegistry::find_zombie_row(kind))
            split[row->zombie_row_type][kind] = count;
    }
    return split;
}

// Accepts a single path component only. Refusing a leading dot also rules out "." and "..", and
// refusing both slashes keeps the name from reaching into another folder.
bool ResourceLevelData::is_usable_file_name(std::string_view name) {
    // The length 3 is given explicitly because the set contains a NUL character, at which a plain
    // literal would end.
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

// Checks the save name as well as the profile, so a caller that gets a profile name back may also
// use save_game_name as a file name.
Result<std::string> ResourceLevelData::profile_for_saves() const {
    if (save_game_name.empty())
        return Error{"the level has no save name"};
    if (!is_usable_file_name(save_game_name))
        return Error{"the save name \"" + save_game_name + "\" cannot name a file"};
    std::string profile = current_profile_name();
    if (profile.empty())
        return Error{"no profile is current"};
    if (!is_usable_file_name(profile))
        return Error{"the profile name \"" + profile + "\" cannot name a folder"};
    return profile;
}

// Only works out the path and creates nothing, so delete_game_data can ask for it without leaving
// an empty folder behind.
Result<fs::path> ResourceLevelData::round_save_file() const {
    Result<std::string> profile = profile_for_saves();
    if (!profile)
        return Error{profile.error()};
    // The profile service checks that the folder stays inside the data folder.
    UserManager* users = Global::singleton() ? Global::singleton()->user_manager() : nullptr;
    if (!users)
        return Error{"the profile service is not running"};
    Result<fs::path> folder = users->user_file(*profile, SaveService::MAIN_GAME_SAVE_DIR_NAME);
    if (!folder)
        return Error{folder.error()};
    return *folder / (save_game_name + std::string(kSaveGameExtension));
}

// A folder that cannot be made is logged, yet the path is still returned; nullopt means only that
// no path could be formed.
std::optional<fs::path> ResourceLevelData::get_save_game_path() const {
    Result<fs::path> file = round_save_file();
    if (!file)
        return std::nullopt;
    if (Status made = make_dirs(file->parent_path()); !made)
        print_error(made.error());
    return *file;
}

void ResourceLevelData::update_data_with_save_game_data() {
    // Cleared first, so each early return below leaves the record without a save instead of with
    // one from an earlier load.
    save_game_data_main_game.reset();
    Result<fs::path> file = round_save_file();
    if (!file) {
        print_warning(file.error() + ": no round save is read, the level starts from its first round");
        return;
    }
    if (Status made = make_dirs(file->parent_path()); !made)
        print_error(made.error());
    const std::string path = file->string();
    // An absent file is an ordinary case and gets a plain log line; it must not reach the
    // damaged-file handling below.
    if (!path_exists(*file)) {
        print_line("关卡数据存档不存在：" + path);
        return;
    }
    Result<std::string> text = read_file(*file, kMaxDataFileBytes);
    // A read error and a decode error end up in the same result, so one branch below handles both.
    Result<ResourceSaveGameMainGame> save =
        text ? SaveGameCodec::decode(*text, path) : Result<ResourceSaveGameMainGame>(Error{text.error()});
    if (!save) {
        print_error("加载的资源类型不对: “" + path + "” 不是 ResourceSaveGameMainGame");
        // Kept aside, so the next round's save does not replace what the player had reached.
        DamagedFile::set_aside(*file, save.error());
        print_warning("the damaged round save is no round save; the level starts at round 1");
        return;
    }
    save_game_data_main_game = std::move(*save);
    print_line("加载关卡数据存档成功：" + path);
}

bool ResourceLevelData::write_save_game_data(const ResourceSaveGameMainGame& save) const {
    Result<fs::path> file = round_save_file();
    if (!file) {
        print_warning(file.error() + ": the round save is not written");
        return false;
    }
    // Tested before anything is written, because overwriting a damaged file that has no copy would
    // destroy the only remains of the player's progress.
    if (DamagedFile::is_held(*file)) {
        print_error("关卡数据存档失败:" + file->string() + " 已损坏且未能另存副本，本次运行不覆盖它");
        return false;
    }
    // One status carries both steps: the write is tried only if the folder exists or was made, and
    // whichever step failed supplies the cause logged below.
    Status written = make_dirs(file->parent_path());
    if (written)
        written = write_file_atomic(*file, SaveGameCodec::encode(save));
    if (!written) {
        print_error("关卡数据存档失败:" + file->string() + ", 错误代码 " + std::to_string(kWriteFailedCode));
        print_error(written.error());
        return false;
    }
    print_line("关卡数据存档成功：" + file->string());
    return true;
}

// Three outcomes: nullopt when there is no path or no file, true when the file was removed, false
// when it was held back or removal failed. The loaded save is dropped from memory in all three.
std::optional<bool> ResourceLevelData::delete_game_data() {
    save_game_data_main_game.reset();
    Result<fs::path> file = round_save_file();
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link whose target is gone still counts as
    // present and can be removed.
    if (!file || !fs::exists(fs::symlink_status(*file, ec)))
        return std::nullopt;
    if (DamagedFile::is_held(*file)) {
        print_error("删除存档失败: " + file->string() + " 已损坏且未能另存副本，本次运行不删除它");
        return false;
    }
    // remove also returns false, with error code 0, if the file disappeared after the check above.
    if (fs::remove(*file, ec)) {
        print_line("删除存档成功：" + file->string());
        return true;
    }
    print_error("删除存档失败: " + file->string() + " 错误码 " + std::to_string(ec.value()));
    return false;
}

// The profile only serves as a gate here; the table is addressed by save name alone.
bool ResourceLevelData::update_level_state_data(LevelStateTable& table, const VariantMap& changes) const {
    Result<std::string> profile = profile_for_saves();
    if (!profile) {
        // Only a save name that is set but unusable earns a warning; an unset name or a missing
        // profile returns false quietly.
        if (!save_game_name.empty() && !is_usable_file_name(save_game_name))
            print_warning(profile.error() + ": the level's state is not written");
        return false;
    }
    // set_level_state replaces the whole entry, so the old one is read and merged first. An entry
    // of IsSuccess true and CurrGameRound 2, changed by CurrGameRound 3, keeps IsSuccess true.
    VariantMap entry = table.get_level_state(save_game_name);
    for (const auto& [key, value] : changes)
        entry[key] = value;
    table.set_level_state(save_game_name, std::move(entry));
    return true;
}

}  // namespace lk::game
