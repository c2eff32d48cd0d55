/*
 * Drives each wave through one path: start_next_wave refuses or launches the coroutine
 * run_next_wave, which raises the wave number, waits out the banner of a flag wave and ends in
 * finish_wave_start. That last step makes the zombies, then gives their summed hit points to the
 * refresh manager, whose signal_refresh leads back to start_next_wave. init_zombie_wave_manager
 * must run before start_first_wave, and between rounds start_next_game_zombie_wave_mananger_update
 * raises the limit that otherwise stops the loop.
 */
#include "game/manager/zm_zombie_wave_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "game/battle_seams/wave_progress_display.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/core/global.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/tombstone/tomb_stone.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

// Both child managers and the tombstone draws share one random source, so an added or reordered
// draw in any of them shifts the draws that follow in the others.
ZombieWaveManager::ZombieWaveManager(ZombieManager& zombie_manager, RandomSource& random)
    : Node("ZombieWaveManager"), zombie_manager_(zombie_manager), random_(random) {
    refresh_manager_ = make_child<ZombieWaveRefreshManager>(random);
    create_manager_ = make_child<ZombieWaveCreateManager>(random);
    every_wave_progress_timer_ = make_child<Timer>("EveryWaveProgressTimer");
    every_wave_progress_timer_->set_wait_time(kProgressTickSeconds);
    every_wave_progress_timer_->timeout.connect(this, [this] { on_progress_tick(); });
    refresh_manager_->signal_refresh.connect(this, [this] { start_next_wave(); });
    refresh_manager_->signal_norm_time.connect(
        this, [this](double time) { update_progress_bar_segment_mini_every_sec(time); });
}

WaveProgressDisplay* ZombieWaveManager::display() const {
    const MainGameManager* root = zombie_manager_.main_game();
    return root ? root->wave_progress_display() : nullptr;
}

void ZombieWaveManager::init_zombie_wave_manager(const ResourceLevelData& game_para) {
    is_have_tombston_ = game_para.is_have_tombston;
    max_wave_one_round_ = game_para.max_wave;
    // A save restores both numbers, since waves count on over all rounds: the next start raises
    // the saved wave by one.
    if (game_para.save_game_data_main_game) {
        curr_wave_ = game_para.save_game_data_main_game->curr_wave;
        max_wave_ = game_para.save_game_data_main_game->curr_max_wave;
    } else {
        // start_next_wave adds one before using the number, so the first wave is 0.
        curr_wave_ = -1;
        max_wave_ = game_para.max_wave;
    }
    // wave_type finds a final wave only at an index ending in 9, so a round must end on one. This
    // check also has to come before the bar is set up and the share of a wave is worked out from
    // the length below.
    if (max_wave_one_round_ < 10 || max_wave_one_round_ % 10 != 0) {
        print_error("waves: a round of " + std::to_string(max_wave_one_round_) +
                    " waves is no multiple of 10 of at least 10; the round has 10 waves");
        max_wave_one_round_ = 10;
        max_wave_ = std::max(max_wave_, 10);
    }
    if (WaveProgressDisplay* bar = display())
        bar->init_flag_from_wave(max_wave_one_round_);
    progress_bar_segment_every_wave_ = wave_progress_at(1, max_wave_one_round_);
    // The kinds are read from the zombie manager here, so its zombie_refresh_types must be filled
    // before this call.
    create_manager_->init_zombie_wave_create_manager(game_para, zombie_manager_.zombie_refresh_types,
                                                     &zombie_manager_);
}

// With last_wave 19, wave 8 is FlagFront, 9 is Flag, 18 is FlagFront and 19 is Final. last_wave
// counts over all rounds, as wave does.
E_WaveType ZombieWaveManager::wave_type(int wave, int last_wave) {
    const int r = wave % 10;
    if (r == 8)
        return E_WaveType::FlagFront;
    if (r == 9)
        return wave == last_wave ? E_WaveType::Final : E_WaveType::Flag;
    return E_WaveType::Norm;
}

std::string_view ZombieWaveManager::wave_type_name(E_WaveType type) {
    switch (type) {
        case E_WaveType::Norm:
            return "Norm";
        case E_WaveType::FlagFront:
            return "FlagFront";
        case E_WaveType::Flag:
            return "Flag";
        case E_WaveType::Final:
            return "Final";
    }
    return "Norm";
}

void ZombieWaveManager::start_first_wave() {
    start_next_wave();
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("start");
    every_wave_progress_timer_->start();
    if (WaveProgressDisplay* bar = display())
        bar->set_bar_visible(true);
}

void ZombieWaveManager::start_next_wave() {
    // While a banner plays, the coroutine is suspended with curr_wave_ already raised; a second
    // start would raise it again and skip a number.
    if (is_wave_starting_) {
        print_warning("waves: a wave was asked for while one is being made; the request is dropped");
        return;
    }
    // Waves count from 0, so with max_wave_ 10 the last is wave 9, and a request after it is
    // dropped here until the next round raises the limit.
    if (curr_wave_ + 1 >= max_wave_) {
        print_warning("waves: the round's last wave has come; no further wave");
        return;
    }
    run(run_next_wave());
}

Task ZombieWaveManager::run_next_wave() {
    is_wave_starting_ = true;
    ++curr_wave_;
    curr_wave_type_ = wave_type(curr_wave_, max_wave_ - 1);
    const bool is_big_wave = curr_wave_type_ == E_WaveType::Flag || curr_wave_type_ == E_WaveType::Final;
    if (is_big_wave) {
        if (WaveProgressDisplay* bar = display())
            co_await bar->zombie_approach(curr_wave_type_ == E_WaveType::Final);
    }
    // An ordinary wave, or a flag wave with no display, gets here without waiting.
    finish_wave_start(is_big_wave);
}

