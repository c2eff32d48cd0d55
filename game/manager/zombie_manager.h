#pragma once
// ZombieManager: the battle's sub-manager for zombies and its one zombie factory. Every battle zombie,
// from a wave, a vase, a zombie card or another zombie, is made by create_norm_zombie, which keeps the
// per-lane lists (live zombies that are not hypnotised), the flat list (every zombie made that has not
// died) and the count right on every create, death, hypnosis and lane change. It runs the waves in the
// Norm zombie mode (ZombieWaveManager), previews the round's kinds on the street, applies the
// battle-wide effects (freeze, lane fire, blow-away), groans, raises and lowers the music's drum layer
// with the count, removes zombies that left the field, and ends the level: "create_trophy" once, when
// the last zombie dies (or is hypnotised) after the last wave began. In multi-round levels it chooses
// each round's kinds and asks for the next round 49 s after the last wave began.
//
// The lanes are the battle's "ZombieRows" children, taken at init_manager. In the whack-a-zombie mode
// its HammerZombieManager brings the groups from 2 s after the main game begins. Timers pause with the
// game. Draws come from
// the RandomSource given at construction.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/time/timer.h"
#include "engine/ui/label.h"
#include "game/battle_seams/battle_zombies.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/consts/const_level_data.h"
#include "game/core/main_scene_registry.h"
#include "game/core/random_source.h"
#include "game/manager/main_game_sub_manager.h"

namespace lk::game {

class ZombieRow;
class ZombieShowInStart;
class ZombieWaveManager;
class HammerZombieManager;

class ZombieManager : public MainGameSubManager, public BattleZombies {
  public:
    using InitDict = ZombieInitDict;
    using InitSpecial = ZombieInitSpecial;
    using E_MonsterMode = ConstLevelData::E_MonsterMode;
    using GameBg = ConstLevelData::GameBg;

    // Zombies outside this span of global x are removed by the leave check.
    static constexpr double kZombieRangeMinX = -300.0;
    static constexpr double kZombieRangeMaxX = 1000.0;
    static constexpr double kMultiRoundEndWaveTime = 49.0;
    static constexpr double kCheckZombieEndWaveSeconds = 2.0;
    static constexpr double kGroanFirstSeconds = 20.0;
    static constexpr double kGroanMinSeconds = 15.0;
    static constexpr double kGroanMaxSeconds = 25.0;
    static constexpr int kDrumRaiseCount = 10;
    static constexpr int kDrumLowerCount = 3;
    static constexpr int kLaneFireDamage = 1800;
    static constexpr double kHammerStartSeconds = 2.0;
    static constexpr std::string_view kLabelZombieSumText = "当前僵尸数量：";
    static constexpr Vector2 kLabelZombieSumPosition{6.0, 562.0};

    explicit ZombieManager(RandomSource& random = RandomSource::global());
    ~ZombieManager() override;

    void init_manager() override;
    // Starts the waves start_time seconds (of game time) later.
    void start_game();

    // At the start of every wave: whether it is the last; the leave check runs.
    void wave_refresh(bool curr_is_end_wave);
    // The battle root has advanced its round: this round's kinds, and the waves carry on.
    void start_next_game_zombie_mananger_update();
    void update_multi_round_zombie_refresh_types(int curr_round, MainScenes game_sences, GameBg game_BG);
    void create_prepare_show_zombies();
    void delete_prepare_show_zombies();

    // Battle-wide effects.
    void ice_all_zombie(double time_ice, double time_decelerate);
    void jalapeno_bomb_lane_zombie(int lane);
    void jalapeno_bomb_item_lane(int lane);
    void blover_blow_away_in_sky_zombie();
    void death_all_zombie();
    // Removes every zombie outside kZombieRangeMinX..kZombieRangeMaxX.
    void set_zombie_death_over_view();

