/*
 * Runs the match as one coroutine that moves through the phases up to MAIN_GAME on timers, while
 * key signals arrive beside it and are sorted by the phase of the moment. The two sides meet in a
 * few shared fields: the rounds set whose turn it is, and the key handlers read that and change
 * the selection, the page and the confirm counters. No key moves the coroutine on. _ready has to
 * settle the record first, since both the coroutine and the handlers read it.
 */
#include "game/multiplayer/multiplayer_game_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "game/camera/main_game_camera.h"
#include "game/core/global.h"
#include "game/core/global_utils.h"
#include "game/ui/card_slot/card_slot_norm.h"
#include "game/ui/ui_remind_word.h"

namespace lk::game {

namespace {

std::string pair_text(std::pair<int, int> at) {
    return "(" + std::to_string(at.first) + ", " + std::to_string(at.second) + ")";
}

}  // namespace

MultiplayerGameManager::MultiplayerGameManager() : Node2D("MultiplayerGameManager") {}

std::string MultiplayerGameManager::side_name(bool plants) {
    return plants ? "植物方" : "僵尸方";
}

// The field is written before the signal goes out, so a listener that asks phase() already gets
// the new phase.
void MultiplayerGameManager::set_phase(E_MultiplayerPhase phase) {
    phase_ = phase;
    phase_changed.emit(phase);
}

void MultiplayerGameManager::_ready() {
    const Global* global = Global::singleton();
    auto* shared = global ? global->multiplayer_game_data_as<MultiplayerGameData>() : nullptr;
    // Without a Global or a shared record a new one is made, so the rest of the class uses record_
    // without a null check.
    record_ = shared ? Ref<MultiplayerGameData>(shared) : Ref<MultiplayerGameData>(new MultiplayerGameData());
    input_handler_ = make_child<MultiplayerInputHandler>();
    input_handler_->init_handler(*record_);
    // The pressed signals leave out auto-repeat, so holding a direction key moves the selection by
    // one cell only.
    input_handler_->p1_key_pressed.connect(this,
                                           [this](const std::string& action) { _on_player_key(1, action); });
    input_handler_->p2_key_pressed.connect(this,
                                           [this](const std::string& action) { _on_player_key(2, action); });
    // Both parts go out first, so that run_match has them to bring back in.
    move_choice(false);
    run(run_match());
}

void MultiplayerGameManager::move_choice(bool in) {
    for (std::string_view name : {"%PlantCardSlot", "%ZombieCardSlot"}) {
        if (auto* chooser = get_node_as<CardSlotNorm>(name)) {
            chooser->move_card_slot_battle(in);
            chooser->move_card_slot_candidate(in);
        }
    }
}

Task MultiplayerGameManager::run_match() {
    set_phase(E_MultiplayerPhase::CAMERA_MOVE);
    move_choice(true);
    if (auto* camera = get_node_as<MainGameCamera>("%Camera2D"))
        co_await camera->move_back_ori();
    // A scene without the camera skips the pan but still waits here.
    co_await wait(kCameraSettleSeconds);
    if (record_->allow_ban) {
        set_phase(E_MultiplayerPhase::BAN_PHASE);
        co_await rounds(kBanRounds, true);
        print_line("Ban阶段结束");
        print_line("植物方Ban了僵尸: " + GlobalUtils::kinds_text(record_->ban_by_plant));
        print_line("僵尸方Ban了植物: " + GlobalUtils::kinds_text(record_->ban_by_zombie));
    }
    set_phase(E_MultiplayerPhase::PICK_PHASE);
    // Each side picks in every second round: with cards_per_side at 3 this is 6 rounds, 3 for each
    // side, about 0.6 s in all.
    co_await rounds(2 * record_->cards_per_side, false);
    print_line("选卡阶段结束");
    print_line("植物方选了: " + GlobalUtils::kinds_text(record_->plant_picked_cards));
    print_line("僵尸方选了: " + GlobalUtils::kinds_text(record_->zombie_picked_cards));
    set_phase(E_MultiplayerPhase::PREPARE);
    for (int lane : {1, 3}) {
        print_line("创建向日葵 at lane=" + std::to_string(lane) + " col=0");
        print_line("创建墓碑 at lane=" + std::to_string(lane) + " col=8");
    }
    if (auto* words = get_node_as<UIRemindWord>("%UIRemindWord"))
        co_await words->ready_set_plant();
    co_await wait(kPrepareSeconds);
    set_phase(E_MultiplayerPhase::MAIN_GAME);
    plant_sun_ = kStartEconomy;
    zombie_brain_ = kStartEconomy;
    // Only the candidate part leaves here; the battle part that move_choice(true) brought in stays
    // for the game.
    for (std::string_view name : {"%PlantCardSlot", "%ZombieCardSlot"}) {
        if (auto* chooser = get_node_as<CardSlotNorm>(name))
            chooser->move_card_slot_candidate(false);
    }
    if (auto* line = get_node_as<CanvasItem>("%RedLine"))
        line->set_visible(true);
}

// The turn stays as the last round left it: after the four bans it is the zombies' side, after the
// picks the plants'.
Task MultiplayerGameManager::rounds(int count, bool is_ban) {
    for (int round = 1; round <= count; ++round) {
        // Bans: the plants' side in the odd rounds; picks: the zombies' side in the odd rounds.
        _is_plant_turn = is_ban ? round % 2 == 1 : round % 2 == 0;
        if (is_ban)
            print_line("Ban阶段: " + side_name(_is_plant_turn) + " 禁用对方卡牌 (" + std::to_string(round) +
                       "/" + std::to_string(count) + ")");
        else
            print_line("选卡阶段: " + side_name(_is_plant_turn) + " 选卡 (" + std::to_string(round) + "/" +
                       std::to_string(count) + ")");
        co_await wait(kRoundSeconds);
    }
}

void MultiplayerGameManager::move_selection(const std::string& action, int columns) {
    // The pair is (column, row), the reverse of MultiplayerCursor's grid_pos. Movement stops at
    // the edges instead of wrapping: with 5 columns, "right" at column 4 gives min(4, 5) = 4.
    // Other actions change nothing, so callers can pass each key through here before looking at it
    // themselves.
    auto& [column, row] = selection_;
    if (action == "up")
        row = std::max(0, row - 1);
    else if (action == "down")
        row = std::min(kRows - 1, row + 1);
    else if (action == "left")
        column = std::max(0, column - 1);
    else if (action == "right")
        column = std::min(columns - 1, column + 1);
}

void MultiplayerGameManager::_on_player_key(int player, const std::string& action) {
    switch (phase_) {
        case E_MultiplayerPhase::BAN_PHASE:
        case E_MultiplayerPhase::PICK_PHASE:
            // The comparison lets player 1 through when the flag is true and player 2 when it is
            // false, so a key from the other player is dropped without a message.
            if ((player == 1) == _is_plant_turn)
                on_round_key(action);
            break;
        case E_MultiplayerPhase::MAIN_GAME:
            on_main_game_key(player, action);
            break;
        default:
            break;
    }
}

void MultiplayerGameManager::on_round_key(const std::string& action) {
    const bool is_ban = phase_ == E_MultiplayerPhase::BAN_PHASE;
    move_selection(action, kChoiceColumns);
    if (action == "confirm") {
        print_line(std::string(is_ban ? "Ban确认: " : "选卡确认: ") + pair_text(selection_));
        // The counters follow confirm presses, not the timer in rounds(): two confirms within one
        // round add 2, and a round without one adds nothing.
        ++(is_ban ? ban_round_ : pick_round_);
    } else if (action == "prev_seed" || action == "next_seed") {
        page_ = std::clamp(page_ + (action == "next_seed" ? 1 : -1), 0, highest_page_);
        print_line("翻页: " + std::to_string(page_));
    }
}

void MultiplayerGameManager::on_main_game_key(int player, const std::string& action) {
    const bool plants = record_->camp(player) == E_Camp::PLANT;
    // The selection carries over from the rounds before, and both players move this same pair.
    move_selection(action, kLawnColumns);
    if (action == "confirm") {
        const int column = selection_.first;
        // Column 5 is the last one for the plants: 5 > 5 is false, so they may place there, while
        // 5 <= 5 refuses the zombies. At column 6 the two answers swap.
        if (plants && column > kLastPlantColumn) {
            print_line("植物不能放在这里");
        } else if (!plants && column <= kLastPlantColumn) {
            print_line("僵尸不能放在这里");
        } else {
            print_line("放置角色: camp=" + std::to_string(int(record_->camp(player))) +
                       " pos=" + pair_text(selection_));
        }
    } else if (action == "cancel" && plants) {
        print_line("使用铲子");
    } else if (action == "prev_seed" || action == "next_seed") {
        print_line("切牌: player=" + std::to_string(player) +
                   " delta=" + (action == "next_seed" ? "1" : "-1"));
    } else if (action == "auto_collect") {
        print_line(plants ? "收集植物方所有阳光" : "收集僵尸方所有脑光");
    }
}

void MultiplayerGameManager::_on_zombie_reach_house() {
    // The phase changes before game_over is emitted, so listeners see GAME_OVER, and
    // _on_player_key then drops keys through its default case.
    set_phase(E_MultiplayerPhase::GAME_OVER);
    game_over.emit(E_Camp::ZOMBIE);
    print_line("僵尸方获胜！");
}

}  // namespace lk::game
