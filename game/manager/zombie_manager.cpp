/*
 * Makes the battle's zombies and keeps three records of them in step: the lane lists, the flat
 * list and the count. The long create_norm_zombie enters each new zombie in them and connects its
 * death, hypnosis and lane signals, and those handlers later take it out or move it. Each change
 * of the count goes through set_curr_zombie_num, which tells the wave code, the label and the drum
 * music. collect_lanes must run before a zombie is made, because lane numbers index vectors that
 * it fills. The level ends when the count reaches zero while is_end_wave_ is set, so both are
 * updated before end_of_level_check runs.
 */
#include "game/manager/zombie_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/render/canvas_layer.h"
#include "engine/ui/label.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/lawn_cell.h"
#include "game/battle_seams/seam_ref.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/zombie/zombie_cell_dropper.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/global_read_data.h"
#include "game/core/sound_manager.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/zm_hammer_zombie_manager.h"
#include "game/manager/zm_zombie_show_in_start.h"
#include "game/manager/zm_zombie_wave_manager.h"

namespace lk::game {

namespace {

using Z = ZombieType;
using Attr = Zombie000Base::E_ZInitAttr;

// Calls fn on every live zombie of the list, from the last to the first, on a copy: the calls may
// kill zombies and so shorten the list.
template <class F>
void for_each_backwards(const std::vector<WeakRef<Zombie000Base>>& list, F&& fn) {
    const std::vector<WeakRef<Zombie000Base>> snapshot = list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        // A zombie freed by an earlier call of fn reads as null here and is skipped.
        if (Zombie000Base* zombie = it->get())
            fn(*zombie);
    }
}

// The method is looked up by name, so a boss that has no such method counts as head up.
bool is_head_down(Zombie000Base& boss) {
    return boss.has_method("_is_head_animation") && boss.call("_is_head_animation").to_bool();
}

}  // namespace

// The sub-managers and the first two timers are made here, so their pointers hold from
// construction on. The hammer manager and the other timers are made on first use and stay null
// until then.
ZombieManager::ZombieManager(RandomSource& random) : MainGameSubManager("ZombieManager"), random_(&random) {
    zombie_wave_manager_ = make_child<ZombieWaveManager>(*this, random);
    zombie_show_in_start_ = make_child<ZombieShowInStart>(*this, random);
    check_zombie_end_wave_timer_ = make_child<Timer>("CheckZombieEndWaveTimer");
    check_zombie_end_wave_timer_->set_wait_time(kCheckZombieEndWaveSeconds);
    check_zombie_end_wave_timer_->timeout.connect(this, [this] { set_zombie_death_over_view(); });
    groan_timer_ = make_child<Timer>("GroanTimer");
    // One shot, because on_groan_timeout starts the timer again with a new random length after
    // each groan.
    groan_timer_->set_one_shot(true);
    groan_timer_->set_wait_time(kGroanFirstSeconds);
    groan_timer_->timeout.connect(this, [this] { on_groan_timeout(); });
    zombie_wave_manager_->signal_wave_refresh.connect(this, [this](bool is_end) { wave_refresh(is_end); });
}

ZombieManager::~ZombieManager() = default;

void ZombieManager::_ready() {
    groan_timer_->start();
    // The handlers are registered whether or not there is an interface to show the count on.
    event_bus_subscribe();
    if (MainGameManager* root = main_game(); root && root->battle_interface()) {
        if (auto* layer = root->get_node_as<CanvasLayer>(battle_nodes::kInterfaceLayer)) {
            auto* label = layer->make_child<Label>("LabelZombieSum");
            root->battle_interface()->dress_title(*label, 14);
            label->set_mouse_filter(Control::MouseFilter::Ignore);
            label->set_position(kLabelZombieSumPosition);
            label->set_text(std::string(kLabelZombieSumText) + "0");
            // Held weakly because the label is a child of the interface layer, not of this
            // manager, and may be gone when the count next changes.
            label_zombie_sum_ = label;
        }
    }
}

