// One whole game frame of a battle (one step and the frame around it): the game code and the physics of 45
// plants, every lawn cell planted, shooting at walking zombies (state.range(0) of them, spread over the five
// lanes to the right of the plants), with their shots in flight. Plants and zombies are given hit points
// enough to stand the whole run, so every step has the same crowd. A crowd of 500 is the stress test:
// peashooters and plain zombies. A smaller one is an ordinary late level: the plants and zombies come in
// mixed kinds, the zombies with their armour.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <iterator>

#include "engine/audio/audio_server.h"
#include "engine/core/log.h"
#include "engine/io/paths.h"
#include "engine/scene/scene_library.h"
#include "engine/time/headless_driver.h"
#include "engine/time/scene_tree.h"
#include "game/battle_seams/zombie_row.h"
#include "game/character/components/hp_component.h"
#include "game/character/components/hp_component_zombie.h"
#include "game/character/zombie/zombie_000_base.h"
#include "game/core/random_source.h"
#include "game/core/services.h"
#include "game/main_game_item/plant_cell/plant_cell.h"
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
constexpr int kStressCrowd = 500;

// The kinds of an ordinary lawn, in turn along each row and across the crowd.
constexpr PlantType kLatePlants[] = {
    PlantType::P002SunFlower, PlantType::P001PeaShooterSingle, PlantType::P008PeaShooterDouble,
    PlantType::P006SnowPea,   PlantType::P019ThreePeater,      PlantType::P041GatlingPea,
    PlantType::P029SplitPea,  PlantType::P004WallNut,          PlantType::P024TallNut};
constexpr ZombieType kLateZombies[] = {
    ZombieType::Z001Norm,       ZombieType::Z003Cone,     ZombieType::Z005Bucket,   ZombieType::Z006Paper,
    ZombieType::Z007ScreenDoor, ZombieType::Z008Football, ZombieType::Z036Trashcan, ZombieType::Z038Brick};

void BM_BattleStep(benchmark::State& state) {
    // A copy of this program outside its build finds no res/ and would time a battle of bare rigs.
    if (!resolve_resource("data/characters/zombies.json")) {
        state.SkipWithError("the game's res/ is not found: run the benchmark from its build folder");
        return;
    }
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
        const int count = int(state.range(0));
        const bool stress = count == kStressCrowd;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                const PlantType kind = stress ? PlantType::P001PeaShooterSingle
                                              : kLatePlants[size_t(c) % std::size(kLatePlants)];
                LawnPlant* plant = lawn.cell_at(r, c)->create_plant(kind, false, false);
                if (auto* character = dynamic_cast<Character000Base*>(plant ? &plant->plant_node() : nullptr))
                    character->hp_component()->set_curr_hp(kStanding);
            }
        }
        ZombieManager& zombies = *battle->zombie_manager();
        using Attr = Zombie000Base::E_ZInitAttr;
        for (int i = 0; i < count; ++i) {
            const int lane = i % rows;
            const double x = 760.0 + 240.0 * double(i / rows) / double(count / rows + 1);
            const ZombieType kind =
                stress ? ZombieType::Z001Norm : kLateZombies[size_t(i / rows) % std::size(kLateZombies)];
            Zombie000Base* zombie = zombies.create_norm_zombie(
                kind, zombies.zombie_row(lane),
                {{Attr::CharacterInitType, int(Character000Base::E_CharacterInitType::IsNorm)},
                 {Attr::Lane, lane}},
                Vector2{x, zombies.lane_spawn_global_position(lane).y});
            if (!zombie)
                continue;
            zombie->hp_component()->set_curr_hp(kStanding);
            // The armour stands too, so no zombie changes its look during the run.
            if (auto* hp = dynamic_cast<HpComponentZombie*>(zombie->hp_component())) {
                if (hp->max_hp_armor1 > 0)
                    hp->set_curr_hp_armor1(kStanding);
                if (hp->max_hp_armor2 > 0)
                    hp->set_curr_hp_armor2(kStanding);
            }
        }
        // The peas are under way before the timing starts. Each iteration is one frame as the game runs
        // it: its step, then the frame's processing, in which sounds that ended free their players (with
        // steps alone no sound would ever end, and the sound pool would grow with every shot).
        driver.advance(120 * SceneTree::kPhysicsStep);
        for (auto _ : state)
            driver.frame(SceneTree::kPhysicsStep);
        state.counters["peas"] = double(battle->bullets()->child_count());
        state.counters["zombies"] = double(zombies.all_zombies_1d().size());
        while (tree.root()->child_count() > 0)
            tree.root()->child(-1)->free_now();
    }
    set_data_dir_override({});
    std::filesystem::remove_all(data);
    set_log_sink(quiet);
}
BENCHMARK(BM_BattleStep)->Arg(kStressCrowd)->Arg(40)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
