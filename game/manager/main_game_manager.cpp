/*
 * Runs one battle from the choice of cards, through its rounds, to the trophy or the loss.
 * _ready() checks the level and runs start(), which prepares the sub-managers and goes on to
 * opening() or, with a round save, to the passage into the next round; both roads lead to
 * main_game_start(). The steps are coroutines, while events from the bus start the next step,
 * report a win or report a zombie in the house. main_game_progress_ and is_round_passage_running_
 * turn away events that come at the wrong time. Sub-managers are looked up by name when needed,
 * and the steps of a missing one are left out.
 */
#include "game/manager/main_game_manager.h"

#include "game/character/zombie/boss/zombie_026_boss.h"

#include <string>

#include "engine/core/log.h"
#include "engine/physics/collision_shape_2d.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/scene/scene_library.h"
#include "engine/time/scene_tree.h"
#include "engine/tween/tween.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/hurt_box_component_zombie.h"
#include "game/character/components/move_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/damaged_file.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/global.h"
#include "game/core/random_source.h"
#include "game/core/scene_registry.h"
#include "game/core/sound_manager.h"
#include "game/core/sound_tables.h"
#include "game/core/tree_pause_manager.h"
#include "game/main_game_item/fog/fog.h"
#include "game/main_game_item/scenery/main_game_slope.h"
#include "game/manager/background_manager.h"
#include "game/manager/brain_sun_manager.h"
#include "game/manager/canvas_layer_card_slot.h"
#include "game/manager/card_manager.h"
#include "game/manager/day_suns_managner.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zm_zombie_wave_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/resources/save_game/round_save_check.h"

namespace lk::game {

namespace {

using Progress = MainGameManager::E_MainGameProgress;

bool is_choosing(Progress progress) {
    return progress == Progress::CHOOSE_CARD || progress == Progress::RE_CHOOSE_CARD;
}

}  // namespace

// Builds the battle's fixed nodes, with manager_ as the parent under which sub_manager() looks for
// the sub-managers. Without make_interface, or when it returns nothing, interface_ stays null, and
// the code below tests it before each use.
MainGameManager::MainGameManager(const BattleInterfaceMaker& make_interface,
                                 const CardPictures* card_pictures)
    : Node2D("MainGameManager"), card_pictures_(card_pictures) {
    manager_ = make_child<Node>("Manager");
    camera_2d_ = make_child<MainGameCamera>();
    bullets_ = make_child<Node2D>(std::string(battle_nodes::kBullets));
    bombs_ = make_child<Node2D>(std::string(battle_nodes::kBombs));
    suns_ = make_child<Node2D>(std::string(battle_nodes::kSuns));
    detect_component_global_ = make_child<DetectComponent>(std::string(battle_nodes::kDetectComponentGlobal));
    detect_component_global_->is_battle_wide = true;
    auto* whole_lawn = detect_component_global_->make_child<Area2D>("RayWholeLawn");
    whole_lawn->set_collision_layer(0);
    whole_lawn->set_position(kWholeLawn.center());
    whole_lawn->make_child<CollisionShape2D>(Shape2D::rectangle(kWholeLawn.size));
    canvas_layer_card_slot_ = make_child<CanvasLayerCardSlot>();
    card_slot_root_ = canvas_layer_card_slot_->card_slot_root();
    panel_zombie_go_home_ = make_child<Node2D>("PanelZombieGoHome");
    // The zombie that enters the house is moved under this node and must go on walking while the
    // game-over pause holds the tree.
    panel_zombie_go_home_->set_process_mode(ProcessMode::Always);
    card_slot_container_ = canvas_layer_card_slot_->make_child<Node2D>("CardSlotContainer");
    canvas_layer_card_slot_front_ = make_child<Node2D>("CanvasLayerCardSlotFront");
    // Loose cards lie over every lane's plants, zombies and vases, so they are seen and clicked there.
    canvas_layer_card_slot_front_->set_z_index(kCardSlotFrontDepth);
    auto* interface_layer = make_child<CanvasLayer>(std::string(battle_nodes::kInterfaceLayer));
    interface_layer->set_layer(1);
    if (make_interface)
        interface_ = make_interface(*interface_layer);
    if (interface_) {
        set_wave_progress_display(&interface_->wave_progress_display());
        // The shovel's slot beside the bank; the card manager shows it in the main game.
        interface_->make_shovel_slot(*card_slot_root_);
    }
}

MainGameManager::~MainGameManager() = default;

// Lanes per scene: check_level() compares the lawn with this number, and the scene layout compares
// its file. 0 marks a scene that is no battle scene, which check_level() refuses.
int MainGameManager::lane_count(MainScenes scene) {
    switch (scene) {
        case MainScenes::MainGameFront:
            return 5;
        case MainScenes::MainGameBack:
            return 6;
        case MainScenes::MainGameRoof:
            return 5;
        case MainScenes::MainGameCellar:
            return 5;
        case MainScenes::MainGameStair:
            return 2;
        case MainScenes::MainGameGarage:
            return 4;
        default:
            return 0;
    }
}

// The field is set before the event goes out, so a listener that reads the progress back finds the
// new value.
void MainGameManager::set_main_game_progress(E_MainGameProgress progress) {
    main_game_progress_ = progress;
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kMainGameProgressUpdate, int(progress));
}

