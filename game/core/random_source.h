#pragma once
// RandomSource: the game's one source of randomness. Every random draw of the game goes through it, so
// a run started with a given seed (the program's --seed) draws the same numbers every time. It starts
// from a seed taken from the system; set_seed restarts the sequence.
//
// Draws use the standard distributions over one 64-bit Mersenne Twister, so a range is uniform with no
// modulo bias. Single-threaded, like the rest of the game. The draws are virtual so that a test can
// script exactly what a rule draws.
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace lk::game {

class RandomSource {
  public:
    // The source the game draws from.
    static RandomSource& global();

    explicit RandomSource(uint64_t seed);
    virtual ~RandomSource() = default;

    void set_seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // A uniform whole number in [from, to]. An empty range (to < from) is reported and gives from.
    virtual int64_t randi_range(int64_t from, int64_t to);
    // A uniform index in [0, count); count must be positive (0 is reported and gives 0).
    virtual size_t index(size_t count);
    // A uniform real in [0, 1).
    virtual double randf();
    // A uniform real in [from, to) (from when the range is empty).
    virtual double randf_range(double from, double to);
    // The items in a uniformly drawn order (Fisher-Yates over index()).
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i)
            std::swap(items[i - 1], items[index(i)]);
    }

  private:
    uint64_t seed_;
    std::mt19937_64 engine_;
};

}  // namespace lk::game