void ZombieManager::event_bus_subscribe() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    bus->subscribe(
        events::kIceAllZombie, this, "ice_all_zombie",
        [this](double time_ice, double time_decelerate) { ice_all_zombie(time_ice, time_decelerate); });
    bus->subscribe(events::kJalapenoBombItemLane, this, "jalapeno_bomb_item_lane",
                   [this](int lane) { jalapeno_bomb_item_lane(lane); });
    bus->subscribe(events::kJalapenoBombLaneZombie, this, "jalapeno_bomb_lane_zombie",
                   [this](int lane) { jalapeno_bomb_lane_zombie(lane); });
    bus->subscribe(events::kBloverBlowAwayInSkyZombie, this, "blover_blow_away_in_sky_zombie",
                   [this] { blover_blow_away_in_sky_zombie(); });
    // Only the flag is set here. The level then ends at the next counted death or hypnosis that
    // brings the count to zero, not at this event.
    bus->subscribe(events::kEndWaveZombie, this, "end_wave_zombie", [this] { is_end_wave_ = true; });
    bus->subscribe(events::kTestDeathAllZombie, this, "death_all_zombie", [this] { death_all_zombie(); });
}

// Fills three vectors that share one index, the lane number, and so must keep equal lengths. If
// the rows node is missing they stay empty, and each later lane number fails its range check.
void ZombieManager::collect_lanes() {
    all_zombie_rows_.clear();
    all_zombies_2d_.clear();
    all_ice_roads_.clear();
    MainGameManager* root = main_game();
    Node* rows = root ? root->get_node(battle_nodes::kZombieRows) : nullptr;
    if (!rows) {
        print_error("zombie manager: the battle has no " + std::string(battle_nodes::kZombieRows) +
                    "; no zombie can walk in");
        return;
    }
    for (Node* child : rows->children()) {
        auto* row = dynamic_cast<ZombieRow*>(child);
        // Other children are skipped without taking a number, so a lane is the row's place among
        // the ZombieRow children, not its child index.
        if (!row)
            continue;
        // The size is read before the push: lane 0 gets 30, lane 1 gets 80, lane 2 gets 130. Later
        // lanes thus draw over earlier ones, with 50 steps of depth for each lane.
        row->set_z_index(int(all_zombie_rows_.size()) * 50 + 30);
        all_zombie_rows_.push_back(row);
        all_zombies_2d_.emplace_back();
        all_ice_roads_.emplace_back();
    }
}

// Sets the battle up for its mode but starts no wave; start_game does that. The lanes are taken
// first, even when there is no level data.
void ZombieManager::init_manager() {
    collect_lanes();
    const ResourceLevelData* level = game_para();
    if (!level)
        return;
    monster_mode_ = level->monster_mode;
    switch (monster_mode_) {
        case E_MonsterMode::Null:
            // No wave manager is set up in this mode and so no last wave would start the leave
            // check; it runs from the beginning instead.
            check_zombie_end_wave_timer_->start();
            break;
        case E_MonsterMode::Norm: {
            const MainGameManager* root = main_game();
            // Levels of more than one round choose their kinds by round number; a single-round
            // level brings its own list.
            if (level->game_round != 1) {
                update_multi_round_zombie_refresh_types(root ? root->curr_game_round() : 1,
                                                        level->game_sences, level->game_BG);
            } else {
                is_bungi = level->is_bungi;
                zombie_refresh_types = level->zombie_refresh_types;
                // A level may ask for bungees without listing the kind. The search keeps the kind
                // from entering the list twice.
                if (is_bungi &&
                    std::ranges::find(zombie_refresh_types, Z::Z021Bungi) == zombie_refresh_types.end())
                    zombie_refresh_types.push_back(Z::Z021Bungi);
            }
            zombie_wave_manager_->init_zombie_wave_manager(*level);
            // From here on each change of the count, up or down, lets the refresh manager judge
            // whether the next wave is due.
            signal_curr_zombie_num_change.connect(this, [this](int num) {
                zombie_wave_manager_->zombie_wave_refresh_manager().judge_total_refresh(num);
            });
            break;
        }
        case E_MonsterMode::HammerZombie:
            // Made only once, so a second call neither adds another child nor connects
            // wave_refresh twice.
            if (!hammer_zombie_manager_) {
                hammer_zombie_manager_ = make_child<HammerZombieManager>(*this, *random_);
                hammer_zombie_manager_->signal_wave_refresh.connect(
                    this, [this](bool is_end_wave) { wave_refresh(is_end_wave); });
            }
            hammer_zombie_manager_->init_hammer_zombie_manager(*level);
            break;
    }
}