Vector2 MainGameManager::camera_global_position() const {
    return camera_2d_ ? camera_2d_->global_position() : Vector2{};
}

void MainGameManager::blow_away_fog() {
    const auto* background = dynamic_cast<const BackgroundManager*>(sub_manager("BackgroundManager"));
    if (auto* fog = background ? dynamic_cast<Fog*>(background->fog()) : nullptr)
        fog->be_flow_away();
}

MainGameSlope* MainGameManager::main_game_slope() const {
    return get_node_as<MainGameSlope>(battle_nodes::kMainGameSlope);
}

// Searches the direct children of manager_. The first child with the name decides: if it is not a
// MainGameSubManager the result is null, and the search does not go on.
MainGameSubManager* MainGameManager::sub_manager(std::string_view name) const {
    for (Node* child : manager_->children()) {
        if (child->name() == name)
            return dynamic_cast<MainGameSubManager*>(child);
    }
    return nullptr;
}

HandManager* MainGameManager::hand_manager() const {
    return dynamic_cast<HandManager*>(sub_manager("HandManager"));
}

PlantCellManager* MainGameManager::plant_cell_manager() const {
    return dynamic_cast<PlantCellManager*>(sub_manager("PlantCellManager"));
}

CardManager* MainGameManager::card_manager() const {
    return dynamic_cast<CardManager*>(sub_manager("CardManager"));
}

ZombieManager* MainGameManager::zombie_manager() const {
    return dynamic_cast<ZombieManager*>(sub_manager("ZombieManager"));
}

GameItemManager* MainGameManager::game_item_manager() const {
    return dynamic_cast<GameItemManager*>(sub_manager("GameItemManager"));
}

DaySunsManagner* MainGameManager::day_suns_manager() const {
    return dynamic_cast<DaySunsManagner*>(sub_manager("DaySunsManager"));
}

BrainSunManager* MainGameManager::brain_sun_manager() const {
    return dynamic_cast<BrainSunManager*>(sub_manager("BrainSunManager"));
}

// A plants_hold_time of 0 or less sets no time limit, and the plants then do not win by holding
// out.
void MainGameManager::start_multiplayer_main_game() {
    if (BrainSunManager* brains = brain_sun_manager())
        brains->start_brain_sun();
    if (game_para->plants_hold_time > 0)
        run(plants_hold(game_para->plants_hold_time));
}

// The battle may have ended during the wait, so a loss or an earlier trophy (GAME_OVER) cancels
// this one. The event comes back to create_trophy() through the bus.
Task MainGameManager::plants_hold(int seconds) {
    co_await wait(double(seconds));
    if (main_game_progress_ != E_MainGameProgress::MAIN_GAME)
        co_return;
    print_line("植物方守住了");
    // The trophy drops in the middle of the lawn, where the plants' side picks it up.
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kCreateTrophy, camera_2d_->position() + Vector2{400.0, 300.0});
}

void MainGameManager::start_day_sun() {
    if (DaySunsManagner* suns = day_suns_manager())
        suns->start_day_sun();
}

void MainGameManager::zombie_show_in_start() {
    if (ZombieManager* zombies = zombie_manager())
        zombies->create_prepare_show_zombies();
}

void MainGameManager::zombie_show_in_start_delete() {
    if (ZombieManager* zombies = zombie_manager())
        zombies->delete_prepare_show_zombies();
}

void MainGameManager::start_zombie_game(int start_time) {
    if (ZombieManager* zombies = zombie_manager()) {
        zombies->start_time = double(start_time);
        zombies->start_game();
    }
}

// False means that no choice of cards is on its way, and opening() then starts the game by itself
// after a pause.
bool MainGameManager::card_slot_appear_choose() {
    CardManager* cards = card_manager();
    return cards && cards->card_slot_appear_choose();
}

