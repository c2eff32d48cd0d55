// A player's cursor in the two-player battle: kept on the lawn, stepping round its own bank, handing a
// card to the battle's hand and taking it back, and stepping through the chooser's pages.
#include <gtest/gtest.h>

#include "game/manager/hand_manager.h"
#include "game/multiplayer/multiplayer_cursor.h"
#include "game/ui/main_game_interface.h"
#include "support/interface_pieces.h"
#include "twoplayer/twoplayer_battle_fixture.h"

namespace lk::game::test {
namespace {

class CursorTest : public TwoPlayerBattleTest {
  public:
    MultiplayerCursor& cursor(int player) {
        auto* made = interface_pieces(battle()).main_game_interface().make_child<MultiplayerCursor>();
        made->init_cursor(player);
        made->set_refs(&battle());
        return *made;
    }
    HandManager& hand() const { return *battle().hand_manager(); }
};

TEST_F(CursorTest, TheCursorStaysOnTheLawn) {
    open_match();
    choose();
    MultiplayerCursor& frame = cursor(1);
    struct Case {
        std::pair<int, int> from;
        int row_step, column_step;
        std::pair<int, int> to;
    };
    const Case cases[] = {
        {{4, 3}, 1, 0, {4, 3}},
        {{2, 8}, 0, 1, {2, 8}},
        {{0, 0}, -1, -1, {0, 0}},
        {{1, 1}, 2, 3, {3, 4}},
    };
    for (const Case& c : cases) {
        frame.set_grid_pos(c.from.first, c.from.second);
        frame.move_cursor(c.row_step, c.column_step);
        EXPECT_EQ(frame.grid_pos(), c.to);
    }
    frame.set_grid_pos(2, 3);
    frame.move_cursor(0, 0);
    const PlantCell& cell = *battle().plant_cell_manager()->cell_at(2, 3);
    EXPECT_TRUE((frame.global_position() + MultiplayerCursor::kSize / 2.0).is_equal_approx(middle(cell)))
        << "centred on the cell on screen";
    MultiplayerCursor& second = cursor(2);
    second.set_grid_pos(3, 6);
    second.move_cursor(0, 0);
    run_for(0.05);
    shoot(tree, "two_player_cursors");
}

// Player 2's cursor works the zombies' bank: the picked card goes to the hand, which follows the frame
// instead of the mouse; placing hands the card back, cancelling empties the hand.
TEST_F(CursorTest, APickedCardGoesToTheHandUntilPlacedOrCancelled) {
    open_match();
    choose({ZombieType::Z001Norm, ZombieType::Z002Flag});
    MultiplayerCursor& frame = cursor(2);
    EXPECT_EQ(frame.player(), 2);
    frame.enter_card_mode();
    EXPECT_EQ(frame.mode(), MultiplayerCursor::E_Mode::CARD);
    frame.select_next_card();
    frame.select_next_card();
    EXPECT_EQ(frame.selected_card_index(), 0) << "round the bank's two cards";
    frame.select_prev_card();
    EXPECT_EQ(frame.selected_card_index(), 1);
    Card* picked = frame.pick_card();
    ASSERT_EQ(picked, brain_bank().curr_cards()[1]);
    EXPECT_EQ(frame.mode(), MultiplayerCursor::E_Mode::GRID);
    EXPECT_EQ(hand().curr_hm_status(), HandManager::E_HandManagerStatus::Character);
    frame.move_cursor(1, 0);
    run_for(0.05);
    EXPECT_TRUE(hand().hm_character().keyboard_ghost_target.is_equal_approx(frame.global_position() +
                                                                            MultiplayerCursor::kSize / 2.0));
    EXPECT_EQ(frame.place_card(), picked);
    EXPECT_EQ(frame.held_card(), nullptr);
    EXPECT_EQ(hand().hm_character().keyboard_ghost_target, HM_Character::kNoKeyboardGhost);
    frame.enter_card_mode();
    ASSERT_NE(frame.pick_card(), nullptr);
    frame.cancel_held_card();
    EXPECT_EQ(hand().curr_hm_status(), HandManager::E_HandManagerStatus::Null);
}

// Past the last card of the chooser's page the next page comes with the cursor on its first card, and
// back from the first card the cursor stands on the last card of the page before.
TEST_F(CursorTest, SteppingPastThePageTurnsIt) {
    open_match();
    click(*bank_->card_slot_candidate().card_of(PlantType::P001PeaShooterSingle));
    press_start(*bank_);
    CardSlotCandidate& chooser = zombies().card_slot_candidate();
    ASSERT_GT(chooser.shown_page_count(), 1);
    MultiplayerCursor& frame = cursor(2);
    frame.init_choose_cards(&zombies());
    const size_t first_page = frame.choose_list().size();
    ASSERT_GT(first_page, 1u);
    for (size_t i = 1; i < first_page; ++i)
        frame.choose_next_card();
    EXPECT_EQ(frame.choose_index(), int(first_page) - 1);
    frame.choose_next_card();
    run_for(0.05);
    EXPECT_EQ(chooser.curr_page(), 1);
    EXPECT_EQ(frame.choose_index(), 0);
    frame.choose_prev_card();
    run_for(0.05);
    EXPECT_EQ(chooser.curr_page(), 0);
    EXPECT_EQ(frame.choose_index(), int(first_page) - 1);
    frame.choose_confirm();
    run_for(CardSlotNorm::kFlyTime + 0.05);
    ASSERT_EQ(brain_bank().curr_cards().size(), 1u) << "confirm clicks the card under the cursor";
    EXPECT_EQ(brain_bank().curr_cards().front(), frame.choose_list().back());
}

// In a ban round the cursor steps only through the other side's cards.
TEST_F(CursorTest, ABanListHoldsOnlyTheOtherSidesCards) {
    open_match();
    MultiplayerCursor& frame = cursor(1);
    zombies().card_slot_candidate().show_all_zombie_cards();
    frame.ban_init(&zombies(), true);
    ASSERT_FALSE(frame.choose_list().empty());
    for (const Card* card : frame.choose_list())
        EXPECT_NE(card->card_zombie_type(), ZombieType::Null);
    frame.ban_init(&zombies(), false);
    EXPECT_TRUE(frame.choose_list().empty()) << "the zombie chooser offers no plant card";
}

}  // namespace
}  // namespace lk::game::test
