#pragma once
// A shipped battle scene played with the real zombie manager and the registered ordinary zombie, with
// a recording progress display installed on the battle root. The game's random source is seeded.
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_fixture.h"
#include "engine/input/input.h"
#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/scene/scene_library.h"
#include "game/battle_seams/wave_progress_display.h"
#include "game/battle_seams/zombie_row.h"
#include "game/core/event_bus.h"
#include "game/core/event_names.h"
#include "game/core/random_source.h"
#include "game/manager/zm_zombie_wave_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/register_scenes.h"

namespace lk::game::test {

class RecordingDisplay : public WaveProgressDisplay {
  public:
    struct Progress {
        double value;
        int flag;
    };
    void init_flag_from_wave(int wave_count) override { flag_waves.push_back(wave_count); }
    void set_progress(double value, int flag_i) override { progress.push_back({value, flag_i}); }
    void set_progress_add_every_sec(double value) override { creep.push_back(value); }
    void start_next_game_flag_progress_bar_update() override { ++resets; }
    void set_bar_visible(bool visible) override { visible_now = visible; }
    Task zombie_approach(bool final) override {
        approaches.push_back(final);
        co_return;
    }

    std::vector<int> flag_waves;
    std::vector<Progress> progress;
    std::vector<double> creep;
    std::vector<bool> approaches;
    int resets = 0;
    bool visible_now = false;
};

class WaveBattleTest : public BattleTest {
  public:
    void SetUp() override {
        BattleTest::SetUp();
        register_scenes(SceneLibrary::singleton());
        RandomSource::global().set_seed(99);
    }

    // Enters the level's battle scene with the recording display.
    MainGameManager& play(std::string_view json) {
        record = level(json);
        Global::singleton()->game_para = Ref<RefCounted>(record.get());
        const std::string* path =
            Global::singleton()->main_scene_registry().get_main_scene(record->game_sences);
        std::unique_ptr<Node> scene = SceneLibrary::singleton().instance(*path);
        battle = dynamic_cast<MainGameManager*>(scene.get());
        battle->set_wave_progress_display(&display);
        tree.root()->add_child(std::move(scene));
        zombies = battle->zombie_manager();
        return *battle;
    }
    ZombieWaveManager& waves() const { return zombies->zombie_wave_manager(); }
    // The player takes the card and clicks the lawn's cell (row, column) with the mouse.
    void click_card_onto_cell(HeldCard& card, int row, int column) {
        EventBus::singleton()->push_event(events::kMainGameClickCard, &card);
        const PlantCell& target = *battle->plant_cell_manager()->cell_at(row, column);
        InputEventMouseMotion motion;
        motion.position = Camera2D::world_to_screen(tree, target.global_position() + target.size() / 2.0);
        tree.push_input(motion);
        driver.frame(SceneTree::kPhysicsStep);
        for (bool pressed : {true, false}) {
            InputEventMouseButton event(MouseButton::Left, pressed, Input::singleton().get_mouse_position());
            tree.push_input(event);
        }
        driver.frame(SceneTree::kPhysicsStep);
    }
    // An ordinary zombie made by the manager in the lane, at its spawn point plus dx.
    Zombie000Base* make_zombie(int lane, double dx = 0.0, int wave = -1) {
        Zombie000Base::InitDict dict{
            {Zombie000Base::E_ZInitAttr::Lane, Variant(lane)},
            {Zombie000Base::E_ZInitAttr::CurrWave, Variant(wave)},
        };
        return zombies->create_norm_zombie(ZombieType::Z001Norm, zombies->zombie_row(lane), dict,
                                           zombies->lane_spawn_global_position(lane) + Vector2{dx, 0.0});
    }

    RecordingDisplay display;
    Ref<ResourceLevelData> record;
    MainGameManager* battle = nullptr;
    ZombieManager* zombies = nullptr;
};

}  // namespace lk::game::test