Task MainGameManager::card_slot_disappear_choose() {
    if (CardManager* cards = card_manager())
        co_await cards->card_slot_disappear_choose();
}

void MainGameManager::card_slot_update_main_game() {
    if (CardManager* cards = card_manager())
        cards->run(cards->card_slot_update_main_game());
}

void MainGameManager::set_test_change_sun_value(int value) {
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kTestChangeSunValue, value);
}

void MainGameManager::set_test_death_all_zombie(bool) {
    print_line("设置值");
    if (EventBus* bus = EventBus::singleton())
        bus->push_event(events::kTestDeathAllZombie);
}

void MainGameManager::set_test_time_scale(int value) {
    if (tree())
        tree()->set_time_scale(double(value));
}

// Registers the battle with Global, where running() finds it, and takes the chosen level from
// there. If Global holds no level data, is_test_ is set and game_para keeps what was put into it
// before; _ready() refuses to start when it is still null.
void MainGameManager::_enter_tree() {
    Global* global = Global::singleton();
    if (!global)
        return;
    global->set_main_game(this);
    if (auto* chosen = global->game_para_as<ResourceLevelData>())
        game_para = Ref<ResourceLevelData>(chosen);
    else
        is_test_ = true;
}

void MainGameManager::_exit_tree() {
    if (Global* global = Global::singleton())
        global->clear_main_game(this);
}

// is_started_ is set before the checks, so a second _ready() neither starts the battle twice nor
// tries a refused level again.
void MainGameManager::_ready() {
    if (is_started_)
        return;
    is_started_ = true;
    if (!game_para) {
        print_error(std::string(kNoLevelDataError));
        leave_to_start_menu();
        return;
    }
    if (!check_level())
        return;
    run(start());
}

// A lawn with another number of rows than the scene has lanes is refused: a MainGameBack level
// needs six rows and does not start on a lawn of five. Without a PlantCellManager the second check
// is skipped.
bool MainGameManager::check_level() {
    const int lanes = lane_count(game_para->game_sences);
    if (lanes == 0) {
        print_error("main game: the level's scene " + std::to_string(int(game_para->game_sences)) +
                    " is no battle scene");
        leave_to_start_menu();
        return false;
    }
    const PlantCellManager* lawn = plant_cell_manager();
    if (lawn && lawn->row_col()[0] != lanes) {
        print_error("main game: the level's scene " + std::to_string(int(game_para->game_sences)) + " has " +
                    std::to_string(lanes) + " lanes but this lawn has " + std::to_string(lawn->row_col()[0]));
        leave_to_start_menu();
        return false;
    }
    return true;
}

// Must run before start() decides whether to resume, because dropping the save here is what makes
// the level begin at round 1. The file, if it has a path, is set aside with the reason. Without a
// lawn the save is checked against a grid of 0 by 0.
void MainGameManager::refuse_round_save_that_does_not_fit() {
    if (!game_para->save_game_data_main_game)
        return;
    const PlantCellManager* lawn = plant_cell_manager();
    const std::array<int, 2> grid = lawn ? lawn->row_col() : std::array<int, 2>{0, 0};
    const Status fits =
        RoundSaveCheck::fits(*game_para->save_game_data_main_game, {game_para->game_round, grid[0], grid[1]});
    if (fits)
        return;
    game_para->save_game_data_main_game.reset();
    if (std::optional<std::filesystem::path> path = game_para->get_save_game_path())
        DamagedFile::set_aside(*path, "round save does not fit the level: " + fits.error());
    print_warning("the round save does not fit the level (" + fits.error() +
                  "); the level starts at round 1");
}

MainGameManager* MainGameManager::running() {
    const Global* global = Global::singleton();
    return global ? global->main_game_as<MainGameManager>() : nullptr;
}

// Changes the scene only if this battle is the tree's current scene. A battle placed inside
// another scene, or one whose change fails, is freed instead; queue_free() puts the deletion off,
// so callers may still return through this object.
void MainGameManager::leave_to_start_menu() {
    const Global* global = Global::singleton();
    if (global && tree() && tree()->current_scene() == this &&
        global->main_scene_registry().change_to(*tree(), MainScenes::StartMenu))
        return;
    queue_free();
}

