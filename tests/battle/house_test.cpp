/*
 * Checks the house end of the lawn: what follows when a zombie gets into the house area, and which
 * door pictures each background shows. A case builds the scenery from a level record, moves a
 * zombie and steps the physics, then reads the recorded events, the zombie's health and the log.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/lawn_fixture.h"
#include "battle/scenery_zombie.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/manager/background_manager.h"

namespace lk::game::test {
namespace {

class HouseTest : public LawnTest {
  protected:
    void SetUp() override {
        LawnTest::SetUp();
        EventBus::singleton()->subscribe(
            events::kZombieGoHome, {root(), "record_go_home", [this](const VariantList& args) {
                                        // An event without a value is recorded as null, so it
                                        // still counts and fails the comparison with the zombie.
                                        went_home.push_back(args.empty() ? nullptr : args[0].to_object());
                                    }});
    }

    BackgroundManager& scenery(bool is_zombie_can_home) {
        auto level = Ref<ResourceLevelData>::make();
        level->is_zombie_can_home = is_zombie_can_home;
        // The level goes into the global parameters before init_manager() runs below, so that its
        // house switch is there to be read. The global reference keeps the record alive after this
        // function returns.
        Global::singleton()->game_para = Ref<RefCounted>(level.get());
        auto* manager = root()->add_child(
            std::make_unique<BackgroundManager>(MainGameLayout::load(MainScenes::MainGameFront)));
        manager->init_manager();
        return *manager;
    }

    // Borrowed pointers. The list is cleared before each case because the zombies in it have been
    // freed by then.
    std::vector<Object*> went_home;
};

// A zombie walks from the lawn into the house: a living one loses the battle (the zombie as the event's
// value), one already dying is finished off instead, and with the house switched off nothing happens.
TEST_F(HouseTest, AZombieAtTheHouse) {
    struct Case {
        const char* what;
        bool is_zombie_can_home;
        bool is_dying;
        bool loses;
        // The zombie starts with 270, and taking 9999 from it stops at 0 instead of going
        // negative.
        int hp_after;
    };
    const Case cases[] = {
        {"living zombie: the battle is lost", true, false, true, 270},
        {"dying zombie: finished off with 9999", true, true, false, 0},
        {"house switched off", false, false, false, 270},
    };
    const Rect2 house = MainGameLayout::load(MainScenes::MainGameFront).house;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        went_home.clear();
        // Started before the scenery is built, because the message about the closed house is
        // written during that step.
        lk::test::LogCapture log;
        BackgroundManager& manager = scenery(c.is_zombie_can_home);
        EXPECT_EQ(log.contains("僵尸无法进房"), !c.is_zombie_can_home);
        // Starts 40 to the right of the house, so the first physics steps show that standing
        // outside triggers nothing.
        Zombie000Base* zombie = root()->add_child(make_scenery_zombie({house.end().x + 40.0, 300.0}));
        zombie->is_death = c.is_dying;
        driver.step_physics(2);
        ASSERT_TRUE(went_home.empty()) << "still on the lawn";
        zombie->set_position(house.center() + Vector2{0.0, 40.0});
        driver.step_physics(2);
        // Two steps run with the zombie inside, yet exactly one event is expected.
        EXPECT_EQ(went_home, c.loses ? std::vector<Object*>{zombie} : std::vector<Object*>{});
        EXPECT_EQ(zombie->hp_component()->curr_hp(), c.hp_after);
        EXPECT_EQ(log.contains("僵尸进家"), c.loses);
        zombie->free_now();
        manager.free_now();
    }
}

// Each background shows its own door mask, and its overlay (the cellar and the stair share one).
TEST_F(HouseTest, TheBackgroundsDoorIsShown) {
    using Bg = ConstLevelData::GameBg;
    struct Case {
        Bg bg;
        const char* overlay;
        const char* mask;
    };
    const Case cases[] = {
        {Bg::FrontDay, "Background1GameoverInteriorOverlay", "Background1GameoverMask"},
        {Bg::Roof, "Background4GameoverInteriorOverlay2", "Background5GameoverMask"},
        {Bg::Cellar, "Background4GameoverInteriorOverlay3", "Background5GameoverMask2"},
        {Bg::Stair, "Background4GameoverInteriorOverlay3", "Background5GameoverMask3"},
        {Bg::Garage, "Background4GameoverInteriorOverlay6", "Background5GameoverMask5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        lk::test::LogCapture log;
        MainGameHome* home = root()->make_child<MainGameHome>(Rect2{0.0, 0.0, 10.0, 10.0});
        home->init_home(c.bg);
        std::vector<std::string> shown;
        // The overlay list is read before the mask list, which fixes the order of the names. A
        // second visible picture in either list would fail the comparison.
        for (Node2D* list : {&home->door_down(), &home->door_mask()}) {
            for (Node* sprite : list->children()) {
                if (static_cast<CanvasItem*>(sprite)->visible())
                    shown.push_back(sprite->name());
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{c.overlay, c.mask}));
        EXPECT_EQ(log.error_count(), 0) << testing::PrintToString(log.lines()) << ": every picture is there";
        home->free_now();
    }
}

}  // namespace
}  // namespace lk::game::test
