#pragma once
// MainGameManager: the root of a battle scene and the battle's single entry point. On entering the tree
// it registers itself as Global's main_game and takes the level record that the level-choice screen
// left in Global's game_para (or keeps the record set on the node: a test battle). When it and its
// children are ready it prepares the record, checks that the record's scene is a battle scene whose
// lane count matches this lawn, starts the sub-managers in their fixed order (cards, plant cells, game
// items, hand, zombies, background, drops, day suns) and runs the opening: shopkeeper, zombie preview
// and camera pans, the seed chooser or the start without choosing, then the preparation and the main
// game. A multi-round level saved between rounds resumes at its next round instead.
//
// Every assignment of the progress publishes "main_game_progress_update" with the new value, also when
// it does not change. The root's own waits run on the scaled clock (on through pauses, following the
// time scale); the ready-set-plant words pause with the game. A record that cannot be played (none, an
// unknown scene, a lawn with another number of lanes) is reported and the game returns to the start menu.
//
// The steps that belong to parts of the battle other than the lawn, the cards and the camera (the
// shopkeeper, the zombie preview and the zombies' start, the fog, the falling suns, the tombstones, the
// on-screen words) are the protected opening steps below; each says what it stands for. The card steps
// go to the card manager. A chooser level whose card manager has no chooser to open starts as a level
// without choosing, so it never waits for a start button that is not there.
//
// A boss level (is_zombieboss_appear) makes its robot boss once, after the tombstones, through the zombie
// manager in lane 2; the battle waits for the boss's entry, then the words, then starts the boss.
//
// The end: "create_trophy" ends a round (the next round of a multi-round level, else the trophy is
// thrown a little way onto the lawn and the progress is GAME_OVER); "win_main_game" clears the pauses and the
// time scale, marks the level won in the profile and returns to the level's choice screen (or the start
// menu); "zombie_go_home" during the main game deletes the round save, sets GAME_OVER and pauses the tree
// for GameOver, once. The zombie then walks on inside the house (PanelZombieGoHome runs through the
// pause); 1 s later the camera pans to the house and "losemusic" plays, 3 s after that "scream" and the
// zombies-won words.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/rect2.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "game/battle_seams/battle_interface.h"
#include "game/battle_seams/battle_root.h"
#include "game/camera/main_game_camera.h"
#include "game/manager/main_game_sub_manager.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game {

class CanvasLayerCardSlot;
class CardManager;
class BrainSunManager;
class HandManager;
class DaySunsManagner;
class GameItemManager;
class DetectComponent;
class MainGameSlope;
class PlantCellManager;
class WaveProgressDisplay;
class Zombie026Boss;
class ZombieManager;

class MainGameManager : public Node2D, public BattleRoot {
  public:
    // The battle registered as Global.main_game, or null outside a battle.
    static MainGameManager* running();

    static constexpr int kCardSlotFrontDepth = 990;
    using E_MainGameProgress = lk::game::E_MainGameProgress;

    static constexpr std::string_view kNoLevelDataError =
        "主游戏缺少关卡数据 "
        "ResourceLevelData：请从选关流程进入，或在编辑器中为该主游戏场景根节点指定「本局游戏参数 / "
        "game_para」。";
    // The sub-managers under Manager, in the order the start initialises them.
    static constexpr std::array<std::string_view, 8> kSubManagerOrder = {
        "CardManager",   "PlantCellManager",  "GameItemManager", "HandManager",
        "ZombieManager", "BackgroundManager", "DropItemManager", "DaySunsManager",
    };
    static constexpr double kRoundPassageSeconds = 3.0;
    static constexpr double kTrophyThrowSeconds = 1.0;
    static constexpr double kTrophyThrowHeight = 50.0;
    // The trophy lands between these screen x, the visible lawn, wherever the battle camera stands.
    static constexpr double kTrophyScreenLeft = 50.0;
    static constexpr double kTrophyScreenRight = 750.0;
    static constexpr int kLaterRoundStartTime = 5;
    static constexpr double kLossPanDelaySeconds = 1.0;
    static constexpr double kLossWordsDelaySeconds = 3.0;
    static constexpr double kLossPanSeconds = 2.0;
    static constexpr Vector2 kLossCameraView{-200.0, 0.0};
    // Where the zombie that got in stands: inside the house's door.
    static constexpr Vector2 kHouseMarker{-215.0, 420.0};
    static constexpr double kRoofSinkDelaySeconds = 3.0;
    static constexpr double kRoofSinkDistance = 300.0;
    static constexpr double kRoofSinkSeconds = 10.0;
    // What the battle-wide detector looks over: the lawn and the street beyond it.
    static constexpr Rect2 kWholeLawn{{-100.0, 0.0}, {1200.0, 600.0}};
    // A boss level's robot: made once, in this lane, this far right of the lane's spawn marker.
    static constexpr int kBossLane = 2;
    static constexpr double kBossSpawnDx = 50.0;
    static constexpr std::string_view kBgmChooseCard = "res://assets/audio/BGM/choose_card.mp3";

