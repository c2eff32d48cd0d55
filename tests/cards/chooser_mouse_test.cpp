// The seed chooser as a player uses it: cards clicked at their screen points fly into the bank and
// back, the imitater panel, re-choose, cancel-all and start, pre-chosen and forbidden cards, pages.
#include <gtest/gtest.h>

#include <functional>

#include "cards/bank_scene_fixture.h"
#include "engine/render/sprite_2d.h"
#include "game/core/card_unlock_marker.h"
#include "game/core/save_service.h"
#include "game/ui/all_cards/all_cards.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Progress = MainGameManager::E_MainGameProgress;

// The extra text is pasted in right after the start_sun value, so it must open with a comma and
// hold whole JSON members, such as , "max_choosed_card_num": 3. Left empty, it gives the plain
// level.
std::string chooser_level(std::string_view extra = "") {
    return std::string(R"({"type": "ResourceLevelData", "look_show_zombie": true, "max_wave": 10,
        "start_time": 30, "start_sun": 50)") +
           std::string(extra) + "}";
}

// Each test starts from the same small set of unlocked cards, opens a battle with open(), and then
// acts through clicks on screen. Checks read the chooser and the bank afterwards, so a test that
// looks at a card in mid-flight has to use click_at instead of click.
class ChooserTest : public BankMouseTest {
  public:
    // Set in the constructor so that it is already true when BankMouseTest::SetUp runs.
    ChooserTest() { with_save_service = true; }

    // The unlock markers are written after the base has set up and before a test body calls
    // open(), so the chooser is built with them in place. A plant that needs a marker and is not
    // in this list, like the snow pea, counts as locked in these tests.
    void SetUp() override {
        BankMouseTest::SetUp();
        listen();
        // Unlocked: the sunflower (id 1), the cherry bomb (2), the wall-nut (3) and the imitater.
        for (int number : {1, 2, 3, Card::unlock_number(AllCards::plant_card_id(P::P999Imitater))})
            EXPECT_TRUE(CardUnlockMarker::write(number));
    }

    // Plays the level up to the card choice and checks that the chooser has reached its open
    // position. The clicks that follow aim at where the cards are on screen, so they need the
    // chooser at rest. These are EXPECTs because the function returns a value, and a fatal ASSERT
    // works only in a function returning void.
    MainGameManager& open(std::string_view extra = "") {
        MainGameManager& battle = play(chooser_level(extra), 6.0);
        EXPECT_EQ(battle.main_game_progress(), Progress::CHOOSE_CARD);
        EXPECT_EQ(chooser().position(), CardSlotCandidate::kOpen);
        return battle;
    }
    CardSlotCandidate& chooser() const { return bank_->card_slot_candidate(); }
    // Asks the tree for the scene that is current now, so it also holds after a second open(). The
    // current scene must be a MainGameManager, as the cast result is used directly.
    Progress battle_progress() const {
        return dynamic_cast<MainGameManager*>(tree.current_scene())->main_game_progress();
    }
    CardSlotBattle& cards() const { return bank_->card_slot_battle(); }
    // The kind must have a card in the chooser. A hidden card is found too, which the checks on
    // forbidden and locked kinds rely on.
    Card& card(P kind) const { return *chooser().card_of(kind); }
    // A click at the card's middle on screen; the flights it starts land.
    void click(const Control& control) {
        // The middle is worked out at the time of the click, so a card that has moved to another
        // slot or back to its cell is hit where it is now.
        click_at(middle(control));
        run_for(CardSlotNorm::kFlyTime + 0.05);
    }
    // The name must match the button's node name letter for letter. Going through click() also
    // lets the flights started by re-choose or cancel-all land before the caller checks anything.
    void press(std::string_view button) { click(*chooser().get_node_as<Control>(button)); }
    // Gives the kinds in bank order. An imitater copy reports the kind it copies, so a copied
    // cherry bomb reads as P003CherryBomb here and is_imitater() has to be checked separately.
    std::vector<P> hand() const {
        std::vector<P> kinds;
        for (const Card* c : cards().curr_cards())
            kinds.push_back(c->card_plant_type());
        return kinds;
    }
    // Every bank card sits in the slot of its place, and no card is left in flight.
    void expect_settled() const {
        // The place in curr_cards decides the slot: card i must be a child of placeholder i. Zero
        // position within that parent shows that the flight has ended, and taking the mouse shows
        // that the card can be clicked again.
        for (size_t i = 0; i < cards().curr_cards().size(); ++i) {
            SCOPED_TRACE(i);
            const Card* c = cards().curr_cards()[i];
            EXPECT_EQ(c->parent(), cards().cards_placeholder()[i]);
            EXPECT_TRUE(c->position().is_equal_approx({}));
            EXPECT_TRUE(c->takes_mouse());
        }
    }
    // Builds an entry in the exact shape the saved hand uses, since the tests compare whole lists.
    // The is_imitater key is present only for an imitater card; a plain entry with the key set to
    // false would not compare equal.
    static VariantMap plant_entry(P kind, bool imitater = false) {
        VariantMap entry{{"plant_type", Variant(int64_t(kind))}};
        if (imitater)
            entry["is_imitater"] = true;
        return entry;
    }
};

