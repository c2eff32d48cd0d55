/*
 * Lets one running value, low_, follow the input; the low-pass returns that value and the
 * high-pass returns what remains of the input without it.
 */
#include "tools/synth/one_pole_filter.h"

#include <cmath>
#include <numbers>

#include "tools/synth/recipe.h"

namespace lk::synth {

OnePoleFilter::OnePoleFilter(Kind kind, double cutoff_hz) : kind_(kind), on_(cutoff_hz > 0.0) {
    if (on_)
        a_ = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoff_hz / kSampleRate);
}

double OnePoleFilter::process(double x) {
    if (!on_)
        return x;
    low_ += a_ * (x - low_);
    return kind_ == Kind::LowPass ? low_ : x - low_;
}

}  // namespace lk::synth
