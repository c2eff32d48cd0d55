// The mini-games' cards through the mouse and keys: the conveyor belt, the seed rain, the coin bank and
// the shovel's key in every bank mode.
#include <gtest/gtest.h>

#include <cmath>

#include <SDL2/SDL_keycode.h>

#include "engine/render/camera_2d.h"
#include "game/core/global.h"
#include "game/manager/card_manager.h"
#include "game/manager/game_item_manager.h"
#include "game/manager/gim_lawn_mover.h"
#include "game/ui/card_slot/card_slot_battle_coin.h"
#include "game/ui/card_slot/card_slot_coin.h"
#include "game/ui/card_slot/card_slot_conveyor_belt.h"
#include "minigames/mini_game_fixture.h"

namespace lk::game::test {
namespace {

using Status = HandManager::E_HandManagerStatus;

// Starts small battles from level data written as JSON, then works their card banks by clicks,
// keys or direct calls and checks the cards, the hand, the coins and the lawn. Time passes through
// run_for, in seconds of the game. Coins live in the global game state outside the battle, so the
// coin tests set them before they play. kQuiet is the common front of the JSON: it has no opening
// brace and ends with a comma, so a test puts "{" before it and its own keys and "}" after it.
constexpr const char* kQuiet = R"("type": "ResourceLevelData", "look_show_zombie": false, "is_day_sun": false,
    "monster_mode": 0, )";

class CardModesTest : public MiniGameTest {
  protected:
    // The card manager gives the belt as a more general type; the cast fails in a level whose card
    // mode has no belt.
    CardSlotConveyorBelt& belt(MainGameManager& battle) {
        auto* made = dynamic_cast<CardSlotConveyorBelt*>(battle.card_manager()->card_slot_conveyor_belt());
        EXPECT_NE(made, nullptr);
        return *made;
    }
    static GlobalGameState& state() { return Global::singleton()->global_game_state(); }
    // Plays the card from its screen point onto the cell's.
    void plant(Control& card, const PlantCell& cell) {
        // The first click takes the card into the hand, the second sets it on the cell. The card
        // must lie in screen coordinates; a seed rain card does not, so its test converts the
        // point itself.
        click_at(middle(card));
        click_at(middle(cell));
    }
};

TEST_F(CardModesTest, BeltCardsArriveAtTheirPeriodAndStopWhenTheBeltIsFull) {
    // The probabilities allow only plant 1, while the order fixes card number 1, counted from 0,
    // as plant 4. The second card therefore differs from its neighbours.
    MainGameManager& battle = play(std::string("{") + kQuiet + R"("card_mode": 2, "create_new_card_speed": 2,
        "all_card_plant_type_probability": {"1": 1}, "card_order_plant": {"1": 4}})",
                                   0.5);
    CardSlotConveyorBelt& cards = belt(battle);
    EXPECT_DOUBLE_EQ(cards.create_new_card_cd(), 2.5) << "5 s at card speed 2";
    ASSERT_EQ(cards.curr_cards().size(), 1u) << "the first card waits at the belt's end";
    EXPECT_FALSE(cards.is_working());
    run_for(3.0);
    ASSERT_TRUE(cards.is_working()) << "the belt works from the main game on";
    // Later counts are taken from here, because the belt may have made cards during the 3 s
    // before.
    const size_t at_start = cards.curr_cards().size();
    // Three periods and 0.1 s to spare make 7.6 s: enough for three cards and too short for a
    // fourth at 10 s.
    run_for(2.5 * 3 + 0.1);
    EXPECT_EQ(cards.curr_cards().size(), at_start + 3) << "one card every 2.5 s";
    EXPECT_EQ(cards.curr_cards()[1]->card_plant_type(), PlantType::P004WallNut) << "card number 1 is fixed";
    EXPECT_EQ(cards.curr_cards()[0]->card_plant_type(), PlantType::P001PeaShooterSingle);
    EXPECT_GT(cards.curr_cards()[0]->position().x, 0.0) << "cards slide in at 30 px/s";
    // One period for each place fills the belt however many cards it already holds, and gives the
    // first ones time to slide to their stops.
    run_for(2.5 * CardSlotConveyorBelt::kNumCardMax);
    EXPECT_EQ(cards.curr_cards()[0]->position().x, 0.0) << "the first card stopped at its place";
    EXPECT_EQ(cards.curr_cards()[1]->position().x, CardSlotConveyorBelt::kCardSpacing);
    ASSERT_EQ(int(cards.curr_cards().size()), CardSlotConveyorBelt::kNumCardMax);
    const int made = cards.all_num_card();
    // 6 s is more than two periods of 2.5 s, so a belt that went on making cards would be noticed.
    run_for(6.0);
    EXPECT_EQ(cards.all_num_card(), made) << "a full belt makes no card";

    // A belt card is free: with no sun it plants, and the waiting card comes at once.
    Card* first = cards.curr_cards()[0];
    EXPECT_EQ(first->sun_cost(), 0);
    PlantCell& cell = *battle.plant_cell_manager()->cell_at(2, 2);
    plant(*first, cell);
    ASSERT_NE(cell.plant_in(PlacePlantInCell::Norm), nullptr);
    EXPECT_EQ(int(cards.curr_cards().size()), CardSlotConveyorBelt::kNumCardMax);
    // all_num_card counts the cards made, not those on the belt. The played card leaves and one
    // new card takes the free place, so the size stays at the maximum while this count goes up by
    // one.
    EXPECT_EQ(cards.all_num_card(), made + 1);
    // The tolerance allows for the little time that passes during the clicks.
    EXPECT_NEAR(cards.create_new_card_timer().time_left(), 2.5, 0.05)
        << "the timer starts from its full period";
}

