#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle_seams/battle_context.h"
#include "game/battle_seams/battle_nodes.h"
#include "game/core/event_bus.h"
#include "game/core/global_utils.h"
#include "game/core/services.h"
#include "game/core/tree_pause_manager.h"
#include "support/log_capture.h"
#include "support/tree_fixture.h"

namespace lk::game {
namespace {

using Calls = std::vector<std::string>;

// Stand-ins for the profile services that record what start-up asks of them.
struct FakeUserManager : UserManager {
    // The read result and the name are set separately, so a profile file that was read but names
    // nobody can be staged as true with an empty name.
    FakeUserManager(Calls& calls, bool file_read, std::string name)
        : calls(calls), file_read(file_read), name(std::move(name)) {}
    bool load_current_user() override {
        calls.push_back("load_current_user");
        return file_read;
    }
    const std::string& curr_user_name() const override { return name; }
    Calls& calls;
    bool file_read;
    std::string name;
};

struct FakeSaveService : SaveService {
    explicit FakeSaveService(Calls& calls) : calls(calls) {}
    void load_global_game_data() override { calls.push_back("load_global_game_data"); }
    // The interval is cut to an int for the record: 60.0 gives "start_autosave 60", where
    // std::to_string on the double would give "60.000000".
    void start_autosave(double interval) override {
        calls.push_back("start_autosave " + std::to_string(int(interval)));
    }
    Calls& calls;
};

struct FakeConfigService : ConfigService {
    explicit FakeConfigService(Calls& calls) : calls(calls) {}
    // Records whether the event bus exists at the moment of the call, so applying the config
    // before the bus is up shows as a different string.
    void load_and_apply_config() override {
        calls.push_back(std::string("load_and_apply_config") +
                        (EventBus::singleton() ? " (bus ready)" : " (no bus)"));
    }
    Calls& calls;
};

class GlobalTest : public test::TreeTest {
  protected:
    // The returned Global is a node under the tree's root, so the reference ends when the root's
    // children are freed.
    Global& boot(bool file_read, std::string name) {
        ServiceImplementations services;
        services.sound_manager = std::make_unique<SoundManager>();
        services.user_manager = std::make_unique<FakeUserManager>(calls, file_read, std::move(name));
        services.save_service = std::make_unique<FakeSaveService>(calls);
        services.config_service = std::make_unique<FakeConfigService>(calls);
        return start_services(tree, std::move(services));
    }