TEST_F(ChooserTest, CardsFlyIntoTheBankAndBackAndTheRestCloseTheGap) {
    open(R"(, "max_choosed_card_num": 3)");
    Card& pea = card(P::P001PeaShooterSingle);
    // Only the raw click, without click()'s wait, so that the next checks see the card while it is
    // still flying.
    click_at(middle(pea));
    EXPECT_TRUE(bank_->is_flying(pea));
    EXPECT_FALSE(pea.takes_mouse()) << "a flying card takes no clicks";
    // During the flight the card belongs neither to its cell nor to a bank slot.
    EXPECT_EQ(pea.parent()->name(), "TemporaryCard");
    run_for(CardSlotNorm::kFlyTime + 0.05);
    EXPECT_EQ(hand(), (std::vector<P>{P::P001PeaShooterSingle}));
    expect_settled();
    click(card(P::P002SunFlower));
    click(card(P::P003CherryBomb));
    // The fourth click on a bank of three: the hand stays as it was, the last sound is the buzzer,
    // and the wall-nut is still in its cell.
    click(card(P::P004WallNut));
    EXPECT_EQ(hand(), (std::vector<P>{P::P001PeaShooterSingle, P::P002SunFlower, P::P003CherryBomb}));
    EXPECT_EQ(played("SFX").back(), "buzzer") << "the bank is full";
    EXPECT_EQ(card(P::P004WallNut).parent(), chooser().cell_of(P::P004WallNut));
    // The pea shooter leaves slot 0, so the sunflower must move from slot 1 to 0 and the cherry
    // bomb from 2 to 1. The expect_settled below fails if either stays behind.
    click(pea);
    EXPECT_EQ(hand(), (std::vector<P>{P::P002SunFlower, P::P003CherryBomb}));
    EXPECT_EQ(pea.parent(), chooser().cell_of(P::P001PeaShooterSingle)) << "back in its cell";
    expect_settled();
    EXPECT_EQ(played("SFX").back(), "tap");
}

TEST_F(ChooserTest, StartSavesTheHandAndReChooseTakesItAgainInItsOrder) {
    open();
    // Clicked in the order 3, 1, 4, which is not the order of the plant numbers, so a saved list
    // that had been sorted would not match.
    for (P kind : {P::P003CherryBomb, P::P001PeaShooterSingle, P::P004WallNut})
        click(card(kind));
    press("StartButton");
    const VariantList saved = {Variant(plant_entry(P::P003CherryBomb)),
                               Variant(plant_entry(P::P001PeaShooterSingle)),
                               Variant(plant_entry(P::P004WallNut))};
    EXPECT_EQ(Global::singleton()->global_game_state().selected_cards, saved);
    run_for(4.0);
    EXPECT_NE(battle_progress(), Progress::CHOOSE_CARD);

    // The next battle of the profile: re-choose takes the saved hand, cancel-all empties the bank.
    Global::singleton()->global_game_state().selected_cards.clear();
    // The list in memory was emptied just before, so the hand that re-choose gives below cannot
    // come from what the first battle left there.
    open();
    click(card(P::P004WallNut));
    press("ReCardButton");
    // The saved order is 3, 1, 4. The wall-nut already holds slot 0, so 3 and 1 are added behind
    // it and the saved 4 is skipped.
    EXPECT_EQ(hand(), (std::vector<P>{P::P004WallNut, P::P003CherryBomb, P::P001PeaShooterSingle}))
        << "the wall-nut, already in the bank, is passed over";
    expect_settled();
    press("CancalCardButton");
    EXPECT_TRUE(hand().empty());
    for (P kind : {P::P001PeaShooterSingle, P::P003CherryBomb, P::P004WallNut})
        EXPECT_EQ(card(kind).parent(), chooser().cell_of(kind));
    // With the bank empty the full saved order 3, 1, 4 comes back, which also shows that
    // cancel-all leaves the saved hand alone.
    press("ReCardButton");
    EXPECT_EQ(hand(), (std::vector<P>{P::P003CherryBomb, P::P001PeaShooterSingle, P::P004WallNut}));
}

