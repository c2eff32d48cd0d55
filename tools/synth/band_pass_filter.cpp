/*
 * Runs the filter sample by sample on two stored integrator states, remaking the coefficients only
 * when the centre changes.
 */
#include "tools/synth/band_pass_filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/synth/recipe.h"

namespace lk::synth {

// The floor of 0.1 keeps k_ at 10 or less. on_ is settled here, so a centre given later to
// process() cannot switch the filter on.
BandPassFilter::BandPassFilter(double centre_hz, double resonance)
    : k_(1.0 / std::max(resonance, 0.1)), on_(centre_hz > 0.0) {}

double BandPassFilter::process(double x, double centre_hz) {
    if (!on_)
        return x;
    if (centre_hz != centre_) {
        centre_ = centre_hz;
        // Kept below Nyquist, where tan() would blow up.
        const double g = std::tan(std::numbers::pi * std::min(centre_hz, 0.45 * kSampleRate) / kSampleRate);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    // The states move on last, because v1 and v2 are computed from their old values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return v1 * k_;
}

}  // namespace lk::synth