TEST_F(CardModesTest, ASeedRainCardClickedBecomesTheHandsCardAndPlantsFree) {
    // Starting with 0 sun makes the planting below prove that the card is free. The order puts
    // plant 4 at number 0, ahead of the probabilities, which would give plant 1.
    MainGameManager& battle = play(std::string("{") + kQuiet + R"("card_mode": 0, "is_seed_rain": true,
        "start_sun": 0, "all_card_plant_type_probability_seed_rain": {"1": 1},
        "card_order_plant_seed_rain": {"0": 4}})",
                                   3.0);
    CardManager& cards = *battle.card_manager();
    EXPECT_TRUE(cards.curr_temp_cards().empty()) << "no card before 5 s of the main game";
    // Long enough for the first card but short of the second, since exactly one is expected.
    run_for(8.5);
    ASSERT_EQ(cards.curr_temp_cards().size(), 1u);
    auto* card = dynamic_cast<Card*>(cards.curr_temp_cards()[0].get());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->card_plant_type(), PlantType::P004WallNut) << "the first card is the ordered one";
    // The rain's cards lie in the world, under the camera.
    const Vector2 spot = Camera2D::world_to_screen(tree, middle(*card));
    click_at(spot);
    EXPECT_EQ(hand(battle).curr_hm_status(), Status::Character);
    EXPECT_EQ(cards.curr_temp_card_in_hm(), card);
    // The held card still lies where it fell, and hides nothing: a click on that very spot plants on
    // the cell under it.
    PlantCell* cell = nullptr;
    // Finds the cell under the fallen card, wherever it came down. A cell matches when the point
    // is less than half its size from its middle on both axes: for a cell 80 wide, less than 40 to
    // either side. Both loops stop at the first match.
    const auto [rows, columns] = battle.plant_cell_manager()->row_col();
    for (int r = 0; r < rows && !cell; ++r) {
        for (int c = 0; c < columns && !cell; ++c) {
            PlantCell* candidate = battle.plant_cell_manager()->cell_at(r, c);
            const Vector2 from_middle = spot - middle(*candidate);
            if (std::abs(from_middle.x) < candidate->size().x / 2.0 &&
                std::abs(from_middle.y) < candidate->size().y / 2.0)
                cell = candidate;
        }
    }
    ASSERT_NE(cell, nullptr) << "the card fell over the lawn";
    // The same point as the click that took the card up, so the held card must no longer catch the
    // mouse here.
    click_at(spot);
    ASSERT_NE(cell->plant_in(PlacePlantInCell::Norm), nullptr) << "planted with 0 sun";
    // The played card leaves the list a little later, not within the click itself.
    run_for(0.1);
    EXPECT_TRUE(cards.curr_temp_cards().empty()) << "a played rain card goes";
}

