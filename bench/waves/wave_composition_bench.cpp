// Composing every wave of a level: the weight update, the alias table rebuild and the draws.
#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "game/manager/zm_zombie_wave_create_manager.h"

namespace {

using lk::game::ZombieType;

// Times how one ZombieWaveCreateManager composes a whole level, wave by wave in order. The random
// source is seeded and the manager initialised once, before the timing, so later iterations reuse
// the same manager instead of starting afresh.
void BM_WaveComposition(benchmark::State& state) {
    const int max_wave = int(state.range(0));
    const std::vector<ZombieType> kinds = {ZombieType::Z001Norm,        ZombieType::Z003Cone,
                                           ZombieType::Z004PoleVaulter, ZombieType::Z005Bucket,
                                           ZombieType::Z007ScreenDoor,  ZombieType::Z008Football,
                                           ZombieType::Z024Gargantuar,  ZombieType::Z028AngryGargantuar};
    lk::game::LevelDataFields level;
    level.max_wave = max_wave;
    level.zombie_refresh_types = kinds;
    lk::game::RandomSource random(7);
    lk::game::ZombieWaveCreateManager waves(random);
    // quiet holds the sink returned here, not the silent one, and is put back after the loop.
    const lk::LogSink quiet = lk::set_log_sink([](lk::LogLevel, std::string_view) {});
    waves.init_zombie_wave_create_manager(level, kinds, nullptr);
    size_t zombies = 0;
    for (auto _ : state) {
        // With 30 waves the flag is true for w = 9, 19 and 29.
        for (int w = 0; w < max_wave; ++w)
            zombies += waves.create_curr_wave_zombie_list(w, w % 10 == 9).size();
    }
    lk::set_log_sink(quiet);
    benchmark::DoNotOptimize(zombies);
    // The total covers all iterations, so the division gives the mean for one level.
    state.counters["zombies_per_level"] =
        benchmark::Counter(double(zombies) / double(state.iterations()), benchmark::Counter::kDefaults);
}
BENCHMARK(BM_WaveComposition)->Arg(30);

}  // namespace
