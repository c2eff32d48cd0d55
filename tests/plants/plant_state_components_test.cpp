/*
 * Tests the components that put a plant into a state: sleep, fright, blinking and the clearing of
 * fog. Each component is hung on an owner in the tree and then driven directly, by a call, by a
 * signal emitted by hand or by running frames, and its signals, its visibility and its timers are
 * checked. Where a battle matters, open_battle registers a bare node and a level record with
 * Global before the component is made. Components can be switched off for several reasons at once,
 * and the tests check how those reasons combine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bomb_fixture.h"
#include "engine/render/texture_2d.h"
#include "game/character/components/blink_component.h"
#include "game/character/components/detect_component.h"
#include "game/character/components/fog_clearer_component.h"
#include "game/character/components/scaredy_component.h"
#include "game/character/components/sleep_component.h"
#include "game/core/global.h"
#include "game/resources/level_date_resource/resource_level_data.h"

namespace lk::game::test {
namespace {

using Factor = ComponentNormBase::E_IsEnableFactor;

class PlantStateTest : public BombTest {
  protected:
    // A running battle of a day or night level.
    void open_battle(bool is_day) {
        // A plain node is enough of a battle here, since the components are given only the node
        // and the level's day flag to go by.
        battle = tree.root()->make_child<Node2D>("MainGame");
        auto level = Ref<ResourceLevelData>::make();
        level->is_day = is_day;
        // This takes a second reference to the same level object, which keeps it alive after the
        // local one ends with this function.
        Global::singleton()->game_para = Ref<RefCounted>(level.get());
        Global::singleton()->set_main_game(battle);
    }
    // A fright component with the detector its plant gives it.
    static std::unique_ptr<ScaredyComponent> frightened() {
        // The detector is attached before the component gets its owner, so it is already there
        // when the component enters the tree.
        auto scaredy = std::make_unique<ScaredyComponent>();
        scaredy->add_child(std::make_unique<DetectComponent>());
        return scaredy;
    }
    Node2D* battle = nullptr;
};

TEST_F(PlantStateTest, AMushroomSleepsByDayAndWakesAtNight) {
    struct Case {
        const char* name;
        bool battle;
        bool is_day;
        bool sleeping;
        // Number of times each signal is expected. A night battle signals waking although the
        // plant never slept, while without a battle neither signal comes.
        int sleeps;
        int wakes;
    };
    const Case cases[] = {
        {"day battle", true, true, true, 1, 0},
        {"night battle", true, false, false, 0, 1},
        {"no battle", false, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.battle)
            open_battle(c.is_day);
        SleepComponent* sleep = owner_with(std::make_unique<SleepComponent>());
        int sleeps = 0;
        int wakes = 0;
        // The counters are captured by reference and live for one pass of the loop; shut_down at
        // the end of the pass removes the tree before they go out of scope.
        sleep->signal_is_sleep.connect(tree.root(), [&] { ++sleeps; });
        sleep->signal_not_is_sleep.connect(tree.root(), [&] { ++wakes; });
        sleep->judge_is_sleeping();
        EXPECT_EQ(sleep->is_sleeping(), c.sleeping);
        EXPECT_EQ(sleep->visible(), c.sleeping);
        EXPECT_EQ(sleeps, c.sleeps);
        EXPECT_EQ(wakes, c.wakes);
        // A fresh boot keeps the battle of one row out of the next. The last row needs this, as it
        // expects to find no battle at all.
        shut_down();
        boot();
    }
}

TEST_F(PlantStateTest, WakingSignalsEvenWhenAlreadyAwake) {
    SleepComponent* sleep = owner_with(std::make_unique<SleepComponent>());
    int wakes = 0;
    sleep->signal_not_is_sleep.connect(tree.root(), [&] { ++wakes; });
    // Neither call finds the plant asleep, yet both must signal, so a listener has to bear being
    // told twice.
    sleep->end_sleep();
    sleep->end_sleep();
    EXPECT_EQ(wakes, 2);
    EXPECT_FALSE(sleep->is_sleeping());
}

TEST_F(PlantStateTest, SwitchingFrightOffEndsItAndSilencesItsDetector) {
    ScaredyComponent* scaredy = owner_with(frightened());
    bool scared = false;
    scaredy->signal_scaredy_start.connect(tree.root(), [&] { scared = true; });
    scaredy->signal_scaredy_end.connect(tree.root(), [&] { scared = false; });
    // Emitting the detector's signal by hand starts the fright without a zombie in range.
    scaredy->detect_component()->signal_can_attack.emit();
    EXPECT_TRUE(scared);
    // The flag falls through the end signal, so switching off must send that signal itself and not
    // merely stop the detector.
    scaredy->disable_component(Factor::Sleep);
    EXPECT_FALSE(scared);
    EXPECT_FALSE(scaredy->detect_component()->is_enabling());
    scaredy->enable_component(Factor::Sleep);
    EXPECT_TRUE(scaredy->detect_component()->is_enabling());
}

TEST_F(PlantStateTest, AnotherReasonKeepsTheFrightDetectorOff) {
    ScaredyComponent* scaredy = owner_with(frightened());
    scaredy->disable_component(Factor::Sleep);
    scaredy->disable_component(Factor::Character);
    // Two reasons were given and only one is taken back. The detector may return only when no
    // reason is left, so Character still holds it off.
    scaredy->enable_component(Factor::Sleep);
    EXPECT_FALSE(scaredy->detect_component()->is_enabling());
}

// A blinking plant with one eyelid "Lid" of three pictures beside its blink component.
class BlinkTest : public PlantStateTest {
  protected:
    BlinkComponent* blinking(bool show) {
        auto component = std::make_unique<BlinkComponent>();
        component->show = show;
        auto lid_change = Ref<ResourceBodyChange>::make();
        // The path is relative to the component, so the lid has to be its sibling under the plant,
        // with exactly this name.
        lid_change->sprite_change = {"../Lid"};
        lid_change->sprite_change_texture = {kP0, kP1, kP2};
        component->all_blink_body_change = {lid_change};
        auto plant = PlantCharacter::make(300, 2);
        lid = plant->make_child<Sprite2D>("Lid");
        // The lid starts hidden because until_blink takes its appearance as the start of a blink.
        lid->set_visible(false);
        BlinkComponent* added = CharacterSceneBuilder::add_owned(*plant, std::move(component), *plant);
        tree.root()->add_child(std::move(plant));
        return added;
    }
    // Runs to the moment the timer fires.
    void until_blink(BlinkComponent& blink) {
        // Ten seconds of frames is more than the longest wait of 6 s, so a working timer always
        // fires within the loop.
        for (int i = 0; i < 60 * 10 && !lid->visible(); ++i)
            driver.frame(SceneTree::kPhysicsStep);
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(lid->visible());
        ASSERT_EQ(picture(), kP0);
        ASSERT_FALSE(blink.blink_timer().is_stopped());
    }
    std::string picture() const { return lid->texture() ? lid->texture()->name() : std::string(); }

    // Three different pictures, so that the texture's name tells which step of the blink is
    // showing.
    static constexpr const char* kP0 = "assets/image/character/zzz.svg";
    static constexpr const char* kP1 = "assets/image/character/shadow.svg";
    static constexpr const char* kP2 = "assets/image/character/hp_bar_under.svg";
    Sprite2D* lid = nullptr;
};

TEST_F(BlinkTest, TheTimerStartsWithinASecondOfBlinkTime) {
    BlinkComponent* blink = blinking(false);
    EXPECT_FALSE(blink->blink_timer().is_stopped());
    // The bounds are 5 s less and plus one second, as the wait is drawn at random.
    EXPECT_GE(blink->blink_timer().wait_time(), 4.0);
    EXPECT_LE(blink->blink_timer().wait_time(), 6.0);
}

TEST_F(BlinkTest, ABlinkRunsItsPicturesAndEndsHiddenOrOnTheLast) {
    struct Case {
        bool show;
        bool visible_after;
        const char* picture_after;
    };
    for (const Case c : {Case{false, false, kP0}, Case{true, true, kP2}}) {
        SCOPED_TRACE(c.show);
        BlinkComponent* blink = blinking(c.show);
        until_blink(*blink);
        // The first picture is noted before any step, and a hidden lid adds nothing. Without show
        // the list is kP0, kP1, kP0 and then the lid is gone, three entries; with show the lid
        // stays and the fourth entry is kP2.
        std::vector<std::string> seen{picture()};
        for (int step = 0; step < 3; ++step) {
            seconds(BlinkComponent::kBlinkStep);
            if (lid->visible())
                seen.push_back(picture());
        }
        EXPECT_EQ(seen.size(), c.visible_after ? 4u : 3u);
        EXPECT_EQ(seen[1], kP1);
        EXPECT_EQ(lid->visible(), c.visible_after);
        EXPECT_EQ(seen.back(), c.picture_after);
        shut_down();
        boot();
    }
}

TEST_F(BlinkTest, AnAttackInTheMiddleOfABlinkHidesTheLidAtTheNextStep) {
    BlinkComponent* blink = blinking(true);
    until_blink(*blink);
    // The lid must go although show is true, which would otherwise leave it visible at the end of
    // a blink.
    blink->change_is_enabling(false, Factor::Attack);
    EXPECT_FALSE(lid->visible());
    EXPECT_TRUE(blink->blink_timer().is_stopped());
    // A second is well past the remaining steps of the blink, so a step still pending would have
    // brought the lid back by now.
    seconds(1.0);
    EXPECT_FALSE(lid->visible());
    blink->change_is_enabling(true, Factor::Attack);
    EXPECT_FALSE(blink->blink_timer().is_stopped());
}

// The battle's fog as the clearer sees it: a node "Fog" with the two methods, counting the areas.
class FogDouble : public Node {
  public:
    // The methods are registered by name, so a caller needs no knowledge of this class. Each takes
    // the area as its first argument.
    FogDouble() : Node("Fog") {
        register_method("add_fog_clearer", [this](const VariantList& args) {
            clearers.push_back(args.at(0).to_object());
            return Variant();
        });
        register_method("del_fog_clearer", [this](const VariantList& args) {
            std::erase(clearers, args.at(0).to_object());
            return Variant();
        });
    }
    std::vector<Object*> clearers;
};

TEST_F(PlantStateTest, AFogClearerRegistersItsAreaAndTakesItAwayWhenRemoved) {
    open_battle(false);
    // The fog must be in the battle before the clearer is made, as the area is expected to be
    // registered as soon as the owner stands in the tree.
    auto* fog = battle->make_child<FogDouble>();
    FogClearerComponent* clearer = owner_with(std::make_unique<FogClearerComponent>());
    ASSERT_EQ(fog->clearers.size(), 1u);
    EXPECT_EQ(fog->clearers[0], &clearer->area());
    // Only the plant is freed; the fog outlives it and can show that the area was taken out.
    owner->free_now();
    EXPECT_TRUE(fog->clearers.empty());
}

TEST_F(PlantStateTest, AFogClearerWithoutAFogDoesNothing) {
    open_battle(false);
    FogClearerComponent* clearer = owner_with(std::make_unique<FogClearerComponent>());
    EXPECT_EQ(clearer->fog(), nullptr);
    // Leaving the tree must also work with a null fog, as there is nothing to deregister from.
    owner->free_now();
}

}  // namespace
}  // namespace lk::game::test