void MainGameManager::event_bus_subscribe() {
    EventBus* bus = EventBus::singleton();
    if (!bus)
        return;
    bus->subscribe(events::kCardSlotNormStartGame, this, "choosed_card_start_game",
                   [this] { choosed_card_start_game(); });
    bus->subscribe(events::kStartNextRoundGame, this, "start_next_round_game",
                   [this] { start_next_round_game(); });
    bus->subscribe(events::kUpdateMarker2dSunTarget, this, "update_marker_2d_sun_target",
                   [this](Node* marker) { marker_2d_sun_target = marker; });
    bus->subscribe(events::kZombieGoHome, this, "on_zombie_go_home",
                   [this](Node* zombie) { on_zombie_go_home(zombie); });
    bus->subscribe(events::kCreateTrophy, this, "create_trophy", [this](Vector2 at) { create_trophy(at); });
    bus->subscribe(events::kWinMainGame, this, "win_main_game", [this] { win_main_game(); });
    bus->subscribe(events::kChangeIsMouseVisibelOnHammer, this, "change_is_mouse_visibel_on_hammer",
                   [this](bool visible) {
                       if (game_para->is_hammer)
                           is_mouse_visibel_on_hammer_ = visible;
                   });
}

// The order comes from kSubManagerOrder, not from the order of the children. A listed name without
// a node is skipped, and a child that is not in the list gets no init_manager() call from here.
void MainGameManager::init_managers() {
    for (std::string_view name : kSubManagerOrder) {
        if (MainGameSubManager* sub = sub_manager(name))
            sub->init_manager();
    }
    print_line("info:管理器初始化完成");
}

void MainGameManager::set_curr_game_round(int round) {
    curr_game_round_ = round;
    if (interface_)
        interface_->set_round(round);
}

Task MainGameManager::start() {
    game_para->init_para();
    refuse_round_save_that_does_not_fit();
    if (game_para->is_fast_zombie) {
        if (Global* global = Global::singleton())
            global->set_time_scale(2.0);
    }
    // A one-round level does not resume, even if a save is present. The save was checked above and
    // is gone if it does not fit.
    is_save_game_data_on_init_ =
        game_para->game_round != 1 && game_para->save_game_data_main_game.has_value();
    event_bus_subscribe();
    if (interface_)
        interface_->hide_coin_bank_label();
    detect_component_global_->disable_component(ComponentNormBase::E_IsEnableFactor::Global);
    set_main_game_progress(E_MainGameProgress::CHOOSE_CARD);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_bgm(kBgmChooseCard);
    init_managers();
    bgm_main_game_ = std::string(SoundTables::kMusicFolder) +
                     std::string(ConstLevelData::game_bgm_file(game_para->game_BGM));
    // Loading comes after init_managers(), as it writes into the managers. The save holds the
    // round that was finished: a save of round 2 is loaded as round 2, and start_next_round_game()
    // then leads into round 3.
    if (is_save_game_data_on_init_) {
        load_game_main_game();
        start_next_round_game();
        co_return;
    }
    if (game_para->crazy_ulbo_dialog)
        co_await crazy_ulbo_dialog();
    co_await opening();
}

Task MainGameManager::crazy_ulbo_dialog() {
    if (interface_)
        co_await interface_->crazy_ulbo_dialog(*game_para->crazy_ulbo_dialog);
}

// Used for the first round and again by next_round_passage(). When cards are to be chosen, the
// coroutine ends with the bank on screen, and the card start event continues through
// choosed_card_start_game(). Otherwise the camera stays on the zombies for 1 + 2 seconds and the
// game starts by itself.
Task MainGameManager::opening() {
    if (!game_para->look_show_zombie) {
        co_await main_game_start();
        co_return;
    }
    zombie_show_in_start();
    co_await wait(1.0, Clock::Scaled);
    co_await camera_2d_->move_look_zombie();
    if (game_para->can_choosed_card && card_slot_appear_choose())
        co_return;
    co_await wait(1.0, Clock::Scaled);
    co_await no_choosed_card_start_game();
}

// A start event outside the choosing phases is dropped; since choose_card_road() sets PREPARE
// before its first wait, a repeated event does not run the road twice.
void MainGameManager::choosed_card_start_game() {
    if (!is_choosing(main_game_progress_))
        return;
    // True keeps the progress in its choosing phase and starts nothing, so a later start event
    // passes through here again.
    if (CardManager* cards = card_manager(); cards && cards->card_slot_hand_over_choose())
        return;
    run(choose_card_road());
}

Task MainGameManager::choose_card_road() {
    print_line("选卡完成");
    set_main_game_progress(E_MainGameProgress::PREPARE);
    co_await card_slot_disappear_choose();
    co_await camera_2d_->move_back_ori();
    co_await main_game_start();
}

