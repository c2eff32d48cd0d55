// The zombie side's chooser and brain bank in the two-player battle, played at screen points: the
// choice in turns, bans, brains, zombie cards placed in a lane, and the two ways a match ends.
#include <gtest/gtest.h>

#include "game/core/card_unlock_marker.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "game/resources/multiplayer_game_data.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/trophy.h"
#include "twoplayer/twoplayer_battle_fixture.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Z = ZombieType;

class ZombieBankTest : public TwoPlayerBattleTest {
  public:
    void SetUp() override {
        TwoPlayerBattleTest::SetUp();
        listen();
        // Unlocked besides the peashooter: the sunflower.
        EXPECT_TRUE(CardUnlockMarker::write(AllCards::plant_card_id(P::P002SunFlower)));
    }
    void TearDown() override {
        Global::singleton()->multiplayer_game_data = nullptr;
        TwoPlayerBattleTest::TearDown();
    }
    MultiplayerGameData& give_record() {
        auto* record = new MultiplayerGameData();
        Global::singleton()->multiplayer_game_data = Ref<RefCounted>(record);
        return *record;
    }
    std::vector<Z> zombie_hand() const {
        std::vector<Z> kinds;
        for (const Card* card : brain_bank().curr_cards())
            kinds.push_back(card->card_zombie_type());
        return kinds;
    }
    PlantCell& cell(int row, int column) const {
        return *battle().plant_cell_manager()->cell_at(row, column);
    }
};

// The plants' side chooses first; its start hands the choice to the zombies' side, whose chooser
// offers zombie cards only, from its first zombie page; the zombie start begins the battle and leaves the
// player's saved hand alone. The plants' chooser never builds a zombie card.
TEST_F(ZombieBankTest, TheSidesChooseInTurns) {
    open_match();
    EXPECT_EQ(progress(), Progress::CHOOSE_CARD);
    EXPECT_EQ(bank_->card_slot_candidate().position(), CardSlotCandidate::kOpen);
    EXPECT_EQ(zombies().card_slot_candidate().position().y, CardSlotCandidate::kClosed.y);
    EXPECT_EQ(brain_bank().position(), (Vector2{405.0, 0.0})) << "a fresh record's offset without one";
    EXPECT_EQ(brain_bank().cards_placeholder().size(), 4u);
    EXPECT_EQ(brain_bank().brain_value(), 50);
    for (const auto& [kind, card] : zombies().card_slot_candidate().plant_cards())
        EXPECT_FALSE(zombies().card_slot_candidate().cell_of(kind)->visible());

    click(*bank_->card_slot_candidate().card_of(P::P001PeaShooterSingle));
    press_start(*bank_);
    EXPECT_EQ(progress(), Progress::CHOOSE_CARD) << "the zombies' side has yet to choose";
    EXPECT_EQ(bank_->card_slot_candidate().position(), CardSlotCandidate::kClosed);
    EXPECT_EQ(zombies().card_slot_candidate().position(),
              (Vector2{800.0 - zombies().card_slot_candidate().size().x, CardSlotCandidate::kOpen.y}))
        << "held on the screen";
    click(*bank_->card_slot_battle().curr_cards().front());
    EXPECT_EQ(bank_->card_slot_battle().curr_cards().size(), 1u) << "the plants' hand is fixed";

    const CardSlotCandidate& zombie_cards = zombies().card_slot_candidate();
    EXPECT_EQ(zombie_cards.page_on_show(), zombies().card_slot_candidate().cell_of(Z::Z001Norm)->parent())
        << "the first zombie page is on show";
    EXPECT_EQ(zombie_cards.page_label(), "1/" + std::to_string(zombie_cards.shown_page_count()));
    click(*zombies().card_slot_candidate().card_of(Z::Z001Norm));
    click(*zombies().card_slot_candidate().card_of(Z::Z002Flag));
    EXPECT_EQ(zombie_hand(), (std::vector<Z>{Z::Z001Norm, Z::Z002Flag}));
    click(*zombies().card_slot_candidate().card_of(Z::Z001Norm));
    EXPECT_EQ(zombie_hand(), (std::vector<Z>{Z::Z002Flag})) << "a chosen zombie goes back";
    press_start(zombies());
    EXPECT_EQ(progress(), Progress::PREPARE);
    const VariantList& saved = Global::singleton()->global_game_state().selected_cards;
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].get_map()->at("plant_type").to_int(), int(P::P001PeaShooterSingle));
    EXPECT_EQ(zombie_cards_under(bank_->card_slot_candidate()), 0) << "the plants' chooser needs none";
}