// Launches the delayed first wave. In the Null mode nothing is started.
void ZombieManager::start_game() {
    if (monster_mode_ == E_MonsterMode::Norm)
        run(start_waves_after_wait());
    else if (monster_mode_ == E_MonsterMode::HammerZombie && hammer_zombie_manager_)
        run(start_hammer_zombies_after_wait());
}

Task ZombieManager::start_hammer_zombies_after_wait() {
    co_await wait(kHammerStartSeconds);
    hammer_zombie_manager_->start_first_wave();
}

Task ZombieManager::start_waves_after_wait() {
    // start_time is read when this task runs, so it has to be set before start_game.
    co_await wait(start_time);
    zombie_wave_manager_->start_first_wave();
}

// The range check for lane numbers: a negative or too large one gives null, which the lane queries
// below turn into a default.
ZombieRow* ZombieManager::zombie_row(int lane) const {
    return lane >= 0 && lane < int(all_zombie_rows_.size()) ? all_zombie_rows_[size_t(lane)] : nullptr;
}

int ZombieManager::lane_nearest_to(double global_y) const {
    // Stays -1 when there are no lanes. The strict comparison below keeps the earlier lane on a
    // tie: with rows at y 100 and 200, a query for 150 gives lane 0.
    int nearest = -1;
    double best = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < all_zombie_rows_.size(); ++i) {
        const double distance =
            std::abs(all_zombie_rows_[i]->zombie_create_position().global_position().y - global_y);
        if (distance < best) {
            best = distance;
            nearest = int(i);
        }
    }
    return nearest;
}

ZombieRowType ZombieManager::lane_row_type(int lane) const {
    const ZombieRow* row = zombie_row(lane);
    return row ? row->zombie_row_type : ZombieRowType::Land;
}

Vector2 ZombieManager::lane_spawn_global_position(int lane) const {
    const ZombieRow* row = zombie_row(lane);
    return row ? row->zombie_create_position().global_position() : Vector2{};
}

// Returns a function to be run on the new zombie before it enters the tree. For kinds that drop
// onto no cell the function is empty, and create_norm_zombie tests for that before calling it.
ZombieManager::InitSpecial ZombieManager::special_for_cell(ZombieType zombie_type, LawnCell& cell) {
    if (zombie_type != Z::Z021Bungi && zombie_type != Z::Z033SpiderImp)
        return {};
    // The function may be kept and called later, so it holds a reference that can tell whether the
    // cell is still there, not a plain one.
    SeamRef<LawnCell> target(cell.cell_node(), cell);
    return [target](Zombie000Base& zombie) {
        auto* dropper = dynamic_cast<ZombieCellDropper*>(&zombie);
        if (!dropper) {
            print_error("zombie manager: kind " + std::to_string(int(zombie.zombie_type)) +
                        " drops onto no cell; it is given none");
            return;
        }
        if (LawnCell* alive = target.get())
            dropper->set_plant_cell(*alive);
    };
}

ZombieInitSpecial ZombieManager::drop_onto_cell(ZombieType zombie_type, LawnCell& cell) const {
    return special_for_cell(zombie_type, cell);
}

