#pragma once
// make_curve: a particle curve from its (position in the particle's life, value) points, and
// make_fade_gradient: white, opaque up to a point of the life, then fading to transparent.
#include <initializer_list>
#include <utility>

#include "engine/particles/curve.h"
#include "engine/particles/gradient.h"

namespace lk::game {

inline Curve make_curve(std::initializer_list<std::pair<double, double>> points) {
    Curve curve;
    for (const auto& [offset, value] : points)
        curve.add_point(offset, value);
    return curve;
}

inline Gradient make_fade_gradient(double opaque_until, float start_alpha = 1.0f) {
    Gradient ramp;
    ramp.add_stop(0.0, {1.0f, 1.0f, 1.0f, start_alpha});
    if (opaque_until > 0.0)
        ramp.add_stop(opaque_until, {1.0f, 1.0f, 1.0f, start_alpha});
    ramp.add_stop(1.0, {1.0f, 1.0f, 1.0f, 0.0f});
    return ramp;
}

}  // namespace lk::game