// Brains are collected from the falling brains and pay for a zombie card, whose zombie comes in the
// lane of the cell clicked; a card the brains do not cover makes nothing.
TEST_F(ZombieBankTest, AZombieCardBoughtWithBrainsMakesThatZombieInTheChosenLane) {
    // No sun falls, so none can lie over a cell where the pointer clicks.
    open_match(R"(, "is_day_sun": false)");
    choose();
    const int sun = bank_->card_slot_battle().sun_value();
    BrainSun* brain = fallen_brain();
    ASSERT_NE(brain, nullptr);
    click_pickup(*brain);
    run_for(0.1);
    EXPECT_EQ(brain_bank().brain_value(), 75);
    EXPECT_EQ(bank_->card_slot_battle().sun_value(), sun) << "a brain is no sun";
    Card& card = *brain_bank().curr_cards().front();
    ASSERT_EQ(card.sun_cost(), 50);
    click(card);
    click_at(middle(cell(3, 7)));
    run_for(0.1);
    EXPECT_EQ(zombies_on_lawn(), (std::vector<std::pair<Z, int>>{{Z::Z001Norm, 3}}));
    EXPECT_EQ(brain_bank().brain_value(), 25);
    click(card);
    click_at(middle(cell(1, 8)));
    run_for(0.1);
    EXPECT_EQ(zombies_on_lawn().size(), 1u) << "25 brains buy no 50-brain zombie";
    EXPECT_EQ(brain_bank().brain_value(), 25);
    shoot(tree, "two_player_battle");
}

TEST_F(ZombieBankTest, ASunCollectedLeavesTheBrainsAsTheyAre) {
    open_match();
    choose();
    const int sun = bank_->card_slot_battle().sun_value();
    EventBus::singleton()->push_event(events::kAddSunValue, 25);
    EXPECT_EQ(bank_->card_slot_battle().sun_value(), sun + 25);
    EXPECT_EQ(brain_bank().brain_value(), 50);
}

// With bans allowed the choice opens in the ban rounds: the plants' side bans a zombie card, the
// zombies' side a plant card, twice each; the banned cards leave the choosers for the match.
TEST_F(ZombieBankTest, BansComeFirstAndABannedCardCannotBeChosen) {
    MultiplayerGameData& record = give_record();
    record.allow_ban = true;
    open_match();
    EXPECT_EQ(progress(), Progress::BAN_PHASE);
    run_for(0.3);
    press_start(zombies());
    EXPECT_EQ(progress(), Progress::BAN_PHASE) << "start waits for the bans";
    struct Round {
        bool zombie_chooser_up;
        Card* card;
    };
    CardSlotCandidate& plants = bank_->card_slot_candidate();
    CardSlotCandidate& zombie_cards = zombies().card_slot_candidate();
    const Round rounds[] = {{true, zombie_cards.card_of(Z::Z001Norm)},
                            {false, plants.card_of(P::P001PeaShooterSingle)},
                            {true, zombie_cards.card_of(Z::Z002Flag)},
                            {false, plants.card_of(P::P002SunFlower)}};
    for (size_t i = 0; i < std::size(rounds); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zombie_cards.position().y == CardSlotCandidate::kOpen.y, rounds[i].zombie_chooser_up);
        EXPECT_EQ(plants.position().y == CardSlotCandidate::kOpen.y, !rounds[i].zombie_chooser_up);
        click(*rounds[i].card);
        run_for(CardSlotNorm::kMoveTime + 0.05);
        EXPECT_FALSE(rounds[i].card->visible());
        EXPECT_EQ(record.ban_round, int(i) + 1);
    }
    EXPECT_EQ(record.ban_by_plant, (std::vector<Z>{Z::Z001Norm, Z::Z002Flag}));
    EXPECT_EQ(record.ban_by_zombie, (std::vector<P>{P::P001PeaShooterSingle, P::P002SunFlower}));
    EXPECT_EQ(progress(), Progress::CHOOSE_CARD);
    EXPECT_EQ(plants.position(), CardSlotCandidate::kOpen);
    click_at(middle(*plants.cell_of(P::P001PeaShooterSingle)));
    run_for(CardSlotNorm::kFlyTime + 0.05);
    EXPECT_TRUE(bank_->card_slot_battle().curr_cards().empty()) << "a banned plant cannot be chosen";
    press_start(*bank_);
    click_at(middle(*zombie_cards.cell_of(Z::Z001Norm)));
    run_for(CardSlotNorm::kFlyTime + 0.05);
    EXPECT_TRUE(zombie_hand().empty()) << "a banned zombie cannot be chosen";
}

