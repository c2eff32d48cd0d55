/*
 * Computes one ease-in curve per transition and derives the other ease types from it by mirroring,
 * so a transition needs only its ease-in form.
 */
#include "engine/tween/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lk {

namespace {

constexpr double kBackOvershoot = 1.70158;

double ease_in(double t, TransitionType trans) {
    switch (trans) {
        case TransitionType::Linear:
            return t;
        case TransitionType::Sine:
            return 1.0 - std::cos(t * std::numbers::pi / 2.0);
        case TransitionType::Quad:
            return t * t;
        case TransitionType::Cubic:
            return t * t * t;
        case TransitionType::Back:
            // Dips below 0 before rising: at t = 0.5 it gives about -0.088.
            return (kBackOvershoot + 1.0) * t * t * t - kBackOvershoot * t * t;
        case TransitionType::Expo:
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
    }
    return t;
}

}  // namespace

double ease(double t, TransitionType trans, EaseType type) {
    t = std::clamp(t, 0.0, 1.0);
    // The ends bypass the curves, whose rounding (the cosine near pi / 2, for one) could miss an
    // exact 1.
    if (t == 0.0 || t == 1.0)
        return t;
    switch (type) {
        case EaseType::In:
            return ease_in(t, trans);
        case EaseType::Out:
            return 1.0 - ease_in(1.0 - t, trans);
        case EaseType::InOut:
            // Two half-size curves meet at 0.5; Quad at t = 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5 ? ease_in(2.0 * t, trans) / 2.0 : 1.0 - ease_in(2.0 - 2.0 * t, trans) / 2.0;
    }
    return t;
}

}  // namespace lk
