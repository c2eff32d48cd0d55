#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "battle/lane_end_fixture.h"
#include "engine/render/camera_2d.h"
#include "game/character/components/move_component.h"
#include "game/choose_level/choose_level.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/random_source.h"
#include "game/core/tree_pause_manager.h"
#include "game/manager/background_manager.h"
#include "game/ui/main_game_interface.h"
#include "game/ui/trophy.h"
#include "support/interface_pieces.h"

namespace lk::game::test {
namespace {

using Progress = MainGameManager::E_MainGameProgress;
using Pause = TreePauseManager::E_PauseFactor;

// Zombies put straight into the house would meet the lane's mower on the way.
constexpr const char* kNoMowers = R"({"look_show_zombie": false, "is_lawn_mover": false})";

class BattleEndTest : public LaneEndTest {
  protected:
    // A living zombie of lane 2 in the house's area: the house reports it at the next physics step.
    Zombie000Base& walk_into_house() {
        auto* background = dynamic_cast<BackgroundManager*>(battle_->sub_manager("BackgroundManager"));
        const Rect2 house = MainGameScenes::layout(record_->game_sences).house;
        EXPECT_NE(background, nullptr);
        return zombie_at(2, {house.center().x, lane_point(2, 0.0).y});
    }
    bool words_shown() const {
        return interface_pieces(*battle_)
            .main_game_interface()
            .ui_remind_word()
            .get_node_as<CanvasItem>("ZombiesWon")
            ->visible();
    }
    Trophy* trophy() const {
        for (Node* child : battle_->children()) {
            if (auto* found = dynamic_cast<Trophy*>(child))
                return found;
        }
        return nullptr;
    }
    VariantMap entry() const {
        return Global::singleton()->global_game_state().get_level_state(record_->save_game_name);
    }
};

// A zombie in the house loses the battle: at once GAME_OVER, the tree paused for GameOver, the bank
// hidden, the round save gone and the entry saying so; the zombie is moved into the house and walks on
// there through the pause; 1 s later the camera pans to the house in 2 s with "losemusic", 3 s after
// that "scream" and the zombies-won words.
TEST_F(BattleEndTest, TheLossTimeline) {
    listen();
    Ref<ResourceLevelData> record = level(kNoMowers);
    record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0005");
    MainGameManager& battle = play(record);
    ASSERT_EQ(battle.main_game_progress(), Progress::MAIN_GAME);
    Zombie000Base& zombie = walk_into_house();
    run_for(kFrame * 2);
    EXPECT_EQ(battle.main_game_progress(), Progress::GAME_OVER);
    EXPECT_TRUE(TreePauseManager::singleton()->is_pause_factor_set(Pause::GameOver));
    EXPECT_TRUE(tree.paused());
    EXPECT_FALSE(battle.card_slot_root()->visible());
    EXPECT_EQ(entry().at("IsHaveMultiRoundSaveGameData"), Variant(false)) << "a single-round level too";
    EXPECT_EQ(entry().at("CurrGameRound"), Variant(1));
    EXPECT_EQ(zombie.parent(), battle.panel_zombie_go_home());
    EXPECT_EQ(zombie.zombie_hurt_box(), nullptr) << "its hurt box freed";
    EXPECT_DOUBLE_EQ(zombie.global_position().x, MainGameManager::kHouseMarker.x);

    run_for(1.0 - kFrame * 4);
    EXPECT_EQ(played("SFX"), std::vector<std::string>{"readysetplant"});
    EXPECT_EQ(battle.camera_2d()->global_position(), MainGameCamera::kLawnView);
    run_for(kFrame * 4);
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"readysetplant", "losemusic"}));
    run_for(2.0 + kFrame);
    EXPECT_EQ(battle.camera_2d()->global_position(), MainGameManager::kLossCameraView)
        << "panned in the pause";
    run_for(1.0 - kFrame * 4);
    EXPECT_FALSE(words_shown());
    run_for(kFrame * 4);
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"readysetplant", "losemusic", "scream"}));
    EXPECT_TRUE(words_shown());
    EXPECT_TRUE(tree.paused()) << "the battle stays paused";
}