Task MainGameManager::no_choosed_card_start_game() {
    co_await wait(2.0, Clock::Scaled);
    co_await camera_2d_->move_back_ori();
    co_await main_game_start();
}

Task MainGameManager::ready_set_plant() {
    if (interface_)
        co_await interface_->ready_set_plant();
}

// The roads into a round, first or later, meet here. The order of the steps matters: the pause of
// the card choice ends before the waits, the boss finishes its entrance before the ready words
// appear, and MAIN_GAME, the phase in which a zombie in the house counts as a loss, is set after
// them.
Task MainGameManager::main_game_start() {
    if (is_pause_on_re_choose_card_)
        end_pause_on_re_choose_card_progress();
    print_line("主游戏开始");
    const int start_time = curr_game_round_ == 1 ? game_para->start_time : kLaterRoundStartTime;
    set_main_game_progress(E_MainGameProgress::PREPARE);
    if (game_para->is_fog)
        fog_come_back_game(Fog::kRollInTime);
    if (game_para->look_show_zombie)
        zombie_show_in_start_delete();
    if (game_para->is_day_sun)
        start_day_sun();
    print_line("生成墓碑" + std::to_string(game_para->init_tombstone_num));
    if (game_para->init_tombstone_num > 0)
        create_tombstone(game_para->init_tombstone_num);
    // Held weakly because the coroutine waits several times; the boss may be gone when it resumes,
    // so it is fetched anew after the waits.
    WeakRef<Zombie026Boss> boss;
    if (game_para->is_zombieboss_appear && curr_game_round_ == 1)
        boss = create_boss();
    if (Zombie026Boss* entering = boss.get()) {
        entering->start_boss_enter();
        co_await entering->boss_enter_finished;
    }
    co_await wait(1.0, Clock::Scaled);
    co_await ready_set_plant();
    if (Zombie026Boss* ready = boss.get())
        ready->start_boss_game();
    set_main_game_progress(E_MainGameProgress::MAIN_GAME);
    card_slot_update_main_game();
    if (game_para->card_mode == ConstLevelData::E_CardMode::MultiPlayer)
        start_multiplayer_main_game();
    co_await wait(1.0, Clock::Scaled);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_bgm(bgm_main_game_);
    start_zombie_game(start_time);
}

// The boss stands outside the waves: it is made straight through the ZombieManager as wave 0,
// kBossSpawnDx away from its lane's usual spawn point. Null, for a missing manager or lane or a
// node of another class, lets main_game_start() go on without a boss.
Zombie026Boss* MainGameManager::create_boss() {
    ZombieManager* zombies = zombie_manager();
    ZombieRow* row = zombies ? zombies->zombie_row(kBossLane) : nullptr;
    if (!row) {
        print_error("the boss level's lawn has no lane " + std::to_string(kBossLane) + " for the boss");
        return nullptr;
    }
    Zombie000Base::InitDict dict{{Zombie000Base::E_ZInitAttr::CharacterInitType,
                                  Variant(int(Character000Base::E_CharacterInitType::IsNorm))},
                                 {Zombie000Base::E_ZInitAttr::Lane, Variant(kBossLane)},
                                 {Zombie000Base::E_ZInitAttr::CurrWave, Variant(0)}};
    Zombie000Base* made = zombies->create_norm_zombie(
        ZombieType::Z026Zombieboss, row, std::move(dict),
        row->zombie_create_position().global_position() + Vector2{kBossSpawnDx, 0.0});
    return dynamic_cast<Zombie026Boss*>(made);
}

// Turns the request away when the last round has been reached or a passage is already under way.
// Both create_trophy() and the bus event can ask for the same round, and without the flag the
// counter would rise twice.
void MainGameManager::start_next_round_game() {
    if (!game_para || curr_game_round_ == game_para->game_round)
        return;
    if (is_round_passage_running_) {
        print_line("info:下一轮已在准备中，忽略重复的开始请求");
        return;
    }
    is_round_passage_running_ = true;
    run(next_round_passage());
}

