/*
 * Composes each wave from a power budget, gives its zombies lanes and creates them.
 * create_curr_wave_all_zombies runs the whole path: calculate_wave_power_limit sets the budget,
 * get_curr_wave_zombie_list spends it on weighted draws, choose_lane places each kind and
 * wave_create_zombie builds it. Bungees and spider imps leave this path early, since take_kind
 * puts them on the lawn while the list is still being made. init_zombie_wave_create_manager must
 * come first, and update_zombie_refresh_types changes the kinds to draw from without resetting the
 * weights.
 */
#include "game/manager/zm_zombie_wave_create_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"

namespace lk::game {

namespace {

using Z = ZombieType;

// The distance from the table's start serves as the index into zombie_weights_, which runs
// parallel to kEntries. A kind outside the table gives the table's size, which callers must test
// before indexing.
size_t entry_index(ZombieType kind) {
    const ZombieWaveTables::Entry* entry = ZombieWaveTables::find(kind);
    return entry ? size_t(entry - ZombieWaveTables::kEntries.data()) : ZombieWaveTables::kEntries.size();
}

ZombieRowType row_type_of(ZombieType kind) {
    const Global* global = Global::singleton();
    return global ? global->character_registry().get_zombie_info(kind).zombie_row_type : ZombieRowType::Land;
}

}  // namespace

ZombieWaveCreateManager::ZombieWaveCreateManager(RandomSource& random)
    : Node("ZombieWaveCreateManager"),
      random_(&random),
      zombie_choose_row_system_(random),
      zombie_choose_random_pool_({}, true, random),
      allowed_pool_({}, true, random) {
    // The extra room is for forced kinds, which are added without lowering the count of zombies a
    // wave may still take.
    wave_zombie_types_.reserve(size_t(max_zombies_per_wave) + ZombieWaveTables::kEntries.size() + 16);
}

void ZombieWaveCreateManager::init_zombie_wave_create_manager(const LevelDataFields& game_para,
                                                              const std::vector<ZombieType>& kinds,
                                                              ZombieManager* zombie_manager) {
    zombie_manager_ = zombie_manager;
    is_survival_mode_ = game_para.game_round > 1;
    is_pool_scene_ = game_para.game_sences == MainScenes::MainGameBack;
    is_cellar_scene_ = game_para.game_sences == MainScenes::MainGameCellar;
    must_be_chosen_zombie_ = game_para.must_be_chosen_zombie;
    zombie_multy_ = game_para.zombie_multy;
    plenty_of_zombies_ = game_para.plenty_of_zombies;
    banana_zombie_ = game_para.banana_zombie;
    if (Global* global = Global::singleton()) {
        // Both flags are written on every init, so a level with another background clears what the
        // previous one set.
        global->is_stair = game_para.game_BG == ConstLevelData::GameBg::Stair;
        global->is_garage = game_para.game_BG == ConstLevelData::GameBg::Garage;
        if (global->is_stair)
            print_line("is_stair: yes");
        if (global->is_garage)
            print_line("is_garage: yes");
    }
    all_types_zombie_ = game_para.zombie_refresh_types;
    // all_types_zombie_ feeds the last wave, where each entry comes once; the search keeps the
    // bungee from being listed twice.
    if (game_para.is_bungi && std::ranges::find(all_types_zombie_, Z::Z021Bungi) == all_types_zombie_.end())
        all_types_zombie_.push_back(Z::Z021Bungi);
    std::vector<ZombieRowType> lanes;
    if (zombie_manager_) {
        for (int lane = 0; lane < zombie_manager_->zombie_lane_count(); ++lane)
            lanes.push_back(zombie_manager_->lane_row_type(lane));
    }
    zombie_choose_row_system_.init_zombie_choose_row_system(lanes);
    // A saved game brings its own wave count, which takes the place of the level's.
    max_wave_ = game_para.save_game_data_main_game ? game_para.save_game_data_main_game->curr_max_wave
                                                   : game_para.max_wave;
    for (size_t i = 0; i < ZombieWaveTables::kEntries.size(); ++i)
        zombie_weights_[i] = ZombieWaveTables::kEntries[i].weight;
    for (const auto& [kind, weight] : game_para.update_zombie) {
        const size_t i = entry_index(kind);
        // A level may change only weights that are positive in the table, so a kind the table
        // keeps out of the draw stays out. An override of 0 does remove a kind from the draw.
        if (i < zombie_weights_.size() && ZombieWaveTables::kEntries[i].weight > 0)
            zombie_weights_[i] = weight;
    }
    // The pool takes its weights from zombie_weights_, so this must follow both the table copy and
    // the level's overrides.
    update_zombie_refresh_types(kinds);
    zombie_disappear_ = game_para.is_zombie_disappear;
    zombie_limit_ = game_para.zombie_level_limit;
    not_power_limit_ = game_para.not_zombie_power_limit;
}

int ZombieWaveCreateManager::zombie_weight(ZombieType kind) const {
    const size_t i = entry_index(kind);
    return i < zombie_weights_.size() ? zombie_weights_[i] : 0;
}

void ZombieWaveCreateManager::update_zombie_refresh_types(const std::vector<ZombieType>& kinds) {
    // min_power_ ends as the lowest power among the kinds that can be drawn. It tells the
    // composing loop when nothing in the pool can fit the remaining budget.
    min_power_ = 100;
    is_round_kind_.fill(false);
    zombie_choose_random_pool_.clear();
    for (ZombieType kind : kinds) {
        const ZombieWaveTables::Entry* entry = ZombieWaveTables::find(kind);
        if (!entry) {
            print_error("wave composition: kind " + std::to_string(int(kind)) +
                        " has no wave power; left out");
            continue;
        }
        if (size_t(kind) < is_round_kind_.size())
            is_round_kind_[size_t(kind)] = true;
        const int weight = zombie_weight(kind);
        if (weight <= 0 || zombie_choose_random_pool_.has_item(Variant(int(kind))))
            continue;
        // Items go in without refreshing the alias table; one rebuild after the loop covers them
        // all.
        zombie_choose_random_pool_.add_item(Variant(int(kind)), double(weight), false);
        min_power_ = std::min(min_power_, entry->power);
    }
    zombie_choose_random_pool_.rebuild_alias_table();
    print_line("更新僵尸随机选择池");
}

int ZombieWaveCreateManager::power_of(ZombieType kind) {
    const ZombieWaveTables::Entry* entry = ZombieWaveTables::find(kind);
    if (!entry) {
        print_error("wave composition: kind " + std::to_string(int(kind)) + " has no wave power");
        return 0;
    }
    return entry->power;
}

int ZombieWaveCreateManager::base_of(int wave) {
    // The ordinary budget rises by 1 every three waves: waves 0 to 2 give 1, wave 9 gives 4 and
    // wave 19 gives 7. When both special modes are on, the plenty_of_zombies_ list wins.
    if (!plenty_of_zombies_ && !banana_zombie_)
        return wave / 3 + 1;
    const std::span<const int> list =
        plenty_of_zombies_ ? std::span<const int>(ZombieWaveTables::reduce_zombie_list)
                           : std::span<const int>(ZombieWaveTables::banana_chalenge_level_zombie_list);
    if (size_t(wave) < list.size())
        return list[size_t(wave)];
    if (!is_base_clamp_reported_) {
        is_base_clamp_reported_ = true;
        print_warning("wave " + std::to_string(wave) + " is past the level's list of wave budgets (" +
                      std::to_string(list.size()) + " waves); later waves keep its last budget");
    }
    return list.back();
}

int64_t ZombieWaveCreateManager::calculate_wave_power_limit(int wave, bool is_big_wave) {
    const Global* global = Global::singleton();
    // The difficulty counts only while the level's multiplier is 1; any other multiplier replaces
    // it.
    const int64_t m = zombie_multy_ == 1 ? int64_t(zombie_multy_) * (global ? global->difficulty() : 1)
                                         : int64_t(zombie_multy_);
    const int64_t b = base_of(wave);
    // The fraction is cut before multiplying. Big wave 19 has base 7, so 17.5 becomes 17, and with
    // m = 2 the limit is 34, not 35.
    return is_big_wave ? int64_t(double(b) * 2.5) * m : b * m;
}

const std::vector<ZombieType>& ZombieWaveCreateManager::create_curr_wave_zombie_list(int wave,
                                                                                     bool is_big_wave) {
    return get_curr_wave_zombie_list(wave, is_big_wave, calculate_wave_power_limit(wave, is_big_wave));
}

// Weights are set from the wave number rather than stepped down from their last value, so
// repeating a wave gives the same result. The alias table is rebuilt once at the end, after which
// draws see the new weights.
void ZombieWaveCreateManager::_update_weights(int wave) {
    auto round_kind = [this](ZombieType kind) {
        return size_t(kind) < is_round_kind_.size() && is_round_kind_[size_t(kind)];
    };
    auto set_pool_weight = [this](ZombieType kind, int weight) {
        // A round kind whose weight was 0 is missing from the pool, so membership is checked
        // before its weight is changed.
        if (zombie_choose_random_pool_.has_item(Variant(int(kind))))
            zombie_choose_random_pool_.update_item_weight(Variant(int(kind)), double(weight), false);
    };
    if (round_kind(Z::Z028AngryGargantuar))
        set_pool_weight(Z::Z028AngryGargantuar, wave % 10 == 0 ? 6000 : 1000);
    if (round_kind(Z::Z030Gourmet) && wave >= 15)
        set_pool_weight(Z::Z030Gourmet, 1500);
    if (wave >= 5) {
        // The fall stops at wave 25. Ordinary zombies go from 4000 at wave 5 through 2200 at wave
        // 15 to 400, cones from 4000 through 2500 to 1000.
        const int w = std::min(wave, 25);
        const int norm = 4000 - (w - 5) * 180;
        const int cone = 4000 - (w - 5) * 150;
        // Also stored outside the pool, so a later update_zombie_refresh_types starts from the
        // lowered weights. The index is used untested, so both kinds must remain in kEntries.
        zombie_weights_[entry_index(Z::Z001Norm)] = norm;
        zombie_weights_[entry_index(Z::Z003Cone)] = cone;
        if (round_kind(Z::Z001Norm))
            set_pool_weight(Z::Z001Norm, norm);
        if (round_kind(Z::Z003Cone))
            set_pool_weight(Z::Z003Cone, cone);
        if (wave >= 25 && !is_weight_update_printed_) {
            is_weight_update_printed_ = true;
            print_line("更新权重");
        }
    }
    zombie_choose_random_pool_.rebuild_alias_table();
}

// 0 means no limit, not an empty tier. With the limit on, waves 0 to 4 allow tier 1, waves 5 to 9
// up to tier 2 and waves 10 to 14 up to tier 3.
int ZombieWaveCreateManager::allowed_tier(int wave) const {
    if (is_survival_mode_ || !zombie_limit_ || wave >= 15)
        return 0;
    return wave < 5 ? 1 : wave < 10 ? 2 : 3;
}

bool ZombieWaveCreateManager::is_tier_allowed(ZombieType kind, int max_tier) {
    if (max_tier == 0)
        return true;
    const ZombieWaveTables::Entry* entry = ZombieWaveTables::find(kind);
    // Under a limit, a kind whose tier is below 1 is refused at every wave.
    return entry && entry->tier >= 1 && entry->tier <= max_tier;
}

// Copies the allowed kinds with their current weights, so it has to run after _update_weights.
// Without a limit the pool stays empty, and nothing draws from it because is_tier_allowed then
// accepts every kind.
void ZombieWaveCreateManager::build_allowed_pool(int max_tier) {
    allowed_pool_.clear();
    if (max_tier == 0)
        return;
    for (const RandomPicker::Item& item : zombie_choose_random_pool_.get_all_items()) {
        if (is_tier_allowed(ZombieType(item.data.to_int()), max_tier))
            allowed_pool_.add_item(item.data, item.weight, false, false);
    }
    allowed_pool_.rebuild_alias_table();
}

// Bungees and spider imps are spawned here and never enter the list, so composing a wave already
// changes the lawn and should happen once per wave. Callers charge their power either way, even
// when no cell was found for them.
void ZombieWaveCreateManager::take_kind(ZombieType kind) {
    if (kind == Z::Z021Bungi)
        spawn_bungi_zombies();
    else if (kind == Z::Z033SpiderImp)
        spawn_spider_zombies();
    else
        wave_zombie_types_.push_back(kind);
}

// Forced kinds come first, then the flag group, then random draws until the budget or the zombie
// count runs out. The result refers to a member that the next call clears and refills.
const std::vector<ZombieType>& ZombieWaveCreateManager::get_curr_wave_zombie_list(int wave, bool is_big_wave,
                                                                                  int64_t limit) {
    _update_weights(wave);
    if (is_big_wave) {
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_other_SFX("siren");
    }
    wave_zombie_types_.clear();
    int64_t total = 0;
    int64_t spare = max_zombies_per_wave;
    // With 20 waves this is wave 10. The forced kind uses power but does not lower spare.
    if (wave == max_wave_ / 2 && must_be_chosen_zombie_ != Z::Null) {
        take_kind(must_be_chosen_zombie_);
        total += power_of(must_be_chosen_zombie_);
    }
    // Outside survival the last wave brings every listed kind, whatever the budget. If that
    // already reaches the limit, the drawing loop does not run.
    if (wave == max_wave_ - 1 && !is_survival_mode_) {
        for (ZombieType kind : all_types_zombie_) {
            take_kind(kind);
            total += power_of(kind);
        }
    }
    if (is_big_wave) {
        const int norms = wave == 9 ? 4 : 8;
        wave_zombie_types_.push_back(Z::Z002Flag);
        wave_zombie_types_.insert(wave_zombie_types_.end(), size_t(norms), Z::Z001Norm);
        // The flag zombie and each ordinary one count 1 here. At multiplier 1, wave 9 has a limit
        // of 10 and spends 5 on this group, leaving 5; wave 19 has 17 and spends 9, leaving 8.
        total += 1 + norms;
        spare -= 1 + norms;
    }
    const int max_tier = allowed_tier(wave);
    build_allowed_pool(max_tier);
    auto fill_with_norm = [&](int64_t count) {
        for (int64_t i = 0; i < count; ++i) {
            wave_zombie_types_.push_back(Z::Z001Norm);
            ++total;
            --spare;
        }
    };
    int missed = 0;
    while (spare > 0 && total < limit) {
        const Variant drawn = zombie_choose_random_pool_.get_random_item();
        if (drawn.is_null()) {
            print_warning("wave " + std::to_string(wave) +
                          ": no kind to draw; the rest of the wave is ordinary zombies");
            fill_with_norm(std::min(limit - total, spare));
            break;
        }
        ZombieType kind = ZombieType(drawn.to_int());
        const int p = power_of(kind);
        // Here a draw is taken even if it overshoots the limit, and tiers are not checked. The
        // loop still ends once total reaches the limit, so only the last draw can go past it.
        if (not_power_limit_) {
            take_kind(kind);
            total += p;
            --spare;
            continue;
        }
        if (total + p <= limit) {
            // A kind above the wave's tier is exchanged for one from the allowed pool, if there is
            // any; otherwise it stays. The power charged is still that of the first draw.
            if (!is_tier_allowed(kind, max_tier) && !allowed_pool_.is_empty())
                kind = ZombieType(allowed_pool_.get_random_item().to_int());
            take_kind(kind);
            total += p;
            --spare;
            missed = 0;
        } else if (limit - total < min_power_) {
            fill_with_norm(limit - total);
            break;
        } else if (++missed >= kMaxMissedDraws) {
            print_warning("wave " + std::to_string(wave) + ": no drawn kind fits the remaining power " +
                          std::to_string(limit - total) + "; the rest of the wave is ordinary zombies");
            fill_with_norm(std::min(limit - total, spare));
            break;
        }
    }
    return wave_zombie_types_;
}

bool ZombieWaveCreateManager::is_early_blocked_lane(int lane) const {
    if (is_pool_scene_)
        return lane == 2 || lane == 3;
    if (is_cellar_scene_)
        return lane == 1 || lane == 2;
    return false;
}

// Draws a lane and, up to kEarlyWaveLast, draws again while the lane is one of the blocked middle
// ones. Each redraw also enters the lane memory. A zombie is never dropped: if no redraw helps, it
// keeps its last lane.
int ZombieWaveCreateManager::choose_lane(ZombieType kind, int wave,
                                         std::span<const double> special_base_weight) {
    const ZombieRowType row_type = row_type_of(kind);
    int lane = zombie_choose_row_system_.select_spawn_row(row_type, special_base_weight);
    if (wave > kEarlyWaveLast || !is_early_blocked_lane(lane))
        return lane;
    const ZombieChooseRowSystem::Weights weights =
        zombie_choose_row_system_.calculate_smooth_weights(row_type);
    bool has_free_lane = false;
    // The smoothing never lowers a suitable lane's weight to 0, so a positive weight means the
    // kind can walk there. A kind whose only lanes are blocked skips the redraws.
    for (int i = 0; i < zombie_choose_row_system_.lane_count(); ++i)
        has_free_lane = has_free_lane || (weights[size_t(i)] > 0.0 && !is_early_blocked_lane(i));
    for (int attempt = 0; has_free_lane && attempt < kMaxLaneRedraws && is_early_blocked_lane(lane);
         ++attempt)
        lane = zombie_choose_row_system_.select_spawn_row(row_type);
    if (is_early_blocked_lane(lane))
        print_warning("wave " + std::to_string(wave) + ": kind " + std::to_string(int(kind)) +
                      " finds no lane that the first waves may use; it keeps lane " + std::to_string(lane));
    return lane;
}

const std::vector<Zombie000Base*>& ZombieWaveCreateManager::create_curr_wave_all_zombies(int wave,
                                                                                         bool is_big_wave) {
    const std::vector<ZombieType>& kinds = create_curr_wave_zombie_list(wave, is_big_wave);
    wave_all_zombies_.clear();
    wave_lanes_.clear();
    // The list has been composed by now, so bungees and spider imps may already stand on the lawn
    // although nothing is returned.
    if (!zombie_manager_ || zombie_manager_->zombie_lane_count() == 0)
        return wave_all_zombies_;
    std::array<double, ZombieChooseRowSystem::kMaxLanes> bobsled_weights{};
    bool is_bobsled_weights_made = false;
    double bobsled_weight_sum = 0.0;
    for (ZombieType kind : kinds) {
        std::span<const double> special;
        if (kind == Z::Z014Bobsled) {
            // Ice roads are looked up at the wave's first bobsled and the result serves the others
            // in the same wave.
            if (!is_bobsled_weights_made) {
                is_bobsled_weights_made = true;
                const auto& roads = zombie_manager_->all_ice_roads();
                std::string printed = "雪橇僵尸行权重:";
                for (size_t i = 0; i < roads.size() && i < bobsled_weights.size(); ++i) {
                    const bool has_road =
                        std::ranges::any_of(roads[i], [](const WeakRef<Node>& r) { return bool(r); });
                    bobsled_weights[i] = has_road ? 1.0 : 0.0;
                    bobsled_weight_sum += bobsled_weights[i];
                    printed += " " + std::to_string(int(bobsled_weights[i]));
                }
                print_line(printed);
            }
            if (bobsled_weight_sum <= 0.0)
                kind = Z::Z013Glissor;
            else
                special = std::span<const double>(bobsled_weights.data(),
                                                  size_t(zombie_manager_->zombie_lane_count()));
        }
        wave_lanes_.emplace_back(kind, choose_lane(kind, wave, special));
    }
    // Creation waits until all lanes are drawn, so the lane draws come before the random offsets
    // of the spawn positions. A zombie that could not be made is left out of the result.
    for (const auto& [kind, lane] : wave_lanes_) {
        print_line("僵尸行: " + std::to_string(lane));
        if (Zombie000Base* zombie = wave_create_zombie(kind, lane, wave))
            wave_all_zombies_.push_back(zombie);
    }
    return wave_all_zombies_;
}

Zombie000Base* ZombieWaveCreateManager::wave_create_zombie(
    ZombieType zombie_type, int lane, int curr_wave,
    const std::function<void(Zombie000Base&)>& init_zombie_special) {
    ZombieRow* row = zombie_manager_ ? zombie_manager_->zombie_row(lane) : nullptr;
    if (!row)
        return nullptr;
    Zombie000Base::InitDict dict{
        {Zombie000Base::E_ZInitAttr::CharacterInitType,
         Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
        {Zombie000Base::E_ZInitAttr::Lane, Variant(lane)},
        {Zombie000Base::E_ZInitAttr::CurrWave, Variant(curr_wave)},
    };
    // Only x varies, so zombies of one lane do not stand exactly on each other while y stays on
    // the row.
    const Vector2 at = row->zombie_create_position().global_position() +
                       Vector2{random_->randf_range(-kSpawnJitterX, kSpawnJitterX), 0.0};
    return zombie_manager_->create_norm_zombie(zombie_type, row, std::move(dict), at, init_zombie_special);
}

// Places a zombie on a random cell of the list, whose pointers must not be null. Unlike
// wave_create_zombie it passes no wave number, and the zombie is not among those
// create_curr_wave_all_zombies returns.
void ZombieWaveCreateManager::spawn_on_cell(ZombieType kind, const std::vector<PlantCell*>& cells) {
    if (cells.empty() || !zombie_manager_)
        return;
    PlantCell& cell = *cells[random_->index(cells.size())];
    const int lane = cell.row_col[0];
    ZombieRow* row = zombie_manager_->zombie_row(lane);
    if (!row)
        return;
    Zombie000Base::InitDict dict{
        {Zombie000Base::E_ZInitAttr::CharacterInitType,
         Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
        {Zombie000Base::E_ZInitAttr::Lane, Variant(lane)},
    };
    // x is the middle of the cell, so a cell at 400 that is 80 wide gives 440; y comes from the
    // row's spawn point, not from the cell.
    const Vector2 at{cell.global_position().x + cell.size().x / 2.0,
                     row->zombie_create_position().global_position().y};
    zombie_manager_->create_norm_zombie(kind, row, std::move(dict), at,
                                        ZombieManager::special_for_cell(kind, cell));
}

void ZombieWaveCreateManager::spawn_bungi_zombies() {
    const MainGameManager* root = zombie_manager_ ? zombie_manager_->main_game() : nullptr;
    if (const PlantCellManager* lawn = root ? root->plant_cell_manager() : nullptr)
        spawn_on_cell(Z::Z021Bungi, lawn->get_cell_have_plant());
}

void ZombieWaveCreateManager::spawn_spider_zombies() {
    const MainGameManager* root = zombie_manager_ ? zombie_manager_->main_game() : nullptr;
    if (const PlantCellManager* lawn = root ? root->plant_cell_manager() : nullptr)
        spawn_on_cell(Z::Z033SpiderImp, lawn->get_cell_spider_zombie_cell());
}

// Acts only on the final wave, and only when the lawn is not frozen and has a water lane. Lanes
// are gathered first so that each draw below lands on water.
void ZombieWaveCreateManager::spawn_special_zombie_in_big_wave(bool is_final) {
    if (!is_final || !zombie_manager_)
        return;
    if (zombie_manager_->is_ice()) {
        print_line("被冰冻无法生成珊瑚僵尸");
        return;
    }
    print_line("生成珊瑚僵尸");
    std::array<int, ZombieChooseRowSystem::kMaxLanes> pool_lanes{};
    size_t pool_count = 0;
    for (int lane = 0; lane < zombie_manager_->zombie_lane_count() && pool_count < pool_lanes.size();
         ++lane) {
        if (zombie_manager_->lane_row_type(lane) == ZombieRowType::Pool)
            pool_lanes[pool_count++] = lane;
    }
    if (pool_count == 0) {
        print_line("无水路,无法生成珊瑚僵尸");
        return;
    }
    for (int i = 0; i < kSeaweedCount; ++i) {
        const ZombieType kind = kSeaweedTypes[random_->index(kSeaweedTypes.size())];
        const int lane = pool_lanes[random_->index(pool_count)];
        // Wave -1 matches no real wave, since those count from 0. The mark is handed over as a
        // setup callback rather than set on the returned zombie.
        Zombie000Base* zombie =
            wave_create_zombie(kind, lane, -1, [](Zombie000Base& seaweed) { seaweed.is_seaweed = true; });
        if (zombie) {
            const Vector2 at = zombie->global_position();
            // The zombie is created at the row's spawn point and then moved along x into the
            // seaweed range; y is kept so it stays in its lane.
            zombie->set_global_position({random_->randf_range(kSeaweedMinX, kSeaweedMaxX), at.y});
        }
    }
}

}  // namespace lk::game