void ZombieWaveManager::finish_wave_start(bool is_big_wave) {
    const std::vector<Zombie000Base*>& zombies =
        create_manager_->create_curr_wave_all_zombies(curr_wave_, is_big_wave);
    // Has to follow the creation above, because it reads the lanes of the last wave placed.
    log_wave();
    switch (curr_wave_type_) {
        case E_WaveType::FlagFront:
            break;
        case E_WaveType::Final:
        case E_WaveType::Flag:
            // The flag's index within the round, from 0: in a round of 20 waves, wave 9 gives 0
            // and wave 19 gives 1, as does wave 39 in the next round.
            set_progress_bar((curr_wave_ % max_wave_one_round_) / 10);
            create_manager_->spawn_special_zombie_in_big_wave(curr_wave_type_ == E_WaveType::Final);
            if (curr_wave_type_ == E_WaveType::Final && is_have_tombston_)
                call_tombstone_create_zombie();
            break;
        case E_WaveType::Norm:
            set_progress_bar();
            break;
    }
    int total = 0;
    for (Zombie000Base* zombie : zombies) {
        // A zombie without a hit point component adds nothing to the total, yet its losses are
        // still listened to.
        if (const HpComponentZombie* hp = zombie->zombie_hp())
            total += hp->get_all_hp();
        zombie->signal_zombie_hp_loss.connect(refresh_manager_, [this](int lost, int wave) {
            refresh_manager_->judge_half_refresh(lost, wave);
        });
    }
    refresh_manager_->update_wave_health_data(total, curr_wave_type_, curr_wave_);
    // Cleared before the signal, so that a listener may ask for another wave without being turned
    // away.
    is_wave_starting_ = false;
    signal_wave_refresh.emit(curr_wave_ == max_wave_ - 1);
}

void ZombieWaveManager::call_tombstone_create_zombie() {
    const MainGameManager* root = zombie_manager_.main_game();
    const PlantCellManager* lawn = root ? root->plant_cell_manager() : nullptr;
    // The empty check also keeps the draw below from indexing an empty list.
    if (!lawn || zombie_type_candidate_tombstone.empty())
        return;
    // A stone raising its zombie may be eaten meanwhile; the list is copied first.
    const std::vector<TombStone*> stones = lawn->tombstone_list();
    for (TombStone* stone : stones) {
        const ZombieType kind =
            zombie_type_candidate_tombstone[random_.index(zombie_type_candidate_tombstone.size())];
        stone->create_new_zombie(kind);
    }
}

// Kinds are listed in order of first appearance: lanes holding kinds 1, 3, 1 give kind 1 with a
// count of 2, then kind 3 with 1. A kind without a name is logged by its number.
void ZombieWaveManager::log_wave() const {
    std::vector<std::pair<ZombieType, int>> counts;
    for (const auto& [kind, lane] : create_manager_->wave_lanes()) {
        auto found = std::ranges::find(counts, kind, &std::pair<ZombieType, int>::first);
        if (found == counts.end())
            counts.emplace_back(kind, 1);
        else
            ++found->second;
    }
    std::string line =
        "wave " + std::to_string(curr_wave_) + " " + std::string(wave_type_name(curr_wave_type_)) + ":";
    const Global* global = Global::singleton();
    for (const auto& [kind, count] : counts) {
        const std::string_view name =
            global ? global->character_registry().get_zombie_info(kind).zombie_name : "";
        line += " " + (name.empty() ? std::to_string(int(kind)) : std::string(name)) + " x" +
                std::to_string(count);
    }
    print_line(line);
}

void ZombieWaveManager::set_progress_bar(int curr_flag) {
    // The bar covers one round, so the running number is reduced first: wave 13 with 10 waves a
    // round stands at place 3.
    if (WaveProgressDisplay* bar = display())
        bar->set_progress(wave_progress_at(curr_wave_ % max_wave_one_round_, max_wave_one_round_), curr_flag);
}

// Spreads one wave's share of the bar over the wave's timer. A 25 s timer gives share / 25 per
// tick, but share / 31 on a flag wave, which makes the creep slower there.
void ZombieWaveManager::update_progress_bar_segment_mini_every_sec(double time) {
    const double seconds = curr_wave_ % 10 == 9 ? time + kFlagWaveCreepExtraSeconds : time;
    progress_bar_segment_mini_every_sec_ = progress_bar_segment_every_wave_ / seconds;
}

void ZombieWaveManager::on_progress_tick() {
    if (WaveProgressDisplay* bar = display())
        bar->set_progress_add_every_sec(progress_bar_segment_mini_every_sec_);
}

// curr_wave_ is kept: after a first round of 10, max_wave_ becomes 20 and the next start brings
// wave 10. The zombie manager must already hold the new round's kinds, as the draw pool is rebuilt
// from them.
void ZombieWaveManager::start_next_game_zombie_wave_mananger_update() {
    max_wave_ += max_wave_one_round_;
    // The tick timer is not stopped between rounds; a zero step keeps the bar still until the next
    // wave reports its time.
    progress_bar_segment_mini_every_sec_ = 0.0;
    if (WaveProgressDisplay* bar = display()) {
        bar->start_next_game_flag_progress_bar_update();
        bar->set_bar_visible(false);
    }
    create_manager_->update_zombie_refresh_types(zombie_manager_.zombie_refresh_types);
}

}  // namespace lk::game