Task MainGameManager::next_round_passage() {
    print_line("-----------------开始下一轮游戏---------------");
    print_line("下一轮次：" + std::to_string(curr_game_round_ + 1));
    // Saved before the round counter rises, so the file names the round just finished and a
    // resumed level goes on with the one after it.
    save_game_main_game();
    co_await wait(kRoundPassageSeconds, Clock::Scaled);
    // The pause set here is lifted again by main_game_start() as its first step.
    if (game_para->look_show_zombie) {
        start_pause_on_re_choose_card_progress();
        print_line("----------------播放选卡bgm");
        if (SoundManager* sound = SoundManager::singleton())
            sound->play_bgm(kBgmChooseCard);
    }
    set_curr_game_round(curr_game_round_ + 1);
    set_main_game_progress(E_MainGameProgress::RE_CHOOSE_CARD);
    // Both kinds of sun stop between the rounds. main_game_start() starts the day sun again, and
    // the brain sun in a multiplayer level.
    if (DaySunsManagner* suns = day_suns_manager(); suns && game_para->is_day_sun)
        suns->pause_day_sun();
    if (BrainSunManager* brains = brain_sun_manager())
        brains->pause_brain_sun();
    if (interface_)
        interface_->hide_coin_bank_label();
    if (CardManager* cards = card_manager())
        cards->start_next_game_card_manager_update();
    if (auto* background = dynamic_cast<BackgroundManager*>(sub_manager("BackgroundManager")))
        background->start_next_game_background_manager_update();
    if (ZombieManager* zombies = zombie_manager())
        zombies->start_next_game_zombie_mananger_update();
    if (PlantCellManager* lawn = plant_cell_manager())
        co_await lawn->start_next_game_plant_cell_manager_update();
    if (GameItemManager* items = game_item_manager())
        items->start_next_game_game_item_manager_update();
    // Cleared once the managers have changed over: the counter has risen by now, so a further
    // request concerns the next round.
    is_round_passage_running_ = false;
    co_await opening();
}

void MainGameManager::save_game_main_game() {
    ResourceSaveGameMainGame save;
    save.curr_game_round = curr_game_round_;
    if (const PlantCellManager* lawn = plant_cell_manager())
        save.plant_cell_manager_data = lawn->get_save_game_data_plant_cell_manager();
    if (const CardManager* cards = card_manager())
        save.card_manager_data = cards->get_save_game_data_card_manager();
    if (const ZombieManager* zombies = zombie_manager()) {
        save.curr_max_wave = zombies->zombie_wave_manager().max_wave();
        save.curr_wave = zombies->zombie_wave_manager().curr_wave();
    }
    if (const DaySunsManagner* suns = day_suns_manager())
        save.day_sun_curr_sun_sum_value = suns->curr_sun_sum_value;
    if (const GameItemManager* items = game_item_manager())
        save.lawn_mover_manager_data = items->gim_lawn_mover().get_save_game_data_lawn_mover_manager();
    // Without a written file the level's entry stays as it was, so this call does not announce a
    // round save that was not stored.
    if (!game_para->write_save_game_data(save))
        return;
    if (Global* global = Global::singleton()) {
        game_para->update_level_state_data(
            global->global_game_state(),
            {{std::string(LevelStateTable::kIsHaveMultiRoundSaveGameData), Variant(true)},
             {std::string(LevelStateTable::kCurrGameRound), Variant(curr_game_round_)}});
    }
}

void MainGameManager::load_game_main_game() {
    if (!game_para->save_game_data_main_game)
        return;
    const ResourceSaveGameMainGame& save = *game_para->save_game_data_main_game;
    set_curr_game_round(save.curr_game_round);
    // In pot mode the plants come back only if is_save_plant_on_pot_mode is set; the round, the
    // sun value and the cards are loaded either way.
    const bool keeps_plants = !game_para->is_pot_mode || game_para->is_save_plant_on_pot_mode;
    PlantCellManager* lawn = plant_cell_manager();
    if (lawn && keeps_plants && save.plant_cell_manager_data)
        lawn->load_game_data_plant_cell_manager(*save.plant_cell_manager_data);
    if (DaySunsManagner* suns = day_suns_manager())
        suns->curr_sun_sum_value = save.day_sun_curr_sun_sum_value;
    if (CardManager* cards = card_manager())
        cards->load_game_data_card_manager(save.card_manager_data);
}

// main_game_start() calls this in each round of a fog level, so fog that blow_away_fog() drove off
// is rolled in again. Without a background or a fog nothing happens.
void MainGameManager::fog_come_back_game(double seconds) {
    const auto* background = dynamic_cast<const BackgroundManager*>(sub_manager("BackgroundManager"));
    if (auto* fog = background ? dynamic_cast<Fog*>(background->fog()) : nullptr)
        fog->come_back_game(seconds);
}

void MainGameManager::create_tombstone(int count) {
    if (PlantCellManager* lawn = plant_cell_manager())
        lawn->create_tombstone(count);
}

