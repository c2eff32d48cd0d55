#pragma once
// MultiplayerGameManager: the match controller of a keyboard-played two-player battle screen. Its scene
// holds the camera, the plants' and the zombies' choosers (unique names "PlantCardSlot" and
// "ZombieCardSlot"), the announcement words and a red line. Entering the tree it takes the two-player
// record (a fresh one without), makes its MultiplayerInputHandler, moves banks and choosers out and runs
// the match once through its phases: CAMERA_MOVE (all move in, the camera pans back to the lawn in
// 2 s, then 0.5 s), BAN_PHASE (only with bans allowed: kBanRounds rounds), PICK_PHASE (two rounds per
// card a side picks), PREPARE (the starting economy and "ready, set, plant", 1 s) and MAIN_GAME (50 sun
// and 50 brains, the choosers out, the red line shown). Rounds last kRoundSeconds and do not wait for the
// players. A zombie reaching the house ends it in GAME_OVER for the zombies' side. Waits run on game
// time.
//
// Keys count on their first press. In the ban and pick rounds only the player whose side has the turn
// moves the shared selection (rows 0-4, columns 0-4), confirms (which counts a round) and turns pages;
// in the main game both do, on the whole lawn, each for its own side: the plants may place in columns
// 0-5, the zombies in 6-8. Placing, the shovel, switching cards and collecting are announced on the
// console; what they do to the battle is not settled.
#include <utility>

#include "engine/core/signal.h"
#include "engine/render/node_2d.h"
#include "engine/time/task.h"
#include "game/multiplayer/multiplayer_input_handler.h"
#include "game/resources/multiplayer_game_data.h"

namespace lk::game {

class CardSlotNorm;

class MultiplayerGameManager : public Node2D {
  public:
    enum class E_MultiplayerPhase { INIT, CAMERA_MOVE, BAN_PHASE, PICK_PHASE, PREPARE, MAIN_GAME, GAME_OVER };
    using E_Camp = MultiplayerGameData::E_Camp;

    static constexpr int kBanRounds = 4;
    static constexpr double kRoundSeconds = 0.1;
    static constexpr double kCameraSettleSeconds = 0.5;
    static constexpr double kPrepareSeconds = 1.0;
    static constexpr int kStartEconomy = 50;
    static constexpr int kRows = 5;
    static constexpr int kChoiceColumns = 5;
    static constexpr int kLawnColumns = 9;
    static constexpr int kLastPlantColumn = 5;

    MultiplayerGameManager();

    E_MultiplayerPhase phase() const { return phase_; }
    MultiplayerGameData& record() const { return *record_; }
    MultiplayerInputHandler* input_handler() const { return input_handler_; }
    // The shared selection as (column, row).
    std::pair<int, int> selection() const { return selection_; }
    int ban_round() const { return ban_round_; }
    int pick_round() const { return pick_round_; }
    int page() const { return page_; }
    int plant_sun() const { return plant_sun_; }
    int zombie_brain() const { return zombie_brain_; }
    bool is_plant_turn() const { return _is_plant_turn; }

    // The battle calls it when a zombie reaches the house.
    void _on_zombie_reach_house();
    void _on_player_key(int player, const std::string& action);

    void _ready() override;

    Signal<E_MultiplayerPhase> phase_changed;
    Signal<E_Camp> game_over;

  private:
    void set_phase(E_MultiplayerPhase phase);
    Task run_match();
    Task rounds(int count, bool is_ban);
    void move_choice(bool in);
    void on_round_key(const std::string& action);
    void on_main_game_key(int player, const std::string& action);
    void move_selection(const std::string& action, int columns);
    static std::string side_name(bool plants);

    Ref<MultiplayerGameData> record_;
    MultiplayerInputHandler* input_handler_ = nullptr;
    E_MultiplayerPhase phase_ = E_MultiplayerPhase::INIT;
    int ban_round_ = 0;
    int pick_round_ = 0;
    bool _is_plant_turn = true;
    std::pair<int, int> selection_{0, 0};
    int page_ = 0;
    int highest_page_ = 0;
    int plant_sun_ = 0;
    int zombie_brain_ = 0;
};

}  // namespace lk::game
