#pragma once
// A random source whose real draws are scripted: each randf / randf_range returns the next scripted
// value (a range draw takes it as a fraction of the range, so 0.5 is the middle), falling back to the
// seeded sequence once the script is used up. Whole-number draws are never scripted.
#include <deque>

#include "game/core/random_source.h"

namespace lk::game::test {

class ScriptedRandom : public RandomSource {
  public:
    explicit ScriptedRandom(uint64_t seed = 1) : RandomSource(seed) {}

    // Fractions in [0, 1) for the next real draws, in order.
    void script(std::initializer_list<double> fractions) { fractions_.insert(fractions_.end(), fractions); }
    size_t scripted_left() const { return fractions_.size(); }

    double randf() override { return next_fraction().value_or(RandomSource::randf()); }
    double randf_range(double from, double to) override {
        if (std::optional<double> f = next_fraction())
            return from + (to - from) * *f;
        return RandomSource::randf_range(from, to);
    }

  private:
    std::optional<double> next_fraction() {
        if (fractions_.empty())
            return std::nullopt;
        const double f = fractions_.front();
        fractions_.pop_front();
        return f;
    }

    std::deque<double> fractions_;
};

}  // namespace lk::game::test
