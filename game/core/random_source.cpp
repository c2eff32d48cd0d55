/*
 * Runs the standard distributions over the one engine_, so the order of draws, not only the seed,
 * decides which number each caller gets.
 */
#include "game/core/random_source.h"

#include <string>

#include "engine/core/log.h"

namespace lk::game {

RandomSource& RandomSource::global() {
    // Built on the first call, so the system is asked for a seed once.
    static RandomSource source{std::random_device{}()};
    return source;
}

RandomSource::RandomSource(uint64_t seed) : seed_(seed), engine_(seed) {}

void RandomSource::set_seed(uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

int64_t RandomSource::randi_range(int64_t from, int64_t to) {
    if (to < from) {
        print_error("randi_range: empty range " + std::to_string(from) + ".." + std::to_string(to) +
                    "; giving " + std::to_string(from));
        return from;
    }
    return std::uniform_int_distribution<int64_t>{from, to}(engine_);
}

size_t RandomSource::index(size_t count) {
    // Returns before count - 1 could wrap round to the largest size_t.
    LK_FAIL_COND_V(count == 0, 0, "no index to draw from an empty range");
    return std::uniform_int_distribution<size_t>{0, count - 1}(engine_);
}

double RandomSource::randf() {
    return std::uniform_real_distribution<double>{0.0, 1.0}(engine_);
}

double RandomSource::randf_range(double from, double to) {
    // Also true for a NaN bound; nothing is drawn then, so the sequence does not advance.
    if (!(to > from))
        return from;
    return std::uniform_real_distribution<double>{from, to}(engine_);
}

}  // namespace lk::game
