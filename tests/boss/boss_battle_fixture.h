#pragma once
// The shipped front lawn played as a boss level: the battle root makes the robot boss, plays its entry
// and starts it, as in the game. Plants are the real kinds, planted into the lawn's cells; zombies the
// boss summons are the landed kinds the test gives its phases. Time runs in physics steps.
#include <functional>
#include <string>
#include <string_view>

#include "engine/time/scene_tree.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hurt_box_component.h"
#include "game/character/zombie/boss/boss_rv.h"
#include "game/character/zombie/boss/zombie_026_boss.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/manager/plant_cell_manager.h"
#include "support/log_capture.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {

class BossBattleTest : public WaveBattleTest {
  public:
    BossBattleTest() { plant_doubles = false; }

  protected:
    static constexpr std::string_view kBossLevel =
        R"({"look_show_zombie": false, "max_wave": 10, "start_time": 1000, "is_zombieboss_appear": true,
            "zombie_refresh_types": [1]})";

    // The boss the battle made, or null.
    Zombie026Boss* boss() const {
        for (const WeakRef<Zombie000Base>& ref : zombies->all_zombies_1d()) {
            if (auto* found = dynamic_cast<Zombie026Boss*>(ref.get()))
                return found;
        }
        return nullptr;
    }
    // Steps until the condition holds, at most max_seconds; false when it never did.
    bool until(const std::function<bool()>& done, double max_seconds) {
        const int steps = int(max_seconds * SceneTree::kPhysicsTicksPerSecond);
        for (int i = 0; i < steps && !done(); ++i)
            driver.step_physics(1);
        return done();
    }
    void seconds(double s) { driver.step_physics(int(s * SceneTree::kPhysicsTicksPerSecond + 0.5)); }

    // The boss level up to the main game. With quiet, the boss summons no zombie for the test's length
    // (its first spawn comes 1000 s after the start), so its other actions keep to their own timers.
    Zombie026Boss& enter_boss_level(bool quiet = true) {
        lk::test::LogCapture logs;
        play(kBossLevel);
        EXPECT_TRUE(until([this] { return boss() != nullptr; }, 10.0));
        Zombie026Boss& made = *boss();
        if (quiet)
            made.spawn_interval = 1000.0;
        EXPECT_TRUE(until(
            [this] { return battle->main_game_progress() == MainGameManager::E_MainGameProgress::MAIN_GAME; },
            20.0));
        return made;
    }
    // The boss level entered with the ordinary zombie standing in for the kinds its bungee drop and RV
    // bring, which are not all on the lawn yet.
    Zombie026Boss& enter_with_stand_ins() {
        Zombie026Boss& robot = enter_boss_level();
        robot.bungee_zombie_kind = ZombieType::Z001Norm;
        robot.get_node_as<BossRV>("BossRV")->rv_zombie_kind = ZombieType::Z001Norm;
        return robot;
    }
    PlantCell& cell(int row, int column) const { return *battle->plant_cell_manager()->cell_at(row, column); }
    void plant(PlantType kind, int row, int column) { cell(row, column).create_plant(kind, false, false); }
    static bool hurt_box_on(Character000Base& character) {
        HurtBoxComponent* box = character.hurt_box_component();
        return box && box->is_enabling();
    }
    static std::string state(const Zombie026Boss& boss) { return boss.boss_anim()->get_current_state(); }
    static int body_hp(const Zombie026Boss& boss) { return boss.hp_component()->curr_hp(); }
};

}  // namespace lk::game::test
