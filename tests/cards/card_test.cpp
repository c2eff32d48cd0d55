/*
 * Checks single cards without a bank around them: the tests take its place by telling a card the
 * sun on hand with judge_sun_enough, starting its cool-down and pressing its button through direct
 * calls. SeedCardTest gives each test a battle already in its main game, and add puts a fresh card
 * under it. The tests on ids and on picture sizes need no battle and use AllCards, CardBase and
 * the rigs on their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "battle/battle_fixture.h"
#include "engine/render/drawn_bounds.h"
#include "engine/render/sprite_2d.h"
#include "engine/ui/texture_rect.h"
#include "game/character/character_rig.h"
#include "game/core/card_unlock_marker.h"
#include "game/ui/all_cards/all_cards.h"
#include "game/ui/all_cards/card.h"

namespace lk::game::test {
namespace {

using P = PlantType;
using Z = ZombieType;
using Progress = MainGameManager::E_MainGameProgress;

// A battle on a 5 x 9 lawn in its main game, with real cards put on the battle's front layer.
class SeedCardTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        lk::test::LogCapture quiet;
        open(level(R"({"look_show_zombie": false, "card_mode": 0})"));
        // The stage is set by hand rather than waited for, so each test starts where a press plays
        // the card; a test that needs another stage changes it itself.
        main_game->set_main_game_progress(Progress::MAIN_GAME);
    }

    // The battle owns the card and the caller gets a plain pointer, good until the card is freed.
    // make_plant_card returns null for an unknown kind, so pass only kinds of the table.
    Card* add(P kind) { return main_game->add_child(AllCards::make_plant_card(kind)); }
    PlantCell& cell(int row, int column) {
        return *main_game->plant_cell_manager()->all_plant_cells()[row][column];
    }
};

TEST_F(SeedCardTest, ReadinessFollowsSunCoolingAndTheBasePlant) {
    struct Case {
        const char* name;
        P kind;
        int sun;
        bool cooling;
        bool base_plant;  // a double pea shooter stands on the lawn
        bool clickable;
    };
    // A card is clickable when three things hold together: the sun covers the cost (100 does, 99
    // does not), it is not cooling, and an upgrade card has its base plant on the lawn. Each row
    // breaks at most one of them, so a failing row points at its condition.
    const Case cases[] = {
        {"enough sun", P::P001PeaShooterSingle, 100, false, false, true},
        {"one sun short", P::P001PeaShooterSingle, 99, false, false, false},
        {"cooling", P::P001PeaShooterSingle, 500, true, false, false},
        {"upgrade without its base plant", P::P041GatlingPea, 500, false, false, false},
        {"upgrade with its base plant", P::P041GatlingPea, 500, false, true, true},
        {"upgrade with its base plant, too little sun", P::P041GatlingPea, 100, false, true, false},
        {"upgrade with its base plant, cooling", P::P041GatlingPea, 500, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card* card = add(c.kind);
        LawnPlant* base =
            c.base_plant ? cell(1, 1).create_plant(P::P008PeaShooterDouble, false, false) : nullptr;
        ASSERT_EQ(base != nullptr, c.base_plant);
        if (c.cooling)
            card->card_cool();
        card->judge_sun_enough(c.sun);
        EXPECT_EQ(card->is_can_click, c.clickable);
        EXPECT_EQ(card->is_mask_shown(), !c.clickable);
        card->queue_free();
        // The plant goes at once, while the card is only queued and needs the frame run below.
        // Rows with a base plant reuse cell (1, 1) and must find it empty, and a leftover plant
        // would satisfy an upgrade card that should lack one.
        if (base)
            base->plant_node().free_now();
        run_for(1.0 / 60);
    }
}

TEST_F(SeedCardTest, EndlessSunMakesEveryCardAffordable) {
    Card* card = add(P::P003CherryBomb);
    Global::singleton()->config_service()->set(ConfigService::Switch::endless_suns, true);
    card->judge_sun_enough(0);
    EXPECT_TRUE(card->is_can_click);
}

TEST_F(SeedCardTest, TheCoolDownRunsOnTheGameClock) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        tree.set_time_scale(scale);
        Card* card = add(P::P001PeaShooterSingle);
        // The sun is judged once, before the cool-down, and not again: the card must turn
        // clickable by itself when the cool-down ends.
        card->judge_sun_enough(1000);
        card->card_cool();
        const uint64_t from = tree.physics_frames();
        // One physics step per drawn frame.
        const double frame = 1.0 / 60 / scale;
        double real = 0.0;
        // At scale 2 a drawn frame is 1/120 s of real time but still 1/60 s of game time, one
        // physics step. Both runs thus take 7.5 x 60 = 450 steps, in 7.5 s and 3.75 s of real
        // time. The 20 s limit ends the loop if the cool-down never finishes.
        while (card->is_cooling() && real < 20.0) {
            run_for(frame);
            real += frame;
        }
        EXPECT_EQ(tree.physics_frames() - from, 450u) << "7.5 s of game time";
        EXPECT_NEAR(real, 7.5 / scale, frame);
        EXPECT_TRUE(card->is_can_click) << "ready again once cooled";
        card->queue_free();
    }
}

TEST_F(SeedCardTest, PausingTheGameHoldsTheCoolDown) {
    Card* card = add(P::P001PeaShooterSingle);
    card->card_cool();
    tree.set_paused(true);
    // 10 s is longer than the whole 7.5 s cool-down, so a card that kept counting during the pause
    // would be done here. Afterwards 7.6 s cover the full time with a little to spare.
    run_for(10.0);
    EXPECT_TRUE(card->is_cooling());
    tree.set_paused(false);
    run_for(7.6);
    EXPECT_FALSE(card->is_cooling());
}

TEST_F(SeedCardTest, AClickPlaysTheCardInTheMainGameAndReportsItOtherwise) {
    listen();
    Card* card = add(P::P001PeaShooterSingle);
    int reported = 0;
    card->signal_card_click.connect(card, [&reported] { ++reported; });
    HeldCard* published = nullptr;
    EventBus::singleton()->subscribe(events::kMainGameClickCard, card, "seen",
                                     [&published](HeldCard* held) { published = held; });
    card->judge_sun_enough(50);
    // With 50 sun, half the price, the press only buzzes. With 100 the same call publishes the
    // card on the EventBus, and outside the main game it emits signal_card_click instead, without
    // publishing.
    card->_on_button_pressed();
    EXPECT_EQ(published, nullptr);
    EXPECT_EQ(played("SFX"), std::vector<std::string>{"buzzer"});
    card->judge_sun_enough(100);
    card->_on_button_pressed();
    EXPECT_EQ(published, card);
    EXPECT_EQ(reported, 0);
    published = nullptr;
    main_game->set_main_game_progress(Progress::CHOOSE_CARD);
    card->_on_button_pressed();
    EXPECT_EQ(published, nullptr) << "the chooser decides";
    EXPECT_EQ(reported, 1);
}

TEST_F(SeedCardTest, StartingABlinkTwiceLeavesOneRunning) {
    Card* card = add(P::P001PeaShooterSingle);
    card->card_blink_start();
    card->card_blink_start();
    EXPECT_TRUE(card->is_blinking());
    // A second blink left running by the repeated start would survive this single stop.
    card->card_blink_completely_stop();
    EXPECT_FALSE(card->is_blinking());
}

TEST_F(SeedCardTest, PlantCardsShowOnlyWithTheirUnlockMarker) {
    ASSERT_TRUE(CardUnlockMarker::write(5));
    ASSERT_TRUE(CardUnlockMarker::write(49));
    // The section header is never closed, so the file fails to load: a marker that merely exists
    // does not unlock its card.
    std::ofstream(path("data") / "settingsanna7.cfg") << "[broken\n";
    struct Case {
        P kind;
        bool shown;
    };
    const Case cases[] = {
        {P::P001PeaShooterSingle, true},                           // id 0: always offered
        {P::P002SunFlower, false},        {P::P006SnowPea, true},  // id 5
        {P::P008PeaShooterDouble, false},                          // id 7: its marker does not load
        {P::P048CobCannon, false},                                 // id 47
        {P::P050Sunbean, true},                                    // id 48 reads marker 49
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        lk::test::LogCapture quiet;
        EXPECT_EQ(add(c.kind)->visible(), c.shown);
    }
    std::unique_ptr<Card> zombie = AllCards::make_zombie_card(Z::Z001Norm);
    EXPECT_TRUE(main_game->add_child(std::move(zombie))->visible()) << "zombie cards are always shown";
}

TEST(AllCardsTest, IdsFollowTheUnlockNumbers) {
    const std::vector<P> kinds = AllCards::plant_kinds();
    // Kind 49 is taken out of its place: kind 48 has id 47, kind 50 has id 48, and 49 gets the
    // last id. The counter relies on PlantInfo listing the kinds from 50 on in ascending order;
    // the loop passes over 49, which is checked through kinds.back().
    int next_from_50 = 48;
    for (const PlantInfoRow& row : CharacterRegistry::PlantInfo) {
        const int kind = int(row.kind);
        SCOPED_TRACE(kind);
        if (kind <= 48) {
            EXPECT_EQ(AllCards::plant_card_id(row.kind), kind - 1);
        } else if (kind >= 50) {
            EXPECT_EQ(AllCards::plant_card_id(row.kind), next_from_50++) << "kinds from 50 on, in kind order";
        }
    }
    EXPECT_EQ(kinds.back(), P::P049PeaShooterDoubleReverse) << "kind 49 comes last";
    for (int id = 0; id < int(kinds.size()); ++id)
        EXPECT_EQ(AllCards::plant_card_id(kinds[id]), id);
    // Id 47 still reads the marker of its own number, while id 48 reads 49, so the unlock numbers
    // leave out 48.
    EXPECT_EQ(Card::unlock_number(47), 47);
    EXPECT_EQ(Card::unlock_number(48), 49);
    const std::vector<Z> zombies = AllCards::zombie_kinds();
    for (int id = 0; id < int(zombies.size()); ++id)
        EXPECT_EQ(AllCards::zombie_card_id(zombies[id]), id);
    EXPECT_EQ(AllCards::plant_card_id(P::Null), -1);
}

TEST_F(SeedCardTest, ACardTakesItsKindsCostAndCoolTime) {
    std::unique_ptr<Card> cherry = AllCards::make_plant_card(P::P003CherryBomb);
    EXPECT_EQ(cherry->sun_cost(), 150);
    EXPECT_EQ(cherry->cool_time(), 50.0);
    EXPECT_EQ(dynamic_cast<Label*>(cherry->get_node("CardBg/Cost"))->text(), "150");
    std::unique_ptr<Card> zombie = AllCards::make_zombie_card(Z::Z001Norm);
    EXPECT_EQ(zombie->cool_time(), 0.0);
    // Capturing starts here so that the one error counted belongs to the unknown kind.
    lk::test::LogCapture log;
    EXPECT_EQ(AllCards::make_plant_card(PlantType(5000)), nullptr);
    EXPECT_EQ(log.error_count(), 1);
}

TEST_F(SeedCardTest, TheFrameAndTheLockShowOverTheCardAndLetClicksThrough) {
    Card* card = add(P::P001PeaShooterSingle);
    auto* board = card->get_node_as<TextureRect>("board");
    ASSERT_NE(board, nullptr);
    EXPECT_FALSE(board->visible());
    card->show_board();
    EXPECT_TRUE(board->visible());
    const std::string first = board->texture()->name();
    card->show_board(true);
    EXPECT_NE(board->texture()->name(), first) << "the second player's frame is blue";
    card->hide_board();
    EXPECT_FALSE(board->visible());
    EXPECT_EQ(card->get_node("Lock"), nullptr) << "made on first use";
    card->show_lock();
    // Showing again must reuse the node made by the first call. A second lock would be added after
    // it and become the last child, which the check on children().back() would catch.
    card->hide_lock();
    card->show_lock();
    auto* lock = card->get_node_as<TextureRect>("Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->visible());
    EXPECT_EQ(lock->z_index(), Card::kLockZ);
    EXPECT_EQ(lock->mouse_filter(), Control::MouseFilter::Ignore);
    EXPECT_EQ(card->children().back(), lock) << "one lock";
    card->hide_lock();
    EXPECT_FALSE(lock->visible());
}

// Pictures drawn inside a card's "CharacterStatic".
int drawn_pictures(const Node& node) {
    // Counts textured sprites at any depth below the node, not the node itself, and takes no
    // account of visibility.
    int n = 0;
    for (const Node* child : node.children()) {
        if (const auto* sprite = dynamic_cast<const Sprite2D*>(child); sprite && sprite->texture())
            ++n;
        n += drawn_pictures(*child);
    }
    return n;
}

// The card's face and its picture window, with room for rounding.
const Rect2 kFace = CardBase::kFace.grow(1e-6);
const Rect2 kWindow = CardBase::kPictureWindow.grow(1e-6);

// What a card's "CharacterStatic" draws, in the card's frame.
Rect2 drawn_on_card(const Node2D& picture) {
    // The picture's own position is added to the bounds to get card coordinates. Nothing drawn
    // becomes an empty rectangle, which says nothing about a missing picture, so the table test
    // also asks for at least one textured sprite.
    const std::optional<Rect2> drawn = drawn_bounds(picture);
    return drawn ? Rect2{drawn->position + picture.position(), drawn->size} : Rect2{};
}

TEST_F(SeedCardTest, EveryCardOfTheTableShowsAPictureOfItsKindInsideTheCard) {
    lk::test::LogCapture quiet;
    for (P kind : AllCards::plant_kinds()) {
        SCOPED_TRACE("plant " + std::to_string(int(kind)));
        std::unique_ptr<Card> card = AllCards::make_plant_card(kind);
        ASSERT_NE(card, nullptr);
        EXPECT_GT(drawn_pictures(*card->character_static()), 0);
        EXPECT_TRUE(kFace.encloses(drawn_on_card(*card->character_static())));
    }
    for (Z kind : AllCards::zombie_kinds()) {
        SCOPED_TRACE("zombie " + std::to_string(int(kind)));
        std::unique_ptr<Card> card = AllCards::make_zombie_card(kind);
        ASSERT_NE(card, nullptr);
        EXPECT_GT(drawn_pictures(*card->character_static()), 0);
        EXPECT_TRUE(kFace.encloses(drawn_on_card(*card->character_static())));
    }
    const std::unique_ptr<Card> drawn = AllCards::make_plant_card(P::P001PeaShooterSingle);
    EXPECT_EQ(drawn->character_static()->find_child("StandIn"), nullptr)
        << "a kind with its rig shows the rig";
}

// A rig taller or wider than the card's face at the card's scale is shrunk just enough to fit the picture
// window, on the same ground line; a kind that fits the face keeps the card's scale and place.
TEST(CardPictureTest, TallKindsAreShrunkIntoTheFaceAndShortOnesKeepTheirSize) {
    // Must equal the scale a card gives its pictures, since the kinds that fit are compared with
    // it exactly.
    constexpr double kCardScale = 0.45;
    const struct {
        std::string_view rig;
        bool plant;
        bool tall;
    } cases[] = {
        {"tall_nut", true, true},     {"three_peater", true, true},
        {"zombie_cone", false, true}, {"pea_shooter_single", true, false},
        {"wall_nut", true, false},    {"sun_shroom", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rig));
        const CharacterRig& rig = CharacterRig::rig_of("assets/anim/" + std::string(c.rig));
        ASSERT_FALSE(rig.parts().empty());
        const std::unique_ptr<Node2D> picture = CardBase::make_picture(&rig, c.plant);
        const auto* drawing = picture->get_node_as<Node2D>("Picture");
        ASSERT_NE(drawing, nullptr);
        const Rect2 drawn = drawn_on_card(*picture);
        EXPECT_TRUE(kFace.encloses(drawn))
            << drawn.position.x << "," << drawn.position.y << " " << drawn.size.x << "x" << drawn.size.y;
        if (c.tall) {
            // The window is the tighter limit for a shrunk kind. Its scale falls below 0.45, its
            // origin stays at y = 0, and its top comes within 0.01 of the window's top; shrinking
            // further than needed would leave a gap there.
            EXPECT_TRUE(kWindow.encloses(drawn));
            EXPECT_LT(drawing->scale().x, kCardScale);
            EXPECT_EQ(drawing->position().y, 0.0) << "standing on the card's ground line";
            EXPECT_NEAR(drawn.position.y, CardBase::kPictureWindow.position.y, 0.01)
                << "shrunk no more than it needs";
        } else {
            // Compared without a tolerance: a kind that fits the face must be neither rescaled nor
            // shifted.
            EXPECT_EQ(drawing->scale(), (Vector2{kCardScale, kCardScale}));
            EXPECT_EQ(drawing->position(), Vector2{});
        }
    }
}

}  // namespace
}  // namespace lk::game::test