TEST_F(CardModesTest, TheCoinBankPaysTenCoinsAPointOfSunAndRefusesWhenShort) {
    struct Case {
        int64_t coins;
        bool plants;
        int64_t left;
    };
    // The card costs 1000 coins, so 999 is one short and must stay untouched, 1000 is spent to 0
    // and 2500 leaves 1500.
    for (const Case& c : {Case{999, false, 999}, Case{1000, true, 0}, Case{2500, true, 1500}}) {
        SCOPED_TRACE(c.coins);
        // Set anew in each round, because the coins outlive the battle and the round before may
        // have spent them.
        state().set_coin_value(c.coins);
        MainGameManager& battle =
            play(std::string("{") + kQuiet + R"("card_mode": 3, "can_choosed_card": false,
            "max_choosed_card_num": 3, "pre_choosed_card_list_plant": [1]})");
        auto* coin = dynamic_cast<CardSlotBattleCoin*>(battle.card_manager()->card_slot_battle_coin());
        ASSERT_NE(coin, nullptr);
        ASSERT_EQ(coin->curr_cards().size(), 1u);
        Card& card = *coin->curr_cards()[0];
        PlantCell& cell = *battle.plant_cell_manager()->cell_at(2, 2);
        plant(card, cell);
        EXPECT_EQ(cell.plant_in(PlacePlantInCell::Norm) != nullptr, c.plants);
        EXPECT_EQ(state().coin_value(), c.left);
        if (c.plants) {
            // Wave 1 allows one use; with no zombie on the lawn the next wave begins at once.
            EXPECT_EQ(coin->curr_wave(), 2);
            EXPECT_TRUE(coin->next_wave_timer().is_stopped());
            EXPECT_EQ(coin->curr_wave_card(), 2);
            EXPECT_NEAR(coin->curr_p(), 0.2, 1e-9);
        }
        // Frees this battle before the next round starts its own. The references to its card and
        // cell must not be used after this.
        tree.current_scene()->free_now();
    }
}

TEST_F(CardModesTest, EveryCoinWaveBringsTheMowersBackAndTheTenthIsTheLastStand) {
    state().set_coin_value(100000);
    MainGameManager& battle = play(std::string("{") + kQuiet + R"("card_mode": 3, "can_choosed_card": false,
        "max_choosed_card_num": 1, "pre_choosed_card_list_plant": [1], "is_lawn_mover": true})");
    auto* coin = dynamic_cast<CardSlotBattleCoin*>(battle.card_manager()->card_slot_battle_coin());
    ASSERT_NE(coin, nullptr);
    int replenished = 0;
    // Counts the event itself instead of looking at the mowers, so every source of it is counted,
    // both the waves and the timer.
    EventBus::singleton()->subscribe(events::kReplenishLawnMover, coin, "count_replenish",
                                     [&replenished] { ++replenished; });
    // Goes from wave 1 to wave 10 by nine direct calls, without playing cards. No game time
    // passes, so the replenish timer cannot add to the nine.
    for (int wave = 1; wave < 10; ++wave)
        coin->next_wave();
    EXPECT_EQ(replenished, 9);
    EXPECT_TRUE(coin->is_end_wave());
    EXPECT_TRUE(battle.zombie_manager()->is_end_wave()) << "the last stand ends the waves";
    EXPECT_NE(coin->label_info().find("最后一搏"), std::string::npos);
    EXPECT_NEAR(coin->curr_p(), 0.45, 1e-9);
    // No further wave is started here, so the tenth event must come from the timer. The half
    // second is slack past its period.
    run_for(CardSlotBattleCoin::kReplenishLawnMoverSeconds + 0.5);
    EXPECT_EQ(replenished, 10) << "and its own timer brings them back too";
}

TEST_F(CardModesTest, TheSKeyTakesTheShovelInEveryBankMode) {
    // Each entry holds the card mode and the keys this test gives with it, without braces, to be
    // set between the common front and the closing brace.
    const char* modes[] = {
        R"("card_mode": 0)", R"("card_mode": 1, "can_choosed_card": false)",
        R"("card_mode": 2, "all_card_plant_type_probability": {"1": 1})",
        R"("card_mode": 3, "can_choosed_card": false, "pre_choosed_card_list_plant": [1])"};
    for (const char* mode : modes) {
        SCOPED_TRACE(mode);
        MainGameManager& battle = play(std::string("{") + kQuiet + R"("is_shovel": true, )" + mode + "}");
        // The hand must be empty first, so that the Item state below can come only from the key.
        ASSERT_EQ(hand(battle).curr_hm_status(), Status::Null);
        press_key(SDLK_s);
        EXPECT_EQ(hand(battle).curr_hm_status(), Status::Item);
        tree.current_scene()->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