// Kinds the record holds as banned are hidden from the start, bans allowed or not.
TEST_F(ZombieBankTest, KindsBannedInTheRecordAreOutOfTheChoice) {
    MultiplayerGameData& record = give_record();
    record.ban_by_plant = {Z::Z003Cone};
    record.ban_by_zombie = {P::P002SunFlower};
    open_match();
    EXPECT_EQ(progress(), Progress::CHOOSE_CARD);
    EXPECT_FALSE(bank_->card_slot_candidate().card_of(P::P002SunFlower)->visible());
    EXPECT_TRUE(bank_->card_slot_candidate().card_of(P::P001PeaShooterSingle)->visible());
    EXPECT_FALSE(zombies().card_slot_candidate().card_of(Z::Z003Cone)->visible());
    EXPECT_TRUE(zombies().card_slot_candidate().card_of(Z::Z001Norm)->visible());
}

// A zombie kind the level hands the zombies' side waits in the brain bank from the start; its chooser card
// is out of the choice, and the plants' bank holds no zombie card.
TEST_F(ZombieBankTest, APreChosenZombieCardWaitsInTheBrainBank) {
    open_match(R"(, "pre_choosed_card_list_zombie": [3])");
    EXPECT_EQ(zombie_hand(), (std::vector<Z>{Z::Z003Cone}));
    EXPECT_TRUE(bank_->card_slot_battle().curr_cards().empty());
    click(*bank_->card_slot_candidate().card_of(P::P001PeaShooterSingle));
    press_start(*bank_);
    CardSlotCandidate& zombie_cards = zombies().card_slot_candidate();
    click_at(middle(*zombie_cards.cell_of(Z::Z003Cone)));
    run_for(CardSlotNorm::kFlyTime + 0.05);
    EXPECT_EQ(zombie_hand(), (std::vector<Z>{Z::Z003Cone})) << "taken once only";
    click(*zombie_cards.card_of(Z::Z001Norm));
    EXPECT_EQ(zombie_hand(), (std::vector<Z>{Z::Z003Cone, Z::Z001Norm}));
}

// Re-choose takes again the zombie kinds the record holds as picked, in order; without a record it
// does nothing.
TEST_F(ZombieBankTest, ReChooseTakesTheRecordsZombiePicks) {
    for (bool with_record : {false, true}) {
        SCOPED_TRACE(with_record);
        if (with_record)
            give_record().zombie_picked_cards = {Z::Z002Flag, Z::Z001Norm};
        open_match();
        click(*bank_->card_slot_candidate().card_of(P::P001PeaShooterSingle));
        press_start(*bank_);
        click(*zombies().card_slot_candidate().get_node_as<Control>("ReCardButton"));
        EXPECT_EQ(zombie_hand(), with_record ? (std::vector<Z>{Z::Z002Flag, Z::Z001Norm}) : std::vector<Z>{});
        if (with_record) {
            press_start(zombies());
            EXPECT_EQ(
                Global::singleton()->multiplayer_game_data_as<MultiplayerGameData>()->zombie_picked_cards,
                (std::vector<Z>{Z::Z002Flag, Z::Z001Norm}))
                << "start keeps the picks";
        }
    }
}

// The match ends when a zombie gets into the house (the zombies' side wins) or when the plants have
// held for the level's time (a trophy drops for the plants' side to pick up).
TEST_F(ZombieBankTest, TheMatchEndsAtTheHouseOrWhenThePlantsHold) {
    struct Case {
        std::string_view what;
        std::string_view level;
        bool place_zombie;
        bool won;
    };
    const Case cases[] = {
        {"the plants hold", R"(, "plants_hold_time": 5)", false, true},
        {"a zombie in the house", R"(, "is_lawn_mover": false)", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool won = false;
        bool home = false;
        EventBus::singleton()->subscribe(events::kWinMainGame, tree.root(), "seen_win",
                                         [&won] { won = true; });
        EventBus::singleton()->subscribe(events::kZombieGoHome, tree.root(), "seen_home",
                                         [&home](Node*) { home = true; });
        open_match(c.level);
        choose();
        if (c.place_zombie) {
            click(*brain_bank().curr_cards().front());
            click_at(middle(cell(2, 0)));
        }
        Trophy* trophy = nullptr;
        for (int i = 0; i < 160 && !trophy && !home; ++i) {
            run_for(0.25);
            for (Node* child : battle().children())
                trophy = trophy ? trophy : dynamic_cast<Trophy*>(child);
        }
        if (trophy) {
            run_for(MainGameManager::kTrophyThrowSeconds + 0.1);
            click_at(trophy->trophy_button().get_screen_rect().center());
            run_for(Trophy::kWinSeconds + 0.2);
        }
        EXPECT_EQ(won, c.won);
        EXPECT_EQ(home, !c.won);
        if (!c.won) {
            EXPECT_EQ(progress(), Progress::GAME_OVER);
        }
        EventBus::singleton()->unsubscribe_all(tree.root(), "seen_win");
        EventBus::singleton()->unsubscribe_all(tree.root(), "seen_home");
    }
}

}  // namespace
}  // namespace lk::game::test