TEST_F(ChooserTest, ReChooseSkipsSavedCardsTheChooserHides) {
    // Each entry meets a different case: 2 is forbidden by the level, 6 is locked, 1 is free to
    // take, and 3 is already in the bank as a pre-chosen card. Only 1 is added, so the hand
    // becomes 3, 1.
    Global::singleton()->global_game_state().selected_cards = {
        Variant(plant_entry(P::P002SunFlower)), Variant(plant_entry(P::P006SnowPea)),
        Variant(plant_entry(P::P001PeaShooterSingle)), Variant(plant_entry(P::P003CherryBomb))};
    Global::singleton()->save_service()->save_selected_cards();
    // The numbers in the pre-chosen list are plant type values, so 3 stands for P003CherryBomb.
    open(R"(, "forbid_sun_produce_plant": true, "pre_choosed_card_list_plant": [3])");
    EXPECT_FALSE(card(P::P002SunFlower).visible()) << "forbidden in this level";
    EXPECT_TRUE(chooser().cell_of(P::P002SunFlower)->visible()) << "its cell still shows the picture";
    EXPECT_FALSE(chooser().imitater_card_of(P::P002SunFlower)->visible()) << "also in the imitater panel";
    EXPECT_TRUE(chooser().imitater_cell_of(P::P002SunFlower)->visible());
    EXPECT_FALSE(card(P::P006SnowPea).visible()) << "locked";
    press("ReCardButton");
    EXPECT_EQ(hand(), (std::vector<P>{P::P003CherryBomb, P::P001PeaShooterSingle}))
        << "the pre-chosen cherry bomb first; the forbidden and the locked card stay out";
    // Checked again because re-choose walks over both entries, and passing over a card must not
    // make it visible.
    EXPECT_FALSE(card(P::P002SunFlower).visible());
    EXPECT_FALSE(card(P::P006SnowPea).visible());
}

TEST_F(ChooserTest, APreChosenCardStaysWhateverIsClicked) {
    open(R"(, "pre_choosed_card_list_plant": [4])");
    // Fatal on a mismatch, since the next line takes the last card of the hand.
    ASSERT_EQ(hand(), (std::vector<P>{P::P004WallNut}));
    // Taken from the bank itself: card() would give the chooser's own wall-nut card, which is
    // hidden.
    Card* pre = cards().curr_cards().back();
    EXPECT_FALSE(card(P::P004WallNut).visible()) << "its chooser card is hidden";
    click(card(P::P001PeaShooterSingle));
    click(*pre);
    EXPECT_EQ(hand(), (std::vector<P>{P::P004WallNut, P::P001PeaShooterSingle}))
        << "the click changes nothing";
    // Cancel-all sends the pea shooter home but keeps the pre-chosen wall-nut, so one card is left
    // to start with.
    press("CancalCardButton");
    EXPECT_EQ(hand(), (std::vector<P>{P::P004WallNut}));
    expect_settled();
    press("StartButton");
    EXPECT_EQ(Global::singleton()->global_game_state().selected_cards,
              (VariantList{Variant(plant_entry(P::P004WallNut))}))
        << "pre-chosen cards are recorded too";
}

TEST_F(ChooserTest, APotLevelGivesItsPreChosenGroundCardsNoCoolDown) {
    // The pea shooter in the middle is the counter-example: it is pre-chosen as well but keeps its
    // cool-down, so being pre-chosen is not enough to lose it.
    open(R"(, "is_pot_mode": true, "pre_choosed_card_list_plant": [17, 1, 34])");
    ASSERT_EQ(hand(), (std::vector<P>{P::P017LilyPad, P::P001PeaShooterSingle, P::P034FlowerPot}));
    EXPECT_EQ(cards().curr_cards()[0]->cool_time(), 0.0);
    EXPECT_GT(cards().curr_cards()[1]->cool_time(), 0.0) << "not a card of the pot list";
    EXPECT_EQ(cards().curr_cards()[2]->cool_time(), 0.0);
}