    // The interface's pieces are made with make_interface on the interface layer "CanvasLayerUI"; without
    // a maker the battle runs without an interface. card_pictures (kept, it outlives the battle) draws
    // what lit vases show; without it they show nothing.
    MainGameManager(const BattleInterfaceMaker& make_interface, const CardPictures* card_pictures);
    ~MainGameManager() override;

    // The number of lanes of a battle scene; 0 for a screen that is no battle.
    static int lane_count(MainScenes scene);

    E_MainGameProgress main_game_progress() const override { return main_game_progress_; }
    void set_main_game_progress(E_MainGameProgress progress);

    // The level being played; a setting of the node for a battle started without a level-choice screen.
    Ref<ResourceLevelData> game_para;
    bool is_test() const { return is_test_; }
    // Whether a zombie reached the house in the main game: the battle is lost.
    bool is_lost() const { return lost_; }
    int curr_game_round() const { return curr_game_round_; }
    bool is_save_game_data_on_init() const { return is_save_game_data_on_init_; }
    bool is_pause_on_re_choose_card() const { return is_pause_on_re_choose_card_; }
    bool is_mouse_visibel_on_hammer() const { return is_mouse_visibel_on_hammer_; }
    double p_yeti_run = -1.0;
    WeakRef<Node> marker_2d_sun_target;
    const ResourceLevelData* level_data() const override { return game_para.get(); }
    Vector2 camera_global_position() const override;
    Node2D* sun_target() const override { return dynamic_cast<Node2D*>(marker_2d_sun_target.get()); }
    double yeti_run_probability() const override { return p_yeti_run; }
    void blow_away_fog() override;
    const CardPictures* card_pictures() const override { return card_pictures_; }
    // The level's battle music, loaded at the start, played 1 s after the main game begins.
    const std::string& bgm_main_game() const { return bgm_main_game_; }

    Node* manager() const { return manager_; }
    MainGameCamera* camera_2d() const { return camera_2d_; }
    Node2D* card_slot_root() const { return card_slot_root_; }
    // The layer of the banks' area: in front of the lawn but in the main game.
    CanvasLayerCardSlot& canvas_layer_card_slot() const { return *canvas_layer_card_slot_; }
    // Containers of projectiles, bomb effects and suns.
    Node2D* bullets() const { return bullets_; }
    Node2D* bombs() const { return bombs_; }
    Node2D* suns() const { return suns_; }
    // The battle-wide detector that homing shooters aim by; disabled (Global) until one needs it.
    DetectComponent& detect_component_global() const { return *detect_component_global_; }
    // Where the battle bank sits in the main game, and the layer in front of the bank.
    Node2D* card_slot_container() const { return card_slot_container_; }
    Node2D* canvas_layer_card_slot_front() const { return canvas_layer_card_slot_front_; }
    // Where the zombie that entered the house is shown; it keeps running while the game is paused.
    Node2D* panel_zombie_go_home() const { return panel_zombie_go_home_; }
    // The battle's interface on the interface layer (round label, wave bar, words, menu, console,
    // dialogs, the money counter at battle_nodes::kCoinBankLabel), or null without one.
    BattleInterface* battle_interface() const { return interface_.get(); }
    // The progress bar and wave banners, or null while the battle has none. The display is a node of
    // this battle and lives as long as it.
    WaveProgressDisplay* wave_progress_display() const { return wave_progress_display_; }
    void set_wave_progress_display(WaveProgressDisplay* display) { wave_progress_display_ = display; }
    // The roof's slope pieces, or null on a flat lawn.
    MainGameSlope* main_game_slope() const;
    // A sub-manager of Manager by its name, or null.
    MainGameSubManager* sub_manager(std::string_view name) const;
    PlantCellManager* plant_cell_manager() const;
    CardManager* card_manager() const;
    HandManager* hand_manager() const;
    ZombieManager* zombie_manager() const;
    GameItemManager* game_item_manager() const;
    DaySunsManagner* day_suns_manager() const;
    BrainSunManager* brain_sun_manager() const;