// Forgets the progress through the rounds: a loss, and the win of a level with several rounds,
// both delete the save and clear its mark, so there is no round left to resume from.
void MainGameManager::re_main_game() {
    if (!game_para)
        return;
    game_para->delete_game_data();
    if (Global* global = Global::singleton()) {
        game_para->update_level_state_data(
            global->global_game_state(),
            {{std::string(LevelStateTable::kIsHaveMultiRoundSaveGameData), Variant(false)},
             {std::string(LevelStateTable::kCurrGameRound), Variant(curr_game_round_)}});
    }
}

// In a level of 3 rounds, the win of round 2 leads to round 3 and the position is not used; the
// win of round 3 throws the trophy. GAME_OVER is set before the throw, so a zombie that reaches
// the house afterwards no longer causes a loss.
void MainGameManager::create_trophy(Vector2 position) {
    print_line("胜利条件达成，创建奖杯");
    if (curr_game_round_ != game_para->game_round) {
        start_next_round_game();
        return;
    }
    print_line("=======================游戏结束，您获胜了=======================");
    set_main_game_progress(E_MainGameProgress::GAME_OVER);
    throw_trophy(position);
}

void MainGameManager::throw_trophy(Vector2 position) {
    std::unique_ptr<Node> node = SceneRegistry::TROPHY.instantiate();
    auto* trophy = dynamic_cast<Node2D*>(node.get());
    LK_FAIL_COND(!trophy, "main game: the trophy scene builds no trophy; the level cannot be won");
    LK_FAIL_COND(!tree(), "main game: a trophy thrown outside the tree");
    add_child(std::move(node));
    trophy->set_global_position(position);
    // It lands on the visible lawn: the bounds are screen x, so the zombie's world point is seen through
    // the camera, a zombie killed off the right edge throws it back into view.
    const Vector2 from_screen = Camera2D::world_to_screen(*tree(), position);
    const double r = RandomSource::global().randf_range(-50.0, 50.0);
    // The landing point is moved in from an edge by 50 and scattered by r, which lies between -50
    // and 50. With r = 20, a throw from beyond the right bound lands 70 inside it, one from beyond
    // the left bound 30 inside, and one in between 20 left of where it began.
    const double landing_screen_x = from_screen.x >= kTrophyScreenRight  ? kTrophyScreenRight - 50.0 - r
                                    : from_screen.x <= kTrophyScreenLeft ? kTrophyScreenLeft + 50.0 - r
                                                                         : from_screen.x - r;
    const double landing_world_x = Camera2D::screen_to_world(*tree(), {landing_screen_x, from_screen.y}).x;
    const double half = kTrophyThrowSeconds / 2.0;
    // Two tweens run side by side, one for x and one for y. Each setter reads the other coordinate
    // afresh, so neither overwrites the other's movement.
    Ref<Tween> across = create_tween(trophy);
    across->tween_value<double>(
        trophy, [trophy] { return trophy->global_position().x; },
        [trophy](const double& v) {
            trophy->set_global_position({v, trophy->global_position().y});
        },
        landing_world_x, kTrophyThrowSeconds);
    auto set_y = [trophy](const double& v) { trophy->set_global_position({trophy->global_position().x, v}); };
    auto get_y = [trophy] { return trophy->global_position().y; };
    Ref<Tween> arc = create_tween(trophy);
    // Up and down take half the time each. The easing slows the trophy towards the top and speeds
    // up its fall, and it ends at the height it started from.
    arc->tween_value<double>(trophy, get_y, set_y, position.y - kTrophyThrowHeight, half)
        ->set_trans(TransitionType::Sine)
        ->set_ease(EaseType::Out);
    arc->tween_value<double>(trophy, get_y, set_y, position.y, half)
        ->set_trans(TransitionType::Sine)
        ->set_ease(EaseType::In);
}

// Pause, time scale and difficulty are kept outside this battle and would carry over into the next
// scene, so they are reset before the scene is changed.
void MainGameManager::win_main_game() {
    if (TreePauseManager* pauses = TreePauseManager::singleton())
        pauses->end_tree_pause_clear_all_pause_factors();
    Global* global = Global::singleton();
    if (global) {
        global->set_time_scale(1.0);
        global->set_difficulty(1);
        game_para->update_level_state_data(global->global_game_state(),
                                           {{std::string(LevelStateTable::kIsSuccess), Variant(true)}});
    }
    if (game_para->game_round != 1)
        re_main_game();
    const std::string* screen =
        global ? global->main_scene_registry().get_main_scene(game_para->game_mode) : nullptr;
    if (tree() && screen && SceneLibrary::singleton().has(*screen))
        tree()->change_scene(*screen);
    else
        leave_to_start_menu();
}

