/*
 * Checks how long a temp card lives, from its creation out of a parameter map to its removal. The
 * tests play the hand's part by pushing the take and clear events on the event bus, then run the
 * battle for a while. A weak reference tells whether the card node is gone, and the manager's own
 * list has to agree with it. The battle opened in SetUp supplies the card manager, so the base
 * SetUp and the open call must come before anything is made.
 */
#include <gtest/gtest.h>

#include "battle/battle_fixture.h"
#include "game/ui/all_cards/card.h"

namespace lk::game::test {
namespace {

using Attr = CardManager::E_TempCardParaAttr;

class TempCardTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        lk::test::LogCapture quiet;
        open(level(R"({"look_show_zombie": false, "card_mode": 0})"), 5, false, true);
        cards = main_game->card_manager();
    }

    // Without a time the ExistTime key is left out of the map altogether, which is what makes a
    // card that does not expire; it is not the same as passing 0.
    Card* make(std::optional<double> exist_time = std::nullopt) {
        CardManager::TempCardParas paras = {{Attr::PlantType, Variant(1)},
                                            {Attr::GlobalPos, Variant(Vector2{300, 200})}};
        if (exist_time)
            paras[Attr::ExistTime] = Variant(*exist_time);
        return dynamic_cast<Card*>(cards->create_temp_card(paras));
    }
    void hand_event(std::string_view event, Node* card) {
        EventBus::singleton()->push_event(event, VariantList{Variant(static_cast<const Object*>(card))});
    }

    CardManager* cards = nullptr;
};

TEST_F(TempCardTest, AnExpiringCardBlinksAndIsRemovedUnlessHeld) {
    struct Case {
        const char* name;
        std::optional<double> taken_at;  // taken into the hand
        std::optional<double> let_go_at;
        double gone_at;
    };
    // With an ExistTime of 10 s a card on the lawn starts blinking after 10 s and goes at 15 s, so
    // the blinking lasts 5 s. A card in the hand at that moment outlasts it and goes only once it
    // is let go.
    const Case cases[] = {
        {"never held", std::nullopt, std::nullopt, 15.0},
        {"held and put back before it expired", 2.0, 3.0, 15.0},
        {"held when it expires", 12.0, 17.0, 17.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WeakRef<Node> card = make(10.0);
        ASSERT_TRUE(card);
        auto* table_card = dynamic_cast<Card*>(card.get());
        EXPECT_EQ(table_card->global_position(), (Vector2{300, 200}));
        double t = 0.0;
        auto until = [&](double when) {
            run_for(when - t);
            t = when;
        };
        if (c.taken_at) {
            until(*c.taken_at);
            hand_event(events::kHmCharacterHandCard, card.get());
            EXPECT_FALSE(table_card->takes_mouse());
        }
        if (c.let_go_at && *c.let_go_at < 10.0) {
            until(*c.let_go_at);
            hand_event(events::kHmCharacterClearCard, card.get());
        }
        until(10.1);
        // The raw table_card is good only as long as the node lives, so the weak reference is
        // checked before it is used.
        ASSERT_TRUE(card);
        EXPECT_TRUE(table_card->is_blinking());
        until(c.gone_at - 0.1);
        EXPECT_TRUE(card) << "still there just before";
        if (c.let_go_at && *c.let_go_at > 10.0)
            hand_event(events::kHmCharacterClearCard, card.get());
        until(c.gone_at + 0.1);
        EXPECT_FALSE(card) << "gone";
        EXPECT_TRUE(cards->curr_temp_cards().empty());
        EXPECT_EQ(cards->curr_temp_card_in_hm(), nullptr);
    }
}

TEST_F(TempCardTest, UsingACardRemovesItAndTheHandMakesCardsLetTheMouseThrough) {
    Card* first = make();
    Card* second = make();
    WeakRef<Node> used = first;
    hand_event(events::kHmCharacterHandCard, first);
    EXPECT_FALSE(second->takes_mouse());
    first->signal_card_use_end().emit();
    // The used card is still named in this event, so it has to outlive its own use signal; the
    // weak reference is therefore looked at one frame later.
    hand_event(events::kHmCharacterClearCard, first);
    EXPECT_TRUE(second->takes_mouse());
    run_for(1.0 / 60);
    EXPECT_FALSE(used);
    EXPECT_EQ(cards->curr_temp_cards().size(), 1u);
    run_for(60.0);
    EXPECT_EQ(cards->curr_temp_cards().size(), 1u) << "without ExistTime a card lies for ever";
}

TEST_F(TempCardTest, ThePausedGameHoldsTheExpiry) {
    WeakRef<Node> card = make(1.0);
    tree.set_paused(true);
    run_for(10.0);
    EXPECT_FALSE(dynamic_cast<Card*>(card.get())->is_blinking());
    tree.set_paused(false);
    // None of the 10 paused seconds count. The time needed is 1 s of existence plus 5 s of
    // blinking, with 0.1 s to spare.
    run_for(6.1);
    EXPECT_FALSE(card);
}

TEST_F(TempCardTest, ACardWithoutAKindIsRefused) {
    lk::test::LogCapture log;
    // A refused request returns null and must leave no entry in the list of current temp cards,
    // whether the kind is absent or has no scene.
    EXPECT_EQ(cards->create_temp_card({{Attr::GlobalPos, Variant(Vector2{1, 1})}}), nullptr);
    EXPECT_TRUE(log.has(LogLevel::Error, "没有卡片类型"));
    EXPECT_EQ(cards->create_temp_card({{Attr::ZombieType, Variant(999)}}), nullptr) << "no card scene for it";
    EXPECT_TRUE(cards->curr_temp_cards().empty());
}

}  // namespace
}  // namespace lk::game::test