    // Developer switches of the node, for a battle run directly; a level file cannot set them.
    void set_test_change_sun_value(int value);
    void set_test_death_all_zombie(bool value);
    void set_test_time_scale(int value);

    // "card_slot_norm_start_game": the chooser's start button (ignored unless cards are being chosen).
    void choosed_card_start_game();
    // The next round of a multi-round level; a request while the passage runs is dropped.
    void start_next_round_game();
    void save_game_main_game();
    void load_game_main_game();
    // Deletes the round save; the level's entry then records none.
    void re_main_game();
    // "create_trophy", "win_main_game", "zombie_go_home".
    void create_trophy(Vector2 position);
    void win_main_game();
    void on_zombie_go_home(Node* zombie);
    void start_pause_on_re_choose_card_progress();
    void end_pause_on_re_choose_card_progress();

    void _enter_tree() override;
    void _ready() override;
    void _exit_tree() override;

  protected:
    // The shopkeeper's dialog over the battle's interface; ends when he has left.
    virtual Task crazy_ulbo_dialog();
    // The zombies standing on the street before the battle, and their removal.
    virtual void zombie_show_in_start();
    virtual void zombie_show_in_start_delete();
    // The seed chooser coming in, and going out (ends when it is out); false when there is no chooser.
    virtual bool card_slot_appear_choose();
    virtual Task card_slot_disappear_choose();
    // The seed bank switching to the battle.
    virtual void card_slot_update_main_game();
    // The fog coming back over the lawn, the falling suns, the level's tombstones (count new ones).
    virtual void fog_come_back_game(double seconds);
    virtual void start_day_sun();
    // The two-player battle: the falling brains, and the plants' win once they have held.
    void start_multiplayer_main_game();
    Task plants_hold(int seconds);
    virtual void create_tombstone(int count);
    // The three words "ready, set, plant" of the interface, 0.6 s of game time each.
    virtual Task ready_set_plant();
    // The zombies start; the first wave comes start_time seconds later.
    virtual void start_zombie_game(int start_time);
    // The winning zombie shown in the house, the camera's pan to it, the music and the words.
    virtual void zombie_enter_house(Node* zombie);

  private:
    // Refuses a record that cannot be played here: reports and returns to the start menu.
    bool check_level();
    // A round save that read well but does not fit this level and lawn is kept aside, not resumed.
    void refuse_round_save_that_does_not_fit();
    void leave_to_start_menu();
    void event_bus_subscribe();
    void init_managers();
    void set_curr_game_round(int round);
    // The trophy thrown onto the lawn from where the last zombie fell, in 1 s; picking it up wins.
    void throw_trophy(Vector2 position);
    // A boss level's robot, made by the zombie manager; null (reported) when the lawn has no boss lane.
    Zombie026Boss* create_boss();

    Task start();
    Task opening();
    Task choose_card_road();
    Task no_choosed_card_start_game();
    Task main_game_start();
    Task next_round_passage();
    Task loss_sequence();
    Task roof_zombie_sinks(WeakRef<Node2D> zombie);

    E_MainGameProgress main_game_progress_ = E_MainGameProgress::NONE;
    bool is_test_ = false;
    bool lost_ = false;
    bool is_started_ = false;
    int curr_game_round_ = 1;
    bool is_save_game_data_on_init_ = false;
    bool is_pause_on_re_choose_card_ = false;
    bool is_mouse_visibel_on_hammer_ = false;
    bool is_round_passage_running_ = false;
    std::string bgm_main_game_;

    Node* manager_;
    MainGameCamera* camera_2d_;
    Node2D* bullets_;
    Node2D* bombs_;
    Node2D* suns_;
    DetectComponent* detect_component_global_;
    CanvasLayerCardSlot* canvas_layer_card_slot_;
    Node2D* card_slot_root_;
    Node2D* panel_zombie_go_home_;
    Node2D* card_slot_container_;
    Node2D* canvas_layer_card_slot_front_;
    std::unique_ptr<BattleInterface> interface_;
    const CardPictures* card_pictures_;
    WaveProgressDisplay* wave_progress_display_ = nullptr;
};

}  // namespace lk::game