void MainGameManager::on_zombie_go_home(Node* zombie) {
    // Only the main game can be lost, and only once: not after the trophy was thrown or the level won,
    // nor by a second zombie arriving in the same frame.
    if (main_game_progress_ != E_MainGameProgress::MAIN_GAME)
        return;
    lost_ = true;
    // A lost level does not resume from its last round save.
    re_main_game();
    set_main_game_progress(E_MainGameProgress::GAME_OVER);
    // The bank of the main game stands in the container beside the root: both go.
    card_slot_root_->set_visible(false);
    card_slot_container_->set_visible(false);
    // Set before the tree is paused, because loss_sequence() still has to pan the camera.
    camera_2d_->set_process_mode(ProcessMode::Always);
    if (TreePauseManager* pauses = TreePauseManager::singleton())
        pauses->start_tree_pause(TreePauseManager::E_PauseFactor::GameOver);
    zombie_enter_house(zombie);
}

void MainGameManager::zombie_enter_house(Node* zombie) {
    WeakRef<Node> who(zombie);
    // The move is deferred past the event that reported the zombie. The weak reference covers a
    // zombie freed in between; the loss still runs its course without it.
    call_deferred([this, who] {
        auto* walker = dynamic_cast<Zombie000Base*>(who.get());
        if (!walker)
            return;
        if (HurtBoxComponentZombie* box = walker->zombie_hurt_box())
            box->queue_free();
        // The global position is not kept, and kHouseMarker is a position within the panel.
        walker->reparent(panel_zombie_go_home_, false);
        walker->set_position(kHouseMarker);
        // On the roof the zombie's own movement is switched off and roof_zombie_sinks() moves it
        // instead; with both at work they would contend for its position.
        if (game_para->game_sences == MainScenes::MainGameRoof) {
            print_line("禁用僵尸移动组件");
            if (MoveComponent* move = walker->move_component())
                move->disable_component(ComponentNormBase::E_IsEnableFactor::GameMode);
        }
    });
    if (game_para->game_sences == MainScenes::MainGameRoof)
        run(roof_zombie_sinks(WeakRef<Node2D>(dynamic_cast<Node2D*>(zombie))));
    run(loss_sequence());
}

// The position is read after the delay, when the deferred move to kHouseMarker has been done, so
// the sinking starts from there.
Task MainGameManager::roof_zombie_sinks(WeakRef<Node2D> zombie) {
    co_await wait(kRoofSinkDelaySeconds, Clock::Scaled);
    Node2D* sinking = zombie.get();
    if (!sinking)
        co_return;
    if (Ref<Tween> sink = create_tween(sinking))
        sink->tween_property(sinking, &Node2D::position, &Node2D::set_position,
                             sinking->position() + Vector2{0.0, kRoofSinkDistance}, kRoofSinkSeconds);
}

Task MainGameManager::loss_sequence() {
    co_await wait(kLossPanDelaySeconds, Clock::Scaled);
    // The pan is not awaited, so kLossWordsDelaySeconds counts from its start and not from its
    // end.
    camera_2d_->move_to(kLossCameraView, kLossPanSeconds);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("losemusic");
    co_await wait(kLossWordsDelaySeconds, Clock::Scaled);
    if (SoundManager* sound = SoundManager::singleton())
        sound->play_other_SFX("scream");
    if (interface_)
        interface_->zombie_won_word_appear();
}

// The camera and the card bank keep working while the rest of the tree stands still, since the
// view moves and cards are picked during the pause. end_pause_on_re_choose_card_progress() must
// undo the same settings.
void MainGameManager::start_pause_on_re_choose_card_progress() {
    is_pause_on_re_choose_card_ = true;
    camera_2d_->set_process_mode(ProcessMode::Always);
    card_slot_root_->set_process_mode(ProcessMode::Always);
    if (TreePauseManager* pauses = TreePauseManager::singleton())
        pauses->start_tree_pause(TreePauseManager::E_PauseFactor::ReChooseCard);
}

void MainGameManager::end_pause_on_re_choose_card_progress() {
    is_pause_on_re_choose_card_ = false;
    camera_2d_->set_process_mode(ProcessMode::Inherit);
    card_slot_root_->set_process_mode(ProcessMode::Inherit);
    if (TreePauseManager* pauses = TreePauseManager::singleton())
        pauses->end_tree_pause(TreePauseManager::E_PauseFactor::ReChooseCard);
}

}  // namespace lk::game