// Turns a lane number into the row node and the initial data, then hands over to the general
// overload. The lane is checked first because the row becomes the zombie's parent.
Node* ZombieManager::create_norm_zombie(ZombieType zombie_type, int lane, Vector2 global_position,
                                        LawnCell& cell) {
    ZombieRow* row = zombie_row(lane);
    if (!row) {
        print_error("zombie manager: lane " + std::to_string(lane) + " is no lane of this lawn");
        return nullptr;
    }
    InitDict dict{{Attr::CharacterInitType, Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
                  {Attr::Lane, Variant(lane)}};
    return create_norm_zombie(zombie_type, row, std::move(dict), global_position,
                              special_for_cell(zombie_type, cell));
}

// The order matters: the zombie gets its data, special set-up and position while still outside the
// tree, then joins its parent, then gets its signals connected and is entered in the lists. The
// count changes last, so that its listeners find the lists complete. A null return means nothing
// was added and no record changed.
Zombie000Base* ZombieManager::create_norm_zombie(ZombieType zombie_type, Node* zombie_parent,
                                                 InitDict zombie_init_para, Vector2 global_pos,
                                                 const InitSpecial& init_zombie_special) {
    LK_FAIL_COND_V(!zombie_parent, nullptr, "a zombie needs a parent");
    const Global* global = Global::singleton();
    std::unique_ptr<Node> made =
        global ? global->character_registry().get_zombie_info(zombie_type).zombie_scenes.instantiate()
               : nullptr;
    // Covers a missing Global, a scene that gives nothing and a scene of another type. In the last
    // case the unique_ptr frees the node on return, as ownership is released only after this
    // check.
    if (!dynamic_cast<Zombie000Base*>(made.get())) {
        print_error("zombie manager: kind " + std::to_string(int(zombie_type)) +
                    " has no zombie scene; no zombie is made");
        return nullptr;
    }
    std::unique_ptr<Zombie000Base> zombie(static_cast<Zombie000Base*>(made.release()));
    if (const ResourceLevelData* level = game_para()) {
        // The level's three settings overwrite what the caller passed under the same keys.
        zombie_init_para[Attr::IsMiniZombie] = Variant(level->is_mini_zombie);
        zombie_init_para[Attr::IsBigZombie] = Variant(level->is_big_zombie);
        zombie_init_para[Attr::IsZombieMode] = Variant(level->is_zombie_mode);
    }
    zombie->init_zombie(zombie_init_para);
    if (init_zombie_special)
        init_zombie_special(*zombie);
    // The position is set relative to the parent, so its origin is subtracted: a target of (500,
    // 300) under a parent at (100, 250) gives (400, 50). A parent that is no Node2D counts as
    // standing at the origin. Only the offset is removed, not rotation or scale.
    Vector2 parent_origin{};
    if (const auto* parent_2d = dynamic_cast<const Node2D*>(zombie_parent))
        parent_origin = parent_2d->global_position();
    zombie->set_position(global_pos - parent_origin);
    // The parent owns the zombie from here on; the manager keeps only weak references to it.
    Zombie000Base* added = zombie_parent->add_child(std::move(zombie));
    // Hides the body, health display and shadow only. The zombie is still listed and counted like
    // any other.
    if (zombie_wave_manager_->zombie_wave_create_manager().zombie_disappear()) {
        for (std::string_view part : {"Body/BodyCorrect", "HpComponent", "Shadow"}) {
            if (auto* hidden = added->get_node_as<CanvasItem>(part))
                hidden->set_visible(false);
        }
    }
    added->signal_character_death.connect(this, [this, added] { on_zombie_death(*added); });
    added->signal_character_be_hypno.connect(this, [this, added] { on_zombie_hypno(*added); });
    added->signal_lane_update.connect(this, [this, added] { on_zombie_lane_update(*added); });
    // The lane is read back from the zombie after its set-up, not from the dictionary. One outside
    // the lanes is reported and enters no lane list, yet it joins the flat list and the count.
    if (added->lane >= 0 && added->lane < int(all_zombies_2d_.size()))
        all_zombies_2d_[size_t(added->lane)].emplace_back(added);
    else
        print_error("zombie manager: a zombie of kind " + std::to_string(int(zombie_type)) +
                    " is in no lane (" + std::to_string(added->lane) + ")");
    all_zombies_1d_.emplace_back(added);
    set_curr_zombie_num(curr_zombie_num_ + 1);
    return added;
}

// Compares by address. The result says whether the zombie was listed, which the handlers use to
// ignore a report about one they have already taken out.
bool ZombieManager::remove_from(std::vector<WeakRef<Zombie000Base>>& list, const Zombie000Base& zombie) {
    const size_t before = list.size();
    std::erase_if(list, [&zombie](const WeakRef<Zombie000Base>& entry) { return entry.get() == &zombie; });
    return list.size() != before;
}

void ZombieManager::set_curr_zombie_num(int num) {
    curr_zombie_num_ = num;
    if (Label* label = label_zombie_sum_.get())
        label->set_text(std::string(kLabelZombieSumText) + std::to_string(num));
    // Emitted before the sound manager is looked up, so listeners hear of the change even where
    // there is no sound.
    signal_curr_zombie_num_change.emit(num);
    SoundManager* sound = SoundManager::singleton();
    if (!sound)
        return;
    // The gap between the two limits keeps the drums from flickering: they rise at 10, stay as
    // they are from 9 down to 3, and drop at 2. A count climbing back to 5 does not raise them
    // again.
    if (num >= kDrumRaiseCount)
        sound->increase_drum();
    else if (num < kDrumLowerCount)
        sound->reduce_drum();
}

void ZombieManager::on_zombie_death(Zombie000Base& zombie) {
    // Leaving the flat list marks the death as handled, so a second death signal from the same
    // zombie cannot lower the count again.
    if (!remove_from(all_zombies_1d_, zombie))
        return;
    // A hypnotised zombie left the lanes and the count when it was turned. Going on would subtract
    // it twice.
    if (zombie.is_hypno)
        return;
    for (auto& lane : all_zombies_2d_) {
        // A zombie stands in at most one lane list, so the search can stop at the first hit.
        if (remove_from(lane, zombie))
            break;
    }
    set_curr_zombie_num(curr_zombie_num_ - 1);
    end_of_level_check(zombie);
}

// Takes a turned zombie out of the lanes and the count, as if it had died for the wave. It stays
// in the flat list, so the leave check still reaches it.
void ZombieManager::on_zombie_hypno(Zombie000Base& zombie) {
    bool was_in_lane = false;
    for (auto& lane : all_zombies_2d_)
        was_in_lane = remove_from(lane, zombie) || was_in_lane;
    if (!was_in_lane)
        return;
    set_curr_zombie_num(curr_zombie_num_ - 1);
    const HpComponentZombie* hp = zombie.zombie_hp();
    // Reports all the remaining health as lost for the zombie's wave. The listeners are then cut
    // off, so that damage it takes later is not added on top of that.
    zombie.signal_zombie_hp_loss.emit(hp ? hp->get_all_hp() : 0, zombie.curr_wave);
    zombie.signal_zombie_hp_loss.disconnect_all();
    end_of_level_check(zombie);
}

// Publishes the trophy at the place of the zombie that brought the count to zero. Callers must
// have lowered the count already.
void ZombieManager::end_of_level_check(const Zombie000Base& zombie) {
    if (!is_end_wave_ || curr_zombie_num_ != 0 || is_trophy_published_)
        return;
    // Set before the event goes out, so that a handler which leads back here cannot publish a
    // second trophy.
    is_trophy_published_ = true;
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateTrophy, zombie.global_position());
    // The level is won, so the pending request for the next round is dropped. The timer is null if
    // the end was flagged by the event alone.
    if (multi_round_timer_)
        multi_round_timer_->stop();
}

