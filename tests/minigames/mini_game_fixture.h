#pragma once
// MiniGameTest: a mini-game level in its battle scene with the game's own plants and zombies, played
// with the mouse and keys at screen points. It counts the trophies the battle publishes.
#include <gtest/gtest.h>

#include <string>

#include "battle/battle_scene_fixture.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/manager/hand_manager.h"
#include "game/manager/zombie_manager.h"

namespace lk::game::test {

class MiniGameTest : public BattleSceneTest {
  public:
    MiniGameTest() { plant_doubles = false; }

  protected:
    MainGameManager& play(const std::string& json, double seconds = 4.0) {
        MainGameManager* battle = play_level(json, seconds);
        EXPECT_NE(battle, nullptr);
        EventBus::singleton()->subscribe(events::kCreateTrophy, battle, "count_trophy",
                                         [this](Vector2) { ++trophies; });
        return *battle;
    }
    static Vector2 middle(const Control& control) { return control.global_position() + control.size() / 2.0; }
    using BattleSceneTest::middle;
    static HandManager& hand(MainGameManager& battle) {
        return *dynamic_cast<HandManager*>(battle.sub_manager("HandManager"));
    }
    // An ordinary zombie of the kind standing in the lane at the global x.
    static Zombie000Base* zombie_at(MainGameManager& battle, ZombieType kind, int lane, double x) {
        ZombieManager& zombies = *battle.zombie_manager();
        return zombies.create_norm_zombie(kind, zombies.zombie_row(lane),
                                          {{Zombie000Base::E_ZInitAttr::CharacterInitType,
                                            int64_t(Character000Base::E_CharacterInitType::IsNorm)},
                                           {Zombie000Base::E_ZInitAttr::Lane, int64_t(lane)}},
                                          Vector2{x, zombies.lane_spawn_global_position(lane).y});
    }

    int trophies = 0;
};

}  // namespace lk::game::test
