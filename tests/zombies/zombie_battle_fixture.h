#pragma once
// A shipped battle scene (front lawn: five land lanes; back yard: six lanes, 2 and 3 of water) with the
// real zombie manager and the registered walkers, waves held off; zombies are made where a test asks,
// by the battle's own factory. Time runs in physics steps.
#include <cmath>
#include <string>

#include "engine/time/scene_tree.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/random_source.h"
#include "support/log_capture.h"
#include "waves/wave_battle_fixture.h"

namespace lk::game::test {

class ZombieBattleTest : public WaveBattleTest {
  protected:
    static constexpr int kFrontLawn = 0;
    static constexpr int kBackYard = 1;
    static constexpr int kGarage = 5;

    // kinds: the level's zombie_refresh_types, a JSON list.
    void open_lawn(int scene = kFrontLawn, const std::string& kinds = "[1]") {
        lk::test::LogCapture quiet;
        play(R"({"look_show_zombie": false, "game_sences": )" + std::to_string(scene) +
             R"(, "max_wave": 10, "start_time": 1000, "zombie_refresh_types": )" + kinds + "}");
        seconds(0.1);
    }
    // A battle zombie of the kind in the lane at x (global), made by the zombie manager.
    Zombie000Base* spawn(ZombieType kind, int lane, double x = 600.0, Zombie000Base::InitDict dict = {}) {
        dict[Zombie000Base::E_ZInitAttr::Lane] = Variant(lane);
        const Vector2 at{x, zombies->lane_spawn_global_position(lane).y};
        return zombies->create_norm_zombie(kind, zombies->zombie_row(lane), std::move(dict), at);
    }
    void seconds(double s) { driver.step_physics(int(std::lround(s * SceneTree::kPhysicsTicksPerSecond))); }
    static HpComponentZombie& hp(Zombie000Base* zombie) { return *zombie->zombie_hp(); }
};

}  // namespace lk::game::test