    Calls calls;
};

// Global data and config are loaded just when a profile file was read and it names a user;
// autosave starts in all three cases.
TEST_F(GlobalTest, StartUpOrder) {
    struct Case {
        const char* name;
        bool file_read;
        std::string user;
        Calls want;
    };
    const Case cases[] = {
        {"a current profile",
         true,
         "anna",
         {"load_current_user", "load_global_game_data", "load_and_apply_config (bus ready)",
          "start_autosave 60"}},
        {"first start: no profile file", false, "", {"load_current_user", "start_autosave 60"}},
        {"a profile file naming no current profile", true, "", {"load_current_user", "start_autosave 60"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and so one list; without this the second case would still
        // hold the four calls of the first.
        calls.clear();
        test::LogCapture quiet;
        Global& global = boot(c.file_read, c.user);
        EXPECT_EQ(calls, c.want);
        EXPECT_EQ(Global::singleton(), &global);
        // Empties the root so that the next case boots without the nodes of this one. free_now
        // takes effect at once, which lets the child count reach zero.
        while (root()->child_count() > 0)
            root()->child(-1)->free_now();
    }
}

TEST_F(GlobalTest, ServicesAndChildrenInTheirOrder) {
    test::LogCapture log;
    Global& global = boot(false, "");
    EXPECT_EQ(log.error_count(), 0) << "the shipped records load";
    std::vector<std::string> names;
    for (Node* child : root()->children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"EventBus", "SoundManager", "TreePauseManager", "Global"}));
    names.clear();
    for (Node* child : global.children())
        names.push_back(child->name());
    EXPECT_EQ(names, (std::vector<std::string>{"CharacterRegistry", "MainSceneRegistry", "BulletRegistry",
                                               "ItemRegistry", "UserManager", "SaveService", "ConfigService",
                                               "GlobalGameState", "GlobalReadData"}));
    EXPECT_NE(EventBus::singleton(), nullptr);
    EXPECT_NE(SoundManager::singleton(), nullptr);
    EXPECT_NE(TreePauseManager::singleton(), nullptr);
    // The test calls no update method itself, so a size of 67 shows that start-up has already
    // built the list.
    EXPECT_EQ(global.global_read_data().whitelist_plant_types_with_pot.size(), 67u) << "built at start";
    EXPECT_EQ(global.character_registry().get_plant_condition(PlantType::P017LilyPad).place_plant_in_cell,
              PlacePlantInCell::Down);
}

TEST_F(GlobalTest, WithoutProfileServicesNothingIsLoaded) {
    test::LogCapture log;
    // With no services given, the pointers stay null and start-up logs a warning but still returns
    // a usable Global.
    Global& global = start_services(tree, {});
    EXPECT_EQ(global.user_manager(), nullptr);
    EXPECT_EQ(SoundManager::singleton(), nullptr);
    EXPECT_TRUE(log.has(LogLevel::Warning, "start-up without profile services"));
    // There is no expectation here: the call passes by returning normally while the user manager
    // is null.
    global.reload_session_for_current_user();
}

TEST_F(GlobalTest, RunTimeFields) {
    test::LogCapture quiet;
    Global& global = boot(false, "");
    EXPECT_EQ(global.difficulty(), 1);
    EXPECT_EQ(global.time_scale(), 1.0);
    EXPECT_EQ(global.strength, 4.0);
    EXPECT_EQ(global.camera_recovery_speed, 16.0);
    EXPECT_FALSE(global.is_stair || global.is_garage || global.is_low_scene);

    global.set_difficulty(3.9);
    EXPECT_EQ(global.difficulty(), 3) << "cut to a whole number";
    global.set_time_scale(2.0);
    EXPECT_EQ(tree.time_scale(), 2.0) << "applied to the frame loop";
    // A negative scale is refused and the 2.0 set before it stays in force.
    global.set_time_scale(-1.0);
    EXPECT_EQ(global.time_scale(), 2.0);
}

// clear_main_game takes the root that is leaving and ignores it unless it is the registered one. A
// battle that ends after its successor has registered therefore cannot unregister the new one.
TEST_F(GlobalTest, OnlyTheRegisteredBattleClearsMainGame) {
    test::LogCapture quiet;
    Global& global = boot(false, "");
    Node old_battle;
    Node new_battle;
    global.set_main_game(&old_battle);
    global.set_main_game(&new_battle);
    global.clear_main_game(&old_battle);
    EXPECT_EQ(global.main_game(), &new_battle);
    global.clear_main_game(&new_battle);
    EXPECT_EQ(global.main_game(), nullptr);
    {
        // This node is destroyed at the closing brace while still registered, and main_game() must
        // then give null, not a dangling pointer.
        Node freed;
        global.set_main_game(&freed);
    }
    EXPECT_EQ(global.main_game(), nullptr) << "a freed battle reads as none";
}

// The running battle's parts are found on its root, follow the registered battle and end with it.
TEST_F(GlobalTest, TheBattleContextIsTheRegisteredBattles) {
    test::LogCapture quiet;
    Global& global = boot(false, "");
    EXPECT_EQ(BattleContext::running(), nullptr);
    // A plain Node2D carrying the battle's name: its parts are found by their node names, but
    // context->main_game stays null because the root has not the battle root's type.
    Node2D battle("MainGame");
    auto* suns = battle.make_child<Node2D>(std::string(battle_nodes::kSuns));
    Node* rows = battle.make_child<Node2D>(std::string(battle_nodes::kZombieRows));
    auto* lane0 = rows->make_child<Node2D>("ZombieRow0");
    auto* lane1 = rows->make_child<Node2D>("ZombieRow1");
    global.set_main_game(&battle);
    const BattleContext* context = BattleContext::running();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->root, &battle);
    EXPECT_EQ(context->suns, suns);
    EXPECT_EQ(context->bullets, nullptr) << "a part the root lacks";
    EXPECT_EQ(context->main_game, nullptr) << "a root that is no battle root";
    EXPECT_EQ(context->cards, nullptr);
    EXPECT_EQ(context->slope, nullptr);
    EXPECT_EQ(context->zombie_row(0), lane0);
    EXPECT_EQ(context->zombie_row(1), lane1);
    // Two rows exist, so the indexes 2 and -1 fall off either end and give null.
    EXPECT_EQ(context->zombie_row(2), nullptr);
    EXPECT_EQ(context->zombie_row(-1), nullptr);
    // Added after registration, so the running context does not see it. Registering the same root
    // again repeats the search, so that call must not be skipped as a repeat.
    auto* bullets = battle.make_child<Node2D>(std::string(battle_nodes::kBullets));
    EXPECT_EQ(BattleContext::running()->bullets, nullptr) << "found once per registration";
    global.set_main_game(&battle);
    EXPECT_EQ(BattleContext::running()->bullets, bullets) << "found again when the root registers again";

    Node2D next("MainGame");
    global.set_main_game(&next);
    EXPECT_EQ(BattleContext::running()->root, &next);
    EXPECT_EQ(BattleContext::running()->suns, nullptr);
    global.clear_main_game(&next);
    EXPECT_EQ(BattleContext::running(), nullptr);
}

TEST_F(GlobalTest, NoSlopeOffsetsOnTheStairs) {
    test::LogCapture quiet;
    Global& global = boot(false, "");
    auto* cell = root()->make_child<Node2D>("Cell");
    // The helper subtracts the cell's y: 0 - (-10) = 10 once is_stair is false, and no change
    // while it is true.
    cell->set_position({0.0, -10.0});
    auto* plant = root()->make_child<Node2D>("Plant");
    std::vector<Node2D*> nodes{plant};
    global.is_stair = true;
    GlobalUtils::update_plant_cell_slope_y_array(cell, nodes);
    EXPECT_EQ(plant->position().y, 0.0);
    global.is_stair = false;
    GlobalUtils::update_plant_cell_slope_y_array(cell, nodes);
    EXPECT_EQ(plant->position().y, 10.0);
}

}  // namespace
}  // namespace lk::game