// The loss runs once and only in the main game: not while the battle is still preparing, not after the
// trophy was thrown, and once for two zombies reaching the house in one frame.
TEST_F(BattleEndTest, TheLossRunsOnceAndOnlyInTheMainGame) {
    struct Case {
        const char* what;
        double before;  // seconds played before the zombies come
        bool trophy;
        int zombies;
        bool lost;
    };
    const Case cases[] = {
        {"in the main game", kToMainGame, false, 1, true},
        {"while preparing", 1.0, false, 1, false},
        {"after the trophy was thrown", kToMainGame, true, 1, false},
        {"two zombies in one frame", kToMainGame, false, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        listen();
        MainGameManager& battle = play(kNoMowers, MainScenes::MainGameFront, c.before);
        if (c.trophy)
            EventBus::singleton()->push_event(events::kCreateTrophy, Vector2{400.0, 300.0});
        std::vector<std::string> seen;
        EventBus::singleton()->subscribe(
            events::kMainGameProgressUpdate,
            {&battle, "count", [&seen](const VariantList& args) { seen.push_back(args.at(0).to_string()); }});
        for (int i = 0; i < c.zombies; ++i)
            walk_into_house();
        run_for(kFrame * 2);
        EXPECT_EQ(TreePauseManager::singleton()->is_pause_factor_set(Pause::GameOver), c.lost);
        EXPECT_EQ(seen.size(), c.lost ? 1u : 0u);
        run_for(1.5);
        const std::vector<std::string> sounds = played("SFX");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "losemusic"), c.lost ? 1 : 0);
        TreePauseManager::singleton()->end_tree_pause_clear_all_pause_factors();
    }
}

// On the roof the zombie that got in stops in the house and, 3 s later, sinks 300 px over 10 s.
TEST_F(BattleEndTest, OnTheRoofTheZombieSinksInTheHouse) {
    MainGameManager& battle = play(kNoMowers, MainScenes::MainGameRoof);
    Zombie000Base& zombie = walk_into_house();
    run_for(kFrame * 2);
    ASSERT_EQ(battle.main_game_progress(), Progress::GAME_OVER);
    ASSERT_NE(zombie.move_component(), nullptr);
    EXPECT_FALSE(zombie.move_component()->is_enabling());
    const double y = zombie.position().y;
    run_for(3.0);
    EXPECT_NEAR(zombie.position().y, y, 1.0) << "still";
    run_for(5.0);
    EXPECT_NEAR(zombie.position().y - y, 150.0, 5.0);
    run_for(5.5);
    EXPECT_DOUBLE_EQ(zombie.position().y - y, 300.0) << "and there it stays";
}

// The trophy lands inside the visible lawn, its bounds screen points: from screen x 800 between 650
// and 750, from 20 between 50 and 150, from 400 within 50 of it; it rises 50 px half-way and lands at
// its height after 1 s; progress is GAME_OVER.
TEST_F(BattleEndTest, TheTrophyIsThrownOntoTheLawn) {
    struct Case {
        double from_screen_x;
        double min_screen_x;
        double max_screen_x;
    };
    const Case cases[] = {{800.0, 650.0, 750.0}, {20.0, 50.0, 150.0}, {400.0, 350.0, 450.0}};
    MainGameManager& battle = play(R"({"look_show_zombie": false})");
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 2u, 3u, 4u}) {
            SCOPED_TRACE(std::to_string(c.from_screen_x) + " seed " + std::to_string(seed));
            RandomSource::global().set_seed(seed);
            EventBus::singleton()->push_event(events::kCreateTrophy,
                                              Camera2D::screen_to_world(tree, {c.from_screen_x, 300.0}));
            EXPECT_EQ(battle.main_game_progress(), Progress::GAME_OVER);
            Trophy* thrown = trophy();
            ASSERT_NE(thrown, nullptr);
            run_for(MainGameManager::kTrophyThrowSeconds / 2.0);
            EXPECT_NEAR(thrown->global_position().y, 250.0, 2.0) << "at the top of the arc";
            run_for(MainGameManager::kTrophyThrowSeconds / 2.0 + kFrame);
            const Vector2 landed_screen = Camera2D::world_to_screen(tree, thrown->global_position());
            EXPECT_GE(landed_screen.x, c.min_screen_x);
            EXPECT_LE(landed_screen.x, c.max_screen_x);
            EXPECT_DOUBLE_EQ(thrown->global_position().y, 300.0);
            thrown->free_now();
        }
    }
}

