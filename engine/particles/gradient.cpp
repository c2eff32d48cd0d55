/*
 * Keeps colour stops sorted as they are added and mixes the two around an offset, found by binary
 * search.
 */
#include "engine/particles/gradient.h"

#include <algorithm>

namespace lk {

Gradient::Gradient(std::initializer_list<Stop> stops) {
    for (const Stop& s : stops)
        add_stop(s.offset, s.color);
}

void Gradient::add_stop(double offset, Color color) {
    // A stop goes after those with the same offset, so two stops at 0.5 make a hard edge: sampling
    // at 0.5 gives the one added last.
    auto at = std::upper_bound(stops_.begin(), stops_.end(), offset,
                               [](double o, const Stop& s) { return o < s.offset; });
    stops_.insert(at, {offset, color});
}

Color Gradient::sample(double offset) const {
    if (stops_.empty())
        return {};
    auto next = std::upper_bound(stops_.begin(), stops_.end(), offset,
                                 [](double o, const Stop& s) { return o < s.offset; });
    if (next == stops_.begin())
        return next->color;
    if (next == stops_.end())
        return stops_.back().color;
    const Stop& a = *(next - 1);
    const auto w = float((offset - a.offset) / (next->offset - a.offset));
    return a.color + (next->color - a.color) * w;
}

}  // namespace lk