    // BattleZombies, with the lanes the planting hand uses (ZombieLanes)
    int zombie_lane_count() const override { return int(all_zombie_rows_.size()); }
    ZombieRowType lane_row_type(int lane) const override;
    Vector2 lane_spawn_global_position(int lane) const override;
    const std::vector<ZombieRow*>& all_zombie_rows() const override { return all_zombie_rows_; }
    ZombieRow* zombie_row(int lane) const override;
    int lane_nearest_to(double global_y) const override;
    Zombie000Base* create_norm_zombie(ZombieType zombie_type, Node* zombie_parent, InitDict zombie_init_para,
                                      Vector2 global_pos = {},
                                      const InitSpecial& init_zombie_special = {}) override;
    Node* create_norm_zombie(ZombieType zombie_type, int lane, Vector2 global_position,
                             LawnCell& cell) override;
    ZombieInitSpecial drop_onto_cell(ZombieType zombie_type, LawnCell& cell) const override;
    void add_ice_road(int lane, Node& road) override;
    void remove_ice_road(int lane, const Node& road) override;
    const std::vector<std::vector<WeakRef<Node>>>& all_ice_roads() const override { return all_ice_roads_; }

    // The special set-up of the kinds that drop onto a cell (the bungee and the spider imp); none for
    // any other kind.
    static InitSpecial special_for_cell(ZombieType zombie_type, LawnCell& cell);

    const std::vector<std::vector<WeakRef<Zombie000Base>>>& all_zombies_2d() const { return all_zombies_2d_; }
    const std::vector<WeakRef<Zombie000Base>>& all_zombies_1d() const { return all_zombies_1d_; }
    int curr_zombie_num() const { return curr_zombie_num_; }
    bool is_end_wave() const { return is_end_wave_; }
    bool is_ice() const { return is_ice_; }
    E_MonsterMode monster_mode() const { return monster_mode_; }
    RandomSource& random() const { return *random_; }

    // The kinds this round's waves draw from, and whether bungees come.
    std::vector<ZombieType> zombie_refresh_types;
    bool is_bungi = false;
    // Set by the battle root before the main game: the level's start time, 5 in later rounds.
    double start_time = 15.0;

    ZombieWaveManager& zombie_wave_manager() const { return *zombie_wave_manager_; }
    // The whack-a-zombie groups, or null outside that mode.
    HammerZombieManager* hammer_zombie_manager() const { return hammer_zombie_manager_; }
    ZombieShowInStart& zombie_show_in_start() const { return *zombie_show_in_start_; }
    Label* label_zombie_sum() const { return label_zombie_sum_.get(); }
    Timer& check_zombie_end_wave_timer() const { return *check_zombie_end_wave_timer_; }
    Timer& groan_timer() const { return *groan_timer_; }
    // Null until the last wave of a round began.
    Timer* multi_round_timer() const { return multi_round_timer_; }

    Signal<int> signal_curr_zombie_num_change;

    void _ready() override;

  private:
    void collect_lanes();
    void event_bus_subscribe();
    void set_curr_zombie_num(int num);
    void on_zombie_death(Zombie000Base& zombie);
    void on_zombie_hypno(Zombie000Base& zombie);
    void on_zombie_lane_update(Zombie000Base& zombie);
    void end_of_level_check(const Zombie000Base& zombie);
    void on_groan_timeout();
    void on_ice_timeout();
    void start_multi_round_timer();
    Task start_waves_after_wait();
    Task start_hammer_zombies_after_wait();
    // Drops the zombie (and any freed entry) from a list.
    static bool remove_from(std::vector<WeakRef<Zombie000Base>>& list, const Zombie000Base& zombie);

    RandomSource* random_;
    std::vector<ZombieRow*> all_zombie_rows_;
    std::vector<std::vector<WeakRef<Zombie000Base>>> all_zombies_2d_;
    std::vector<WeakRef<Zombie000Base>> all_zombies_1d_;
    std::vector<std::vector<WeakRef<Node>>> all_ice_roads_;
    int curr_zombie_num_ = 0;
    bool is_end_wave_ = false;
    bool is_trophy_published_ = false;
    bool is_ice_ = false;
    E_MonsterMode monster_mode_ = E_MonsterMode::Norm;

    ZombieWaveManager* zombie_wave_manager_;
    HammerZombieManager* hammer_zombie_manager_ = nullptr;
    ZombieShowInStart* zombie_show_in_start_;
    Timer* check_zombie_end_wave_timer_;
    Timer* groan_timer_;
    Timer* multi_round_timer_ = nullptr;
    Timer* ice_timer_ = nullptr;
    WeakRef<Label> label_zombie_sum_;
};

}  // namespace lk::game
