#pragma once
// ZombieWaveCreateManager: which zombies each wave brings, and where they walk in. A wave's power limit
// grows with its number (times the level's multiplier, or the difficulty when the multiplier is 1);
// kinds are drawn by weight from the round's pool until the limit or the wave's room (45) is used up.
// Early waves of single-round levels admit only the weaker tiers; flag waves open with a flag zombie
// and ordinary zombies; the middle wave brings the level's must-be-chosen kind and the final wave of a
// single-round level one of every kind. Bungees and spider imps are not walked in: each drawn one drops
// at once onto a cell. The list is then placed lane by lane (ZombieChooseRowSystem), bobsleds only on
// lanes with an ice road, and the final wave brings three seaweed zombies into the pool lanes.
//
// Every loop is bounded: redraws of a kind outside the wave's tiers take from the pool filtered to
// those tiers (all kinds when none is there), min_power counts only drawable kinds, and when nothing
// drawable fits the rest of the wave is filled with ordinary zombies, with a warning. The base lists
// of the many-zombie and banana levels are clamped to their last entry past their end.
//
// Composition needs no scene (the benchmark composes whole levels); placement and the special spawns
// use the zombie manager given to init and do nothing without one. Draws come from the RandomSource
// given at construction, so a seed replays a level's waves exactly.
#include <array>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/object.h"
#include "game/consts/zombie_wave_tables.h"
#include "game/core/random_picker.h"
#include "game/core/random_source.h"
#include "game/manager/zm_zombie_choose_row_system.h"
#include "game/resources/level_date_resource/level_data_fields.h"

namespace lk::game {

class PlantCell;
class ZombieManager;
class Zombie000Base;

class ZombieWaveCreateManager : public Node {
  public:
    static constexpr int max_zombies_per_wave = 45;
    // Draws in a row that may miss the remaining power before the rest is filled with ordinary zombies.
    static constexpr int kMaxMissedDraws = 1000;
    // Redraws of a lane that the back yard or the cellar keeps free in the first waves.
    static constexpr int kMaxLaneRedraws = 64;
    static constexpr int kEarlyWaveLast = 4;
    static constexpr double kSpawnJitterX = 10.0;
    static constexpr std::array<ZombieType, 3> kSeaweedTypes = {ZombieType::Z001Norm, ZombieType::Z003Cone,
                                                                ZombieType::Z005Bucket};
    static constexpr int kSeaweedCount = 3;
    static constexpr double kSeaweedMinX = 500.0;
    static constexpr double kSeaweedMaxX = 750.0;

    explicit ZombieWaveCreateManager(RandomSource& random = RandomSource::global());

    // Takes the level's settings and the round's kinds; max_wave is the round save's when one is
    // loaded. The zombie manager (null for composition alone) places and counts the zombies.
    void init_zombie_wave_create_manager(const LevelDataFields& game_para,
                                         const std::vector<ZombieType>& kinds, ZombieManager* zombie_manager);
    // Rebuilds the draw pool and min_power from the round's kinds.
    void update_zombie_refresh_types(const std::vector<ZombieType>& kinds);

    int64_t calculate_wave_power_limit(int wave, bool is_big_wave);
    // The wave's kinds, in the order added (valid until the next wave); drawn bungees and spider imps
    // drop onto cells meanwhile and are not in it.
    const std::vector<ZombieType>& create_curr_wave_zombie_list(int wave, bool is_big_wave);
    const std::vector<ZombieType>& get_curr_wave_zombie_list(int wave, bool is_big_wave, int64_t limit);
    void _update_weights(int wave);

    // Makes the wave's zombies on their lanes; the list of those made.
    const std::vector<Zombie000Base*>& create_curr_wave_all_zombies(int wave, bool is_big_wave);
    Zombie000Base* wave_create_zombie(ZombieType zombie_type, int lane, int curr_wave,
                                      const std::function<void(Zombie000Base&)>& init_zombie_special = {});
    void spawn_bungi_zombies();
    void spawn_spider_zombies();
    void spawn_special_zombie_in_big_wave(bool is_final = false);

    // The kind's working weight (0 for a kind that is not drawn).
    int zombie_weight(ZombieType kind) const;
    const RandomPicker& zombie_choose_random_pool() const { return zombie_choose_random_pool_; }
    int min_power() const { return min_power_; }
    int max_wave() const { return max_wave_; }
    bool is_survival_mode() const { return is_survival_mode_; }
    bool zombie_disappear() const { return zombie_disappear_; }
    const std::vector<ZombieType>& all_types_zombie() const { return all_types_zombie_; }
    ZombieChooseRowSystem& zombie_choose_row_system() { return zombie_choose_row_system_; }
    // The lane chosen for each kind of the last wave placed, in list order.
    const std::vector<std::pair<ZombieType, int>>& wave_lanes() const { return wave_lanes_; }

  private:
    // The highest tier a drawn kind may have at this wave; 0 when every kind is allowed.
    int allowed_tier(int wave) const;
    static bool is_tier_allowed(ZombieType kind, int max_tier);
    void build_allowed_pool(int max_tier);
    // Adds the kind to the list, or drops a bungee or spider imp onto a cell at once.
    void take_kind(ZombieType kind);
    // Power of a kind of the table (0, reported, for any other).
    static int power_of(ZombieType kind);
    int base_of(int wave);
    int choose_lane(ZombieType kind, int wave, std::span<const double> special_base_weight);
    bool is_early_blocked_lane(int lane) const;
    void spawn_on_cell(ZombieType kind, const std::vector<PlantCell*>& cells);

    RandomSource* random_;
    ZombieManager* zombie_manager_ = nullptr;
    ZombieChooseRowSystem zombie_choose_row_system_;
    std::array<int, ZombieWaveTables::kEntries.size()> zombie_weights_{};
    RandomPicker zombie_choose_random_pool_;
    RandomPicker allowed_pool_;
    std::array<bool, 64> is_round_kind_{};  // by kind number, for the kinds below 64
    int min_power_ = 100;
    int zombie_multy_ = 1;
    ZombieType must_be_chosen_zombie_ = ZombieType::Null;
    bool plenty_of_zombies_ = false;
    bool banana_zombie_ = false;
    bool zombie_limit_ = true;
    bool not_power_limit_ = false;
    bool zombie_disappear_ = false;
    bool is_survival_mode_ = false;
    bool is_pool_scene_ = false;
    bool is_cellar_scene_ = false;
    bool is_weight_update_printed_ = false;
    bool is_base_clamp_reported_ = false;
    int max_wave_ = 30;
    std::vector<ZombieType> all_types_zombie_;
    std::vector<ZombieType> wave_zombie_types_;
    std::vector<std::pair<ZombieType, int>> wave_lanes_;
    std::vector<Zombie000Base*> wave_all_zombies_;
};

}  // namespace lk::game