// By now zombie.lane holds the new lane and the old one is not known, hence the search through all
// lanes. A hypnotised zombie is in none of them, so it is not put back into one.
void ZombieManager::on_zombie_lane_update(Zombie000Base& zombie) {
    for (auto& lane : all_zombies_2d_) {
        if (!remove_from(lane, zombie))
            continue;
        if (zombie.lane >= 0 && zombie.lane < int(all_zombies_2d_.size()))
            all_zombies_2d_[size_t(zombie.lane)].emplace_back(&zombie);
        return;
    }
}

void ZombieManager::wave_refresh(bool curr_is_end_wave) {
    // Set before the leave check, so that a removal it causes is judged by the new wave's flag.
    is_end_wave_ = curr_is_end_wave;
    set_zombie_death_over_view();
    if (!curr_is_end_wave)
        return;
    // Earlier waves check once each, as they begin. After the last one no wave follows to do so,
    // and the timer takes over.
    check_zombie_end_wave_timer_->start();
    print_line("最后一波僵尸检测是否有离开当前视野的僵尸");
    start_multi_round_timer();
}

void ZombieManager::start_multi_round_timer() {
    // Made at the first last wave and used again in later rounds; each start sets the full time
    // anew.
    if (!multi_round_timer_) {
        multi_round_timer_ = make_child<Timer>("MultiRoundTimer");
        multi_round_timer_->set_one_shot(true);
        multi_round_timer_->timeout.connect(this, [this] {
            if (EventBus* bus = EventBus::singleton())
                bus->push_event(events::kStartNextRoundGame);
            multi_round_timer_->stop();
        });
    }
    multi_round_timer_->start(kMultiRoundEndWaveTime);
    print_line("多轮游戏波次后一波计时器启动");
}