TEST_F(ChooserTest, TheImitaterPanelGivesOneImitaterCard) {
    open(R"(, "max_choosed_card_num": 3)");
    CardImitater* imitater = chooser().card_imitater();
    ASSERT_NE(imitater, nullptr);
    ASSERT_TRUE(imitater->visible()) << "unlocked";
    click(*imitater);
    ASSERT_TRUE(chooser().is_imitater_panel_open());
    Card* copy = chooser().imitater_card_of(P::P003CherryBomb);
    // The null test comes first, so a missing copy fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(copy && copy->visible());
    EXPECT_TRUE(copy->is_imitater());
    int grey = 0;
    // A std::function because the lambda calls itself to go down the tree; it captures its own
    // variable by reference, which is valid while that variable is in scope.
    std::function<void(const Node&)> look = [&](const Node& node) {
        for (const Node* child : node.children()) {
            if (const auto* sprite = dynamic_cast<const Sprite2D*>(child)) {
                const CanvasMaterial* material = sprite->get_effective_material();
                EXPECT_TRUE(material && material->grey()) << child->name();
                ++grey;
            }
            look(*child);
        }
    };
    look(*chooser().imitater_card_of(P::P001PeaShooterSingle)->character_static());
    // The walk checks only the sprites it meets, so it would pass on a rig without any. The count
    // proves that there was something to check.
    EXPECT_GT(grey, 1) << "the pea shooter's rig, drawn in the imitation look";
    click(*copy);
    EXPECT_FALSE(chooser().is_imitater_panel_open());
    ASSERT_EQ(cards().curr_cards().size(), 1u);
    // Compares pointers: the bank holds the very card from the panel, not a duplicate, and that is
    // why the same card can later go home to its panel cell.
    EXPECT_EQ(cards().curr_cards()[0], copy);
    EXPECT_TRUE(imitater->is_be_choosed_imitater());
    EXPECT_TRUE(imitater->is_mask_shown());
    expect_settled();
    // The imitater card is masked now, so this click must leave the panel shut.
    click(*imitater);
    EXPECT_FALSE(chooser().is_imitater_panel_open()) << "one imitater card at a time";
    click(card(P::P001PeaShooterSingle));
    // The copy sits in slot 0 and the pea shooter in slot 1. Giving the copy back leaves the pea
    // shooter alone and frees the imitater card for another pick.
    click(*copy);
    EXPECT_EQ(hand(), (std::vector<P>{P::P001PeaShooterSingle}));
    EXPECT_EQ(copy->parent(), chooser().imitater_cell_of(P::P003CherryBomb)) << "home in the closed panel";
    EXPECT_FALSE(imitater->is_be_choosed_imitater());
    EXPECT_FALSE(imitater->is_mask_shown());
    click(*imitater);
    click(*chooser().imitater_card_of(P::P004WallNut));
    press("StartButton");
    const VariantList saved = {Variant(plant_entry(P::P001PeaShooterSingle)),
                               Variant(plant_entry(P::P004WallNut, true))};
    EXPECT_EQ(Global::singleton()->global_game_state().selected_cards, saved);
}

// The panel is built by the first click on the imitater card; a kind the level forbids stays out of it
// though the level hid it before the panel existed.
TEST_F(ChooserTest, TheFirstClickOnTheImitaterBuildsAPanelWithoutTheForbiddenKinds) {
    open(R"(, "forbid_sun_produce_plant": true)");
    ASSERT_EQ(chooser().find_child("AllImitaterCard", false), nullptr) << "not built with the chooser";
    click(*chooser().card_imitater());
    ASSERT_TRUE(chooser().is_imitater_panel_open());
    EXPECT_FALSE(chooser().imitater_card_of(P::P002SunFlower)->visible()) << "forbidden in this level";
    Card* copy = chooser().imitater_card_of(P::P003CherryBomb);
    ASSERT_TRUE(copy && copy->visible());
    click(*copy);
    EXPECT_FALSE(chooser().is_imitater_panel_open());
    ASSERT_EQ(cards().curr_cards().size(), 1u);
    EXPECT_EQ(cards().curr_cards()[0], copy);
    // The tap as last sound tells an accepted pick from a refused one, which ends in the buzzer.
    EXPECT_EQ(played("SFX").back(), "tap");
}

TEST_F(ChooserTest, AFullBankClosesTheImitaterPanelWithTheBuzzer) {
    open(R"(, "max_choosed_card_num": 1)");
    click(card(P::P001PeaShooterSingle));
    click(*chooser().card_imitater());
    // The panel opens even with a full bank; the refusal comes only at this pick. The imitater
    // card must then stay unmarked, because no copy was taken.
    click(*chooser().imitater_card_of(P::P003CherryBomb));
    EXPECT_EQ(played("SFX").back(), "buzzer");
    EXPECT_FALSE(chooser().is_imitater_panel_open());
    EXPECT_FALSE(chooser().card_imitater()->is_be_choosed_imitater());
    EXPECT_EQ(hand(), (std::vector<P>{P::P001PeaShooterSingle}));
}

