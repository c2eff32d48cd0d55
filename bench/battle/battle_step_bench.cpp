// One whole game step of a busy battle: the game code and the physics of 45 peashooters, every lawn cell
// planted, shooting at walking zombies (state.range(0) of them, spread over the five lanes to the right
// of the plants), with their peas in flight. Plants and zombies are given hit points enough to stand the
// whole run, so every step has the same crowd.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "engine/time/headless_driver.h"
#include "engine/time/scene_tree.h"
#include "game/character/components/hp_component.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/random_source.h"
#include "game/core/services.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
#include "game/main_game_item/scenery/zombie_row.h"
#include "game/manager/main_game_manager.h"
#include "game/manager/main_game_scenes.h"
#include "game/manager/plant_cell_manager.h"
#include "game/manager/zombie_manager.h"
#include "game/register_scenes.h"
#include "game/resources/level_date_resource/level_data_codec.h"

namespace {

using namespace lk;
using namespace lk::game;

constexpr int kStanding = 100000000;

void BM_BattleStep(benchmark::State& state) {
    const LogSink quiet = set_log_sink([](LogLevel, std::string_view) {});
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "lawnkeeper-battle-bench";
    set_data_dir_override(data);
    AudioServer::singleton().use_null_backend();
    RandomSource::global().set_seed(5);
    {
        SceneTree tree;
        HeadlessDriver driver(tree);
        start_services(tree);
        register_scenes(SceneLibrary::singleton());
        Result<LevelDataFields> fields = LevelDataCodec::from_json(
            R"({"type": "ResourceLevelData", "look_show_zombie": false, "start_time": 100000})", "bench");
        tree.change_scene(
            MainGameScenes::open_level(Ref<ResourceLevelData>::make(std::move(*fields)), "bench"));
        driver.advance(4.0);
        auto* battle = dynamic_cast<MainGameManager*>(tree.current_scene());
        if (!battle || battle->main_game_progress() != MainGameManager::E_MainGameProgress::MAIN_GAME) {
            state.SkipWithError("the battle did not reach its main game");
            set_log_sink(quiet);
            return;
        }
        PlantCellManager& lawn = *battle->plant_cell_manager();
        const int rows = lawn.row_col()[0];
        const int columns = lawn.row_col()[1];
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                LawnPlant* plant =
                    lawn.cell_at(r, c)->create_plant(PlantType::P001PeaShooterSingle, false, false);
                if (auto* character = dynamic_cast<Character000Base*>(plant ? &plant->plant_node() : nullptr))
                    character->hp_component()->set_curr_hp(kStanding);
            }
        }
        ZombieManager& zombies = *battle->zombie_manager();
        using Attr = Zombie000Base::E_ZInitAttr;
        const int count = int(state.range(0));
        for (int i = 0; i < count; ++i) {
            const int lane = i % rows;
            const double x = 760.0 + 240.0 * double(i / rows) / double(count / rows + 1);
            Zombie000Base* zombie = zombies.create_norm_zombie(
                ZombieType::Z001Norm, zombies.zombie_row(lane),
                {{Attr::CharacterInitType, int(Character000Base::E_CharacterInitType::IsNorm)},
                 {Attr::Lane, lane}},
                Vector2{x, zombies.lane_spawn_global_position(lane).y});
            if (zombie)
                zombie->hp_component()->set_curr_hp(kStanding);
        }
        // The peas are under way before the timing starts.
        driver.step_physics(120);
        for (auto _ : state)
            driver.step_physics(1);
        state.counters["peas"] = double(battle->bullets()->child_count());
        state.counters["zombies"] = double(zombies.all_zombies_1d().size());
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    set_data_dir_override({});
    std::filesystem::remove_all(data);
    set_log_sink(quiet);
}
BENCHMARK(BM_BattleStep)->Arg(500)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