void ZombieManager::set_zombie_death_over_view() {
    // Goes through the flat list, so hypnotised zombies that walk off are removed too. A zombie
    // exactly at either limit stays.
    for_each_backwards(all_zombies_1d_, [](Zombie000Base& zombie) {
        const double x = zombie.global_position().x;
        if (x > kZombieRangeMaxX || x < kZombieRangeMinX)
            zombie.character_death_disappear();
    });
}

void ZombieManager::on_groan_timeout() {
    if (curr_zombie_num_ > 0) {
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_other_SFX("groan");
    }
    // Started again even when the field is empty and no groan was played; otherwise the groans
    // would end for good at the first quiet moment.
    groan_timer_->start(random_->randf_range(kGroanMinSeconds, kGroanMaxSeconds));
}

void ZombieManager::ice_all_zombie(double time_ice, double time_decelerate) {
    is_ice_ = true;
    if (!ice_timer_) {
        ice_timer_ = make_child<Timer>("IceTimer");
        ice_timer_->set_one_shot(true);
        ice_timer_->timeout.connect(this, [this] { on_ice_timeout(); });
    }
    // A further freeze restarts the timer, so is_ice_ lasts for time_ice counted from the latest
    // call, even if that is shorter than what was left.
    ice_timer_->start(time_ice);
    // Gathered into a separate list first, so that a freeze which changes a lane list cannot upset
    // the loop. Hypnotised zombies are in no lane and are not frozen.
    std::vector<WeakRef<Zombie000Base>> everyone;
    for (const auto& lane : all_zombies_2d_)
        everyone.insert(everyone.end(), lane.begin(), lane.end());
    for (const WeakRef<Zombie000Base>& entry : everyone) {
        if (Zombie000Base* zombie = entry.get())
            zombie->be_ice_freeze(time_ice, time_decelerate);
    }
}

void ZombieManager::on_ice_timeout() {
    if (!is_ice_)
        print_error("冰消珊瑚计时器有误，is_ice应该为true");
    is_ice_ = false;
}

