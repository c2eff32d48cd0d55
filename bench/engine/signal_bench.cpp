// One emission of a signal to a few receivers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/signal.h"

namespace {

// Connects one adding lambda per node to a single signal, then times emit alone.
void BM_SignalEmit(benchmark::State& state) {
    lk::Signal<int> signal;
    std::vector<std::unique_ptr<lk::Node>> receivers;
    int64_t sum = 0;
    for (int64_t i = 0; i < state.range(0); ++i) {
        // Owning each node by pointer keeps the address given to connect valid as the vector
        // grows.
        receivers.push_back(std::make_unique<lk::Node>());
        signal.connect(receivers.back().get(), [&sum](int v) { sum += v; });
    }
    for (auto _ : state) {
        signal.emit(1);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SignalEmit)->Arg(4);

}  // namespace
