/*
 * Keeps the current profile's progress in memory and answers questions about single levels. Level
 * records are loosely typed maps, so the readers accept a missing or wrongly typed record and fall
 * back to defaults. Edits stay in memory until a save; set_level_state is the one method here that
 * asks for a save itself.
 */
#include "game/core/global_game_state.h"

#include <string>

#include "engine/core/log.h"
#include "game/core/character_kind_table.h"
#include "game/core/global.h"
#include "game/core/save_service.h"

namespace lk::game {

VariantMap GlobalGameState::DEFAULT_GARDEN_DATA() {
    return {{"num_bg_page_0", 1}, {"num_bg_page_1", 1}, {"num_bg_page_2", 1}};
}

std::vector<PlantType> GlobalGameState::default_curr_plant() {
    return {kDefaultOfferedPlants.begin(), kDefaultOfferedPlants.end()};
}

std::vector<ZombieType> GlobalGameState::default_curr_zombie() {
    std::vector<ZombieType> kinds;
    // Counting through the enumerators needs Z001 to Z025 to have consecutive values; these 25 and
    // the 15 listed below make up the 40.
    for (int kind = int(ZombieType::Z001Norm); kind <= int(ZombieType::Z025Imp); ++kind)
        kinds.push_back(ZombieType(kind));
    for (ZombieType kind :
         {ZombieType::Z1002SpiderImp, ZombieType::Z027BucketPainter, ZombieType::Z029Armored,
          ZombieType::Z028AngryGargantuar, ZombieType::Z030Gourmet, ZombieType::Z032VacuumSweeper,
          ZombieType::Z026ConePainter, ZombieType::Z033SpiderImp, ZombieType::Z1001BobsledSingle,
          ZombieType::Z035ArmyGargantuar, ZombieType::Z036Trashcan, ZombieType::Z037BlackFootball,
          ZombieType::Z038Brick, ZombieType::Z039WaterPot, ZombieType::Z040GigaImp})
        kinds.push_back(kind);
    return kinds;
}

GlobalGameState::GlobalGameState() : Node("GlobalGameState") {}

void GlobalGameState::set_coin_value(int64_t value) {
    if (value < 0) {
        print_warning("coins: " + std::to_string(value) + " is below 0; the profile keeps 0 coins");
        value = 0;
    }
    // Stored before the signal goes out, so a listener that calls coin_value() sees the new
    // balance. A call with -50 stores and emits 0.
    coin_value_ = value;
    coin_value_changed.emit(value);
}

GlobalGameState::LevelState GlobalGameState::level_state(std::string_view save_name) const {
    LevelState state;
    const auto found = curr_all_level_state_data.find(save_name);
    // An entry that is not a map is treated like no record at all.
    const VariantMap* record = found == curr_all_level_state_data.end() ? nullptr : found->second.get_map();
    if (!record)
        return state;
    // A missing key gives an empty Variant, which the conversions below turn into their fallbacks:
    // a record with only a true kIsSuccess reads as won, no round save, round 1.
    const auto value = [&](std::string_view key) {
        const auto it = record->find(key);
        return it == record->end() ? Variant() : it->second;
    };
    state.is_success = value(kIsSuccess).to_bool(false);
    state.is_have_multi_round_save_game_data = value(kIsHaveMultiRoundSaveGameData).to_bool(false);
    state.curr_game_round = value(kCurrGameRound).to_int(1);
    return state;
}

void GlobalGameState::set_level_state_value(std::string_view save_name, std::string_view key, Variant value) {
    auto found = curr_all_level_state_data.find(save_name);
    // An entry that is not a map is replaced by an empty one, so get_map() below has a map to
    // return.
    if (found == curr_all_level_state_data.end() || !found->second.get_map())
        found = curr_all_level_state_data.insert_or_assign(std::string(save_name), VariantMap{}).first;
    found->second.get_map()->insert_or_assign(std::string(key), std::move(value));
}

VariantMap GlobalGameState::get_level_state(std::string_view save_game_name) const {
    const auto found = curr_all_level_state_data.find(save_game_name);
    const VariantMap* record = found == curr_all_level_state_data.end() ? nullptr : found->second.get_map();
    // The caller gets a copy; changing it does not touch the table.
    return record ? *record : VariantMap{};
}

void GlobalGameState::set_level_state(std::string_view save_game_name, VariantMap entry) {
    // Replaces the whole entry, so keys absent from the new one are lost, unlike in
    // set_level_state_value. It precedes the save so that the save can include it; without a save
    // service the change stays in memory.
    curr_all_level_state_data.insert_or_assign(std::string(save_game_name), std::move(entry));
    Global* global = Global::singleton();
    if (SaveService* saves = global ? global->save_service() : nullptr)
        saves->save_now();
}

void GlobalGameState::reset_to_defaults() {
    // Going through the setter tells the coin listeners about the reset.
    set_coin_value(DEFAULT_COIN_VALUE);
    curr_num_new_garden_plant = DEFAULT_CURR_NUM_NEW_GARDEN_PLANT;
    garden_data = DEFAULT_GARDEN_DATA();
    curr_all_level_state_data.clear();
    selected_cards.clear();
}

}  // namespace lk::game