void ZombieManager::jalapeno_bomb_lane_zombie(int lane) {
    if (lane < 0 || lane >= int(all_zombies_2d_.size()))
        return;
    // Noted even if the boss's head is up and it takes no damage, because it also decides whether
    // the other lanes are searched below.
    bool is_boss_in_lane = false;
    for_each_backwards(all_zombies_2d_[size_t(lane)], [&is_boss_in_lane](Zombie000Base& zombie) {
        if (zombie.zombie_type != Z::Z026Zombieboss) {
            zombie.be_bomb(kLaneFireDamage, true);
            return;
        }
        is_boss_in_lane = true;
        if (is_head_down(zombie))
            zombie.be_bomb(kLaneFireDamage, true);
    });
    if (is_boss_in_lane)
        return;
    // A boss listed in another lane is burnt as well while its head is down. The return right
    // after the hit limits this to one boss, and it also leaves the list before be_bomb's effects
    // on it could matter to the loop.
    for (const auto& other : all_zombies_2d_) {
        for (const WeakRef<Zombie000Base>& entry : other) {
            Zombie000Base* zombie = entry.get();
            if (zombie && zombie->zombie_type == Z::Z026Zombieboss && is_head_down(*zombie)) {
                zombie->be_bomb(kLaneFireDamage, true);
                return;
            }
        }
    }
}

void ZombieManager::jalapeno_bomb_item_lane(int lane) {
    if (lane < 0 || lane >= int(all_ice_roads_.size()))
        return;
    // A copy, because remove_ice_road may shorten the lane's list while the roads are being told
    // to go.
    const std::vector<WeakRef<Node>> roads = all_ice_roads_[size_t(lane)];
    for (auto it = roads.rbegin(); it != roads.rend(); ++it) {
        if (Node* road = it->get())
            road->call("ice_road_disappear");
    }
}

void ZombieManager::add_ice_road(int lane, Node& road) {
    if (lane >= 0 && lane < int(all_ice_roads_.size()))
        all_ice_roads_[size_t(lane)].emplace_back(&road);
}

void ZombieManager::remove_ice_road(int lane, const Node& road) {
    if (lane < 0 || lane >= int(all_ice_roads_.size()))
        return;
    std::erase_if(all_ice_roads_[size_t(lane)],
                  [&road](const WeakRef<Node>& entry) { return entry.get() == &road; });
}

void ZombieManager::blover_blow_away_in_sky_zombie() {
    // The lane lists hold no hypnotised zombies, so those are not blown away even when in the sky.
    for (const auto& lane : all_zombies_2d_) {
        for_each_backwards(lane, [](Zombie000Base& zombie) {
            if (zombie.curr_be_attack_status() == Zombie000Base::kIsSky)
                zombie.be_blow_away();
        });
    }
}

// Clears the lanes only, so hypnotised zombies remain. The clearing between rounds goes through
// the flat list and takes them too.
void ZombieManager::death_all_zombie() {
    for (const auto& lane : all_zombies_2d_)
        for_each_backwards(lane, [](Zombie000Base& zombie) { zombie.character_death_disappear(); });
}

void ZombieManager::create_prepare_show_zombies() {
    zombie_show_in_start_->create_prepare_show_zombies();
}

void ZombieManager::delete_prepare_show_zombies() {
    zombie_show_in_start_->delete_prepare_show_zombies();
}

