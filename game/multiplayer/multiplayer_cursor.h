#pragma once
// MultiplayerCursor: one player's selector frame for playing from the keyboard, 80 x 80 at depth 100,
// yellow for player 1 and blue for player 2; it lets the mouse through. On the lawn (GRID) it stands on
// grid_pos (row, column), kept within the grid; on the bank (CARD) it steps round the cards of its
// player's battle bank (player 1 the plants' bank, player 2 the zombies'). A card picked from the bank
// goes to the battle's hand with the frame's centre as the hand's keyboard target (the hand then hides
// its mouse ghost) and the frame returns to the lawn; while it holds the card the target follows the
// frame. place_card hands the card back and forgets it (placing is the caller's); cancel_held_card also
// makes the hand let go. In the seed chooser it steps through the cards of the page on show, turning
// the page past either end, and confirms the card under it as a click would; in a ban round it steps
// only through the opposing side's cards.
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "engine/time/task.h"
#include "engine/ui/texture_rect.h"

namespace lk::game {

class Card;
class CardSlotBattle;
class CardSlotNorm;
class MainGameManager;
class PlantCell;

class MultiplayerCursor : public TextureRect {
  public:
    enum class E_Mode { GRID, CARD };

    static constexpr std::string_view kYellow = "assets/image/ui/board_selector.svg";
    static constexpr std::string_view kBlue = "assets/image/ui/board_selector_BLUE.svg";
    static constexpr Vector2 kSize{80.0, 80.0};
    static constexpr int kDepth = 100;

    MultiplayerCursor();

    int grid_rows = 5;
    int grid_cols = 9;

    int player() const { return _player; }
    // Row and column of the lawn cell under the frame.
    std::pair<int, int> grid_pos() const { return grid_pos_; }
    E_Mode mode() const { return mode_; }
    int selected_card_index() const { return selected_card_index_; }
    Card* held_card() const { return held_card_.get(); }
    int choose_index() const { return choose_index_; }
    const std::vector<Card*>& choose_list() const { return choose_list_; }

    void init_cursor(int player);
    void set_refs(MainGameManager* battle);
    void set_grid_pos(int row, int column);
    void move_cursor(int row_step, int column_step);
    // Centres the frame on the cell, seen through the battle camera.
    void snap_to_cell(const PlantCell& cell);
    void snap_to_card_placeholder(const Control& place);
    void select_next_card();
    void select_prev_card();
    void enter_card_mode();
    void exit_card_mode();
    Card* pick_card();
    Card* place_card();
    void cancel_held_card();

    void init_choose_cards(CardSlotNorm* chooser);
    void choose_next_card();
    void choose_prev_card();
    void choose_confirm();
    void ban_init(CardSlotNorm* chooser, bool plants_ban);
    void ban_next_card();
    void ban_prev_card();

    void _process(double delta) override;

  private:
    CardSlotBattle* battle_bank() const;
    // The cards of the chooser's page on show, of one side when `side` is given (true: zombie cards).
    void build_list(std::optional<bool> zombie_side);
    void snap_to_entry();
    // Past the list's end (+1) or before its start (-1): the page turns, the list is built a frame later.
    Task turn_page(int direction, std::optional<bool> zombie_side);
    void step(int direction, std::optional<bool> zombie_side);
    std::optional<bool> ban_side() const;
    // On the lawn, the frame goes onto the cell at grid_pos.
    void exit_card_mode_snap();
    Vector2 centre() const { return global_position() + kSize / 2.0; }

    int _player = 1;
    std::pair<int, int> grid_pos_{0, 0};
    E_Mode mode_ = E_Mode::GRID;
    int selected_card_index_ = 0;
    WeakRef<Card> held_card_;
    WeakRef<MainGameManager> battle_;
    WeakRef<CardSlotNorm> chooser_;
    std::vector<Card*> choose_list_;
    int choose_index_ = 0;
    bool is_ban_list_ = false;
};

}  // namespace lk::game
