// The program itself, run headless as the tests and the soak run it, from its start to its end: the
// start menu's first frame, a battle level's first frame, and a ten-wave bot battle. Each
// iteration is one run of the built program in a fresh data folder; the time is the run's CPU time (user
// and system, the child's own), so a loaded machine's waiting does not count. The bot battle also
// reports how many game seconds it plays per second of that time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kLevels = std::string(LAWNKEEPER_SOURCE_RES) + "/resources/level_date_resource/test/";
// The ten-wave battle the bot wins at step 12480 of 1/60 s.
constexpr const char* kBotBattleResult = R"({"result":"won","step":12480})";
constexpr double kBotBattleGameSeconds = 12480.0 / 60.0;

double seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) * 1e-6;
}

// CPU seconds of one run of the program with the arguments; negative when it did not end with 0 or its
// output lacks `expect`.
double run_program(std::vector<std::string> args, const std::string& expect) {
    const fs::path data =
        fs::temp_directory_path() / ("lawnkeeper-startup-bench-" + std::to_string(getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    args.insert(args.begin(), {LAWNKEEPER_PROGRAM, "--headless", "--data-dir", data.string()});
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const std::string out = (data / "out.txt").string();
    const pid_t child = fork();
    if (child == 0) {
        if (std::freopen(out.c_str(), "w", stdout) && std::freopen("/dev/null", "w", stderr))
            execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool ended = child > 0 && wait4(child, &status, 0, &usage) == child;
    std::ifstream printed(out);
    const std::string text((std::istreambuf_iterator<char>(printed)), std::istreambuf_iterator<char>());
    fs::remove_all(data);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.find(expect) == std::string::npos)
        return -1.0;
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU seconds of all the runs.
double run_each(benchmark::State& state, const std::vector<std::string>& args,
                const std::string& expect = {}) {
    double total = 0.0;
    for (auto _ : state) {
        const double cpu = run_program(args, expect);
        if (cpu < 0.0) {
            state.SkipWithError("the program did not end well");
            return 0.0;
        }
        state.SetIterationTime(cpu);
        total += cpu;
    }
    return total;
}

void BM_StartMenuFirstFrame(benchmark::State& state) {
    run_each(state, {"--frames", "1"});
}
BENCHMARK(BM_StartMenuFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_OpenBattleLevel(benchmark::State& state) {
    run_each(state, {"--frames", "1", "--level", kLevels + "front_day.json"});
}
BENCHMARK(BM_OpenBattleLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BotBattle(benchmark::State& state) {
    const double cpu = run_each(state, {"--bot", "--seed", "7", "--level", kLevels + "front_day_waves.json"},
                                kBotBattleResult);
    if (cpu > 0.0)
        state.counters["x_real_time"] = kBotBattleGameSeconds * double(state.iterations()) / cpu;
}
BENCHMARK(BM_BotBattle)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