// The last zombie of the final wave killed far right, where peas still reach it off the screen, or
// gone past the lawn's far end, throws the trophy onto the visible lawn, and the player's click there
// picks it up.
TEST_F(BattleEndTest, ATrophyFromAZombieKilledFarRightLandsInViewAndIsPickedUp) {
    for (double killed_world_x : {702.0, 945.0, 1100.0}) {
        SCOPED_TRACE("killed at world x " + std::to_string(killed_world_x));
        listen();
        play(R"({"look_show_zombie": false})");
        const Zombie000Base::InitDict lane_2{{Zombie000Base::E_ZInitAttr::Lane, Variant(2)}};
        WeakRef<Zombie000Base> zombie(zombies().create_norm_zombie(
            ZombieType::Z001Norm, zombies().zombie_row(2), lane_2, lane_point(2, killed_world_x)));
        ASSERT_TRUE(zombie.is_alive());
        zombies().wave_refresh(true);
        if (zombie.is_alive())
            zombie->be_bomb(1800);
        run_for(4.0);
        Trophy* cup = trophy();
        ASSERT_NE(cup, nullptr);
        const Vector2 cup_screen = Camera2D::world_to_screen(tree, cup->global_position());
        EXPECT_GE(cup_screen.x, MainGameManager::kTrophyScreenLeft);
        EXPECT_LE(cup_screen.x, MainGameManager::kTrophyScreenRight);
        click_at(cup_screen);
        const std::vector<std::string> sounds = played("SFX");
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "winmusic"), 1) << "picked up";
    }
}

// The player picks the trophy up with the mouse: "winmusic", and 5 s later the win: pauses cleared, the
// speed and the difficulty back to 1, "IsSuccess" in the profile, the level-choice screen.
TEST_F(BattleEndTest, PickingUpTheTrophyWinsTheLevel) {
    listen();
    Ref<ResourceLevelData> record = level(R"({"look_show_zombie": false})");
    record->set_choose_level(MainScenes::ChooseLevelAdventure, 0, "0006");
    MainGameManager& battle = play(record);
    EventBus::singleton()->push_event(events::kCreateTrophy, Vector2{400.0, 300.0});
    run_for(MainGameManager::kTrophyThrowSeconds + kFrame);
    Trophy* cup = trophy();
    ASSERT_NE(cup, nullptr);
    Global::singleton()->set_time_scale(2.0);
    Global::singleton()->set_difficulty(3);
    click_at(Camera2D::world_to_screen(tree, cup->global_position()));
    EXPECT_EQ(played("SFX"), (std::vector<std::string>{"readysetplant", "winmusic"}));
    TreePauseManager::singleton()->start_tree_pause(Pause::Menu);
    run_for(Trophy::kWinSeconds / 2.0 - kFrame * 4);
    EXPECT_EQ(tree.current_scene(), &battle) << "5 s at double speed, through the pause";
    run_for(kFrame * 8);
    EXPECT_FALSE(tree.paused());
    EXPECT_EQ(Global::singleton()->time_scale(), 1.0);
    EXPECT_EQ(Global::singleton()->difficulty(), 1);
    EXPECT_EQ(entry().at("IsSuccess"), Variant(true));
    ASSERT_NE(tree.current_scene(), nullptr);
    EXPECT_NE(tree.current_scene(), static_cast<Node*>(&battle));
    EXPECT_EQ(tree.current_scene()->name(), ChooseLevel::kAdventureRootName);
}

}  // namespace
}  // namespace lk::game::test
