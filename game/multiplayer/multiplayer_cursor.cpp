/*
 * Draws one player's keyboard cursor and turns its moves into actions on the lawn, the card bank
 * and the card chooser. In battle it is either on the grid or on the cards: picking a card returns
 * it to the grid and passes the card to the HandManager, whose ghost then follows the cursor each
 * frame until the card is placed or cancelled. Before the battle it walks a list built from the
 * chooser's visible page, turning pages at the ends. The battle and the chooser are looked up at
 * each use, and most actions do nothing when they are absent.
 */
#include "game/multiplayer/multiplayer_cursor.h"

#include <algorithm>

#include "engine/render/camera_2d.h"
#include "game/core/global.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/card_manager.h"
#include "game/manager/hand_manager.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/plant_cell_manager.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/ui/all_cards/card.h"
#include "game/ui/all_cards/card_candidate_container.h"
#include "game/ui/card_slot/card_slot_norm.h"

namespace lk::game {

MultiplayerCursor::MultiplayerCursor() : TextureRect("MultiplayerCursor") {
    set_expand(true);
    set_size(kSize);
    set_z_index(kDepth);
    // The picture lies over cards and cells, so it must let mouse events through to them.
    set_mouse_filter(MouseFilter::Ignore);
    set_process(true);
    init_cursor(1);
}

void MultiplayerCursor::init_cursor(int player) {
    // Any number other than 2 counts as player 1. The grid goes back to 5 by 9 below, so a lawn of
    // another size has to be set after this call.
    _player = player == 2 ? 2 : 1;
    set_texture(_player == 2 ? kBlue : kYellow);
    grid_pos_ = {0, 0};
    grid_rows = 5;
    grid_cols = 9;
    mode_ = E_Mode::GRID;
    selected_card_index_ = 0;
    held_card_.reset();
    choose_list_.clear();
    choose_index_ = 0;
}

void MultiplayerCursor::set_refs(MainGameManager* battle) {
    battle_ = battle;
}

// Neither clamps nor moves the picture; the next move_cursor does both.
void MultiplayerCursor::set_grid_pos(int row, int column) {
    grid_pos_ = {row, column};
}

void MultiplayerCursor::move_cursor(int row_step, int column_step) {
    // Steps past the edge stay on it: with 5 rows, going down from row 4 gives 4 again. In card
    // mode the cell changes but the picture stays on its card.
    grid_pos_ = {std::clamp(grid_pos_.first + row_step, 0, grid_rows - 1),
                 std::clamp(grid_pos_.second + column_step, 0, grid_cols - 1)};
    exit_card_mode_snap();
}

void MultiplayerCursor::snap_to_cell(const PlantCell& cell) {
    const Vector2 middle = cell.global_position() + cell.size() / 2.0;
    // Cells lie in the world and the cursor on the screen, so the camera's view is applied first.
    // Half the cursor's size is then taken off, as positions mean the top left corner.
    set_global_position((tree() ? Camera2D::world_to_screen(*tree(), middle) : middle) - kSize / 2.0);
}

void MultiplayerCursor::snap_to_card_placeholder(const Control& place) {
    set_global_position(place.global_position() + place.size() / 2.0 - kSize / 2.0);
}

CardSlotBattle* MultiplayerCursor::battle_bank() const {
    const MainGameManager* battle = battle_.get();
    const CardManager* cards = battle ? battle->card_manager() : nullptr;
    if (!cards)
        return nullptr;
    // Player 2 plays from the zombie bank. A slot of another type gives null, which callers treat
    // as an empty bank.
    return dynamic_cast<CardSlotBattle*>(_player == 2 ? cards->zombie_card_slot_battle()
                                                      : cards->card_slot_battle());
}

void MultiplayerCursor::select_next_card() {
    CardSlotBattle* bank = battle_bank();
    const int n = bank ? int(bank->curr_cards().size()) : 0;
    if (n == 0)
        return;
    // Wraps round: with 6 cards, 5 is followed by 0. The index counts cards but is used on the
    // placeholders, so there must be at least as many of those.
    selected_card_index_ = (selected_card_index_ + 1) % n;
    snap_to_card_placeholder(*bank->cards_placeholder()[size_t(selected_card_index_)]);
}

void MultiplayerCursor::select_prev_card() {
    CardSlotBattle* bank = battle_bank();
    const int n = bank ? int(bank->curr_cards().size()) : 0;
    if (n == 0)
        return;
    // Adding n first keeps the value from going negative: with 6 cards, 0 becomes 5.
    selected_card_index_ = (selected_card_index_ + n - 1) % n;
    snap_to_card_placeholder(*bank->cards_placeholder()[size_t(selected_card_index_)]);
}

void MultiplayerCursor::enter_card_mode() {
    // A second call while already on the cards keeps the current selection.
    if (mode_ != E_Mode::GRID)
        return;
    mode_ = E_Mode::CARD;
    held_card_.reset();
    selected_card_index_ = 0;
    CardSlotBattle* bank = battle_bank();
    if (bank && !bank->cards_placeholder().empty())
        snap_to_card_placeholder(*bank->cards_placeholder().front());
}

void MultiplayerCursor::exit_card_mode() {
    // The mode must change first, because the snap does nothing outside the grid mode.
    mode_ = E_Mode::GRID;
    exit_card_mode_snap();
}

void MultiplayerCursor::exit_card_mode_snap() {
    const MainGameManager* battle = battle_.get();
    const PlantCellManager* lawn = battle ? battle->plant_cell_manager() : nullptr;
    if (!lawn || mode_ != E_Mode::GRID)
        return;
    const PlantCellGrid& cells = lawn->all_plant_cells();
    const auto [row, column] = grid_pos_;
    // A negative index becomes a huge size_t, so one comparison rejects both ends. Rows are
    // checked one by one and may differ in length.
    if (size_t(row) < cells.size() && size_t(column) < cells[size_t(row)].size())
        snap_to_cell(*cells[size_t(row)][size_t(column)]);
}

Card* MultiplayerCursor::pick_card() {
    CardSlotBattle* bank = battle_bank();
    MainGameManager* battle = battle_.get();
    HandManager* hand = battle ? battle->hand_manager() : nullptr;
    // The selection may be older than the bank's present cards, so it is checked again; this also
    // covers an empty bank.
    if (!bank || !hand || selected_card_index_ >= int(bank->curr_cards().size()))
        return nullptr;
    Card* card = bank->curr_cards()[size_t(selected_card_index_)];
    if (!card->is_can_click)
        return nullptr;
    held_card_ = card;
    // Back to the grid before centre() is read, so the ghost starts over the lawn cell and not
    // over the card. The target is set before the click for the same reason.
    exit_card_mode();
    hand->hm_character().keyboard_ghost_target = centre();
    hand->_click_card(*card);
    return card;
}

// Plants nothing itself: it lets go of the card, frees the ghost from the cursor and returns the
// card, or null if none was held.
Card* MultiplayerCursor::place_card() {
    Card* card = held_card_.get();
    held_card_.reset();
    if (MainGameManager* battle = battle_.get(); battle && battle->hand_manager())
        battle->hand_manager()->hm_character().keyboard_ghost_target = HM_Character::kNoKeyboardGhost;
    return card;
}

void MultiplayerCursor::cancel_held_card() {
    held_card_.reset();
    MainGameManager* battle = battle_.get();
    HandManager* hand = battle ? battle->hand_manager() : nullptr;
    if (!hand)
        return;
    hand->hm_character().keyboard_ghost_target = HM_Character::kNoKeyboardGhost;
    // Unlike placing, cancelling also resets the hand, so the card does not stay in play there.
    hand->set_curr_hm_status(HandManager::E_HandManagerStatus::Null);
}

void MultiplayerCursor::_process(double) {
    // Without a held card the hand is left alone, so the cursor does not pull the ghost away from
    // the mouse.
    MainGameManager* battle = held_card_ ? battle_.get() : nullptr;
    if (HandManager* hand = battle ? battle->hand_manager() : nullptr)
        hand->hm_character().keyboard_ghost_target = centre();
}

// Lists the cards on the page now shown. Without a side all are taken; true keeps zombie cards,
// false plant cards. Hidden or empty containers are passed over.
void MultiplayerCursor::build_list(std::optional<bool> zombie_side) {
    choose_list_.clear();
    CardSlotNorm* chooser = chooser_.get();
    GridContainer* page = chooser ? chooser->card_slot_candidate().page_on_show() : nullptr;
    if (!page)
        return;
    for (Node* cell : page->children()) {
        auto* container = dynamic_cast<CardCandidateContainer*>(cell);
        Card* card = container && container->visible() ? container->card() : nullptr;
        if (!card)
            continue;
        const bool is_zombie = card->card_zombie_type() != ZombieType::Null;
        if (!zombie_side || *zombie_side == is_zombie)
            choose_list_.push_back(card);
    }
}

void MultiplayerCursor::snap_to_entry() {
    if (size_t(choose_index_) < choose_list_.size())
        snap_to_card_placeholder(*choose_list_[size_t(choose_index_)]);
}

void MultiplayerCursor::init_choose_cards(CardSlotNorm* chooser) {
    chooser_ = chooser;
    is_ban_list_ = false;
    build_list(std::nullopt);
    choose_index_ = 0;
    snap_to_entry();
}

void MultiplayerCursor::ban_init(CardSlotNorm* chooser, bool plants_ban) {
    chooser_ = chooser;
    is_ban_list_ = true;
    // The plant side bans zombie cards and the other side plant cards, so plants_ban serves
    // directly as the zombie filter.
    build_list(plants_ban);
    choose_index_ = 0;
    snap_to_entry();
}

std::optional<bool> MultiplayerCursor::ban_side() const {
    if (!is_ban_list_)
        return std::nullopt;
    const Global* global = Global::singleton();
    const auto* record = global ? global->multiplayer_game_data_as<MultiplayerGameData>() : nullptr;
    // Even ban rounds list zombie cards and odd ones plant cards; without a record it is zombie
    // cards.
    return record ? record->ban_round % 2 == 0 : true;
}

void MultiplayerCursor::step(int direction, std::optional<bool> zombie_side) {
    if (choose_list_.empty())
        return;
    choose_index_ += direction;
    // The index is left out of range until turn_page sets it, so a confirm in between finds no
    // entry and does nothing.
    if (choose_index_ < 0 || choose_index_ >= int(choose_list_.size())) {
        run(turn_page(direction, zombie_side));
        return;
    }
    snap_to_entry();
}

Task MultiplayerCursor::turn_page(int direction, std::optional<bool> zombie_side) {
    if (CardSlotNorm* chooser = chooser_.get())
        chooser->card_slot_candidate().change_page(direction);
    // The new page's cells stand in their places only once the frame that showed them is over.
    co_await frames(1);
    build_list(zombie_side);
    // Going forward enters at the first card, going back at the last. An empty page gives -1 on
    // the way back, which snap_to_entry rejects.
    choose_index_ = direction > 0 ? 0 : int(choose_list_.size()) - 1;
    snap_to_entry();
}

void MultiplayerCursor::choose_next_card() {
    step(1, std::nullopt);
}

void MultiplayerCursor::choose_prev_card() {
    step(-1, std::nullopt);
}

void MultiplayerCursor::ban_next_card() {
    // The side is asked for at each step, but it takes effect only when a page turn rebuilds the
    // list.
    step(1, ban_side());
}

void MultiplayerCursor::ban_prev_card() {
    step(-1, ban_side());
}

void MultiplayerCursor::choose_confirm() {
    if (size_t(choose_index_) < choose_list_.size())
        choose_list_[size_t(choose_index_)]->_on_button_pressed();
}

}  // namespace lk::game