// A one-player chooser offers its plant pages only and builds no zombie card, however far the player
// pages; the zombie cells, built when first asked for, start on a page of their own after the plants'
// and stay hidden, leaving the pages on offer as they were, until they are called.
TEST_F(ChooserTest, ThePagesWrapAroundAndZombieCardsWaitForTheirCall) {
    open();
    CardSlotCandidate& c = chooser();
    const int pages = c.shown_page_count();
    // With a single page, wrapping around and standing still would look the same.
    ASSERT_GT(pages, 1);
    const std::string last = std::to_string(pages) + "/" + std::to_string(pages);
    EXPECT_EQ(c.page_label(), "1/" + std::to_string(pages));
    press("PrevPage");
    EXPECT_EQ(c.page_label(), last);
    press("NextPage");
    EXPECT_EQ(c.page_label(), "1/" + std::to_string(pages));
    EXPECT_EQ(c.get_node_as<Label>("LabelPage")->text(), c.page_label());
    // As many steps as there are pages, so each page is visited once and the label is back at page
    // 1, which the later "1/" checks count on.
    for (int i = 0; i < pages; ++i)
        press("NextPage");
    EXPECT_EQ(zombie_cards_under(c), 0) << "a one-player chooser builds no zombie card";

    // Read before cell_of is asked for a zombie, because that call adds pages. The old count is
    // then the number in the first new page's name: after four plant pages it would be Page4.
    const size_t plant_pages = c.get_node("AllCardPage")->children().size();
    const Control* first = c.cell_of(ZombieType::Z001Norm);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->visible());
    EXPECT_EQ(zombie_cards_under(c), int(c.zombie_cards().size()));
    EXPECT_EQ(first->parent()->name(), "Page" + std::to_string(plant_pages));
    EXPECT_EQ(first->parent()->children().front(), first);
    // Hidden zombie cells do not add to the shown pages, so the player's count and label stay the
    // same until show_all_zombie_cards.
    EXPECT_EQ(c.shown_page_count(), pages);
    EXPECT_EQ(c.page_label(), "1/" + std::to_string(pages));
    c.show_all_zombie_cards();
    EXPECT_GT(c.shown_page_count(), pages) << "the zombie pages follow";
    EXPECT_EQ(c.page_label(), "1/" + std::to_string(c.shown_page_count()));
}

TEST_F(ChooserTest, ReChooseTakesTheSavedImitaterCardOnce) {
    // The hand may hold one imitater card, so of 3 (imitater), 1 and 4 (imitater) the last is
    // dropped. It does not come in as a plain wall-nut either.
    Global::singleton()->global_game_state().selected_cards = {Variant(plant_entry(P::P003CherryBomb, true)),
                                                               Variant(plant_entry(P::P001PeaShooterSingle)),
                                                               Variant(plant_entry(P::P004WallNut, true))};
    Global::singleton()->save_service()->save_selected_cards();
    open();
    press("ReCardButton");
    ASSERT_EQ(hand(), (std::vector<P>{P::P003CherryBomb, P::P001PeaShooterSingle}))
        << "the second imitater entry finds the imitater card taken";
    EXPECT_TRUE(cards().curr_cards()[0]->is_imitater());
    EXPECT_TRUE(chooser().card_imitater()->is_be_choosed_imitater());
    expect_settled();
}

TEST_F(ChooserTest, WithoutAShownCellThePagesReadNoneAndDoNothing) {
    // Cleared before open(), so the chooser is built without a plant on offer. With no page to
    // wrap to, both buttons must leave the label at 0/0.
    Global::singleton()->global_game_state().curr_plant.clear();
    open();
    EXPECT_EQ(chooser().page_label(), "0/0");
    press("NextPage");
    press("PrevPage");
    EXPECT_EQ(chooser().page_label(), "0/0");
    EXPECT_EQ(chooser().get_node_as<Label>("LabelPage")->text(), "0/0");
}

TEST_F(ChooserTest, ScreenshotTheChooserOpenOverADayLawn) {
    // A pre-chosen sunflower and a clicked cherry bomb put both sorts of bank card in one picture.
    open(R"(, "pre_choosed_card_list_plant": [1])");
    click(card(P::P003CherryBomb));
    shoot(tree, "chooser_open");
    click(*chooser().card_imitater());
    shoot(tree, "chooser_imitater_panel");
}

}  // namespace
}  // namespace lk::game::test