// Chooses the kinds for one round. The first round has a fixed list; later ones get the normal
// zombie, one of two light kinds and a random draw from what the scene and round number allow.
// Kinds leave the pool once chosen, so none is listed twice.
void ZombieManager::update_multi_round_zombie_refresh_types(int curr_round, MainScenes game_sences,
                                                            GameBg game_BG) {
    is_bungi = false;
    zombie_refresh_types.clear();
    if (curr_round <= 1) {
        zombie_refresh_types = {Z::Z001Norm, Z::Z003Cone, Z::Z038Brick, Z::Z005Bucket};
    } else {
        const Global* global = Global::singleton();
        std::vector<ZombieType> copy;
        if (global) {
            const std::optional<ZombieRowType> row_type =
                global->main_scene_registry().get_zombie_row_type(game_sences);
            // A copy, since the pool is cut down below. A scene with no row type of its own uses
            // the Land list.
            copy = global->global_read_data().whitelist_refresh_zombie_types_with_zombie_row_type[size_t(
                row_type.value_or(ZombieRowType::Land))];
        }
        // Kinds without a power value in the wave tables are taken out before the draw.
        std::erase_if(copy, [](ZombieType kind) { return !ZombieWaveTables::has_power(kind); });
        auto take_out = [&copy](std::initializer_list<ZombieType> kinds) {
            for (ZombieType kind : kinds)
                std::erase(copy, kind);
        };
        zombie_refresh_types.push_back(Z::Z001Norm);
        take_out({Z::Z001Norm});
        // A chance of 0.8 for Z003Cone and 0.2 for Z006Paper. The one not chosen stays in the pool
        // if it was there and can still be drawn.
        const ZombieType second = random_->randf() < 0.8 ? Z::Z003Cone : Z::Z006Paper;
        zombie_refresh_types.push_back(second);
        take_out({second});
        // One chain, so at most one branch applies: with the FrontNight background the scene is
        // not looked at.
        if (game_BG == GameBg::FrontNight)
            take_out({Z::Z013Glissor});
        else if (game_sences == MainScenes::MainGameRoof)
            take_out({Z::Z018Digger, Z::Z009Tivvet, Z::Z033SpiderImp});
        else if (game_sences == MainScenes::MainGameBack)
            take_out({Z::Z033SpiderImp});
        else if (game_sences == MainScenes::MainGameGarage)
            take_out({Z::Z018Digger, Z::Z009Tivvet});
        // The strong kinds are held back: the first may be drawn from round 5, the three below
        // from round 10.
        if (curr_round < 5)
            take_out({Z::Z024Gargantuar});
        if (curr_round < 10)
            take_out({Z::Z028AngryGargantuar, Z::Z035ArmyGargantuar, Z::Z037BlackFootball});
        // Round 2 draws 4 kinds, round 3 draws 6, and from round 4 on it is 8, which with the two
        // fixed ones makes at most 10. A pool that runs out ends the draw early.
        const int draws = std::min(2 * curr_round, 8);
        for (int i = 0; i < draws && !copy.empty(); ++i) {
            const size_t at = random_->index(copy.size());
            const ZombieType kind = copy[at];
            copy.erase(copy.begin() + std::ptrdiff_t(at));
            zombie_refresh_types.push_back(kind);
            if (kind == Z::Z021Bungi) {
                // In later rounds bungees come only if they were drawn; the flag was cleared at
                // the top.
                is_bungi = true;
                print_warning("本轮有蹦极僵尸");
            }
        }
    }
    print_line("当前轮次" + std::to_string(curr_round) + "可能刷新的僵尸类型有:");
    const Global* global = Global::singleton();
    for (ZombieType kind : zombie_refresh_types)
        print_line(global ? std::string(global->character_registry().get_zombie_info(kind).zombie_name)
                          : std::to_string(int(kind)));
}

void ZombieManager::start_next_game_zombie_mananger_update() {
    // Both flags are cleared before anything else, so that zombies removed further down do not end
    // the level, and so that the new round can publish its own trophy.
    is_end_wave_ = false;
    is_trophy_published_ = false;
    const ResourceLevelData* level = game_para();
    const MainGameManager* root = main_game();
    if (monster_mode_ == E_MonsterMode::Norm && level) {
        check_zombie_end_wave_timer_->stop();
        // The new kinds must stand before the wave manager moves on, because its waves draw from
        // them.
        update_multi_round_zombie_refresh_types(root ? root->curr_game_round() : 1, level->game_sences,
                                                level->game_BG);
        zombie_wave_manager_->start_next_game_zombie_wave_mananger_update();
    }
    if (level && level->is_zombie_mode) {
        for_each_backwards(all_zombies_1d_,
                           [](Zombie000Base& zombie) { zombie.character_death_disappear(); });
    }
}

}  // namespace lk::game
