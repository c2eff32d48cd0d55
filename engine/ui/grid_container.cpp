/*
 * Lays out a grid in two passes: measuring turns the children into column widths and row heights,
 * then sorting widens the expanding lines and hands each child the rectangle of its cell. The
 * minimum size comes from the same measuring, so it agrees with what sorting starts from. Both
 * passes number the children in the same order, which is what ties a child to its cell. Setters
 * only queue a new sort.
 */
#include "engine/ui/grid_container.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/core/log.h"

namespace lk {

namespace {

// Adds the spare room equally to the lines flagged to expand.
void share_spare(std::vector<double>& lengths, const std::vector<bool>& grows, double spare) {
    const auto n = std::count(grows.begin(), grows.end(), true);
    // Guards the division as well: with no growing line n is 0. Negative spare leaves the lines at
    // their minimum, so the cells run past the container instead of shrinking.
    if (n == 0 || spare <= 0.0)
        return;
    for (size_t i = 0; i < lengths.size(); ++i) {
        if (grows[i])
            lengths[i] += spare / double(n);
    }
}

}  // namespace

void GridContainer::set_columns(int columns) {
    LK_FAIL_COND(columns < 1, "a grid needs at least one column");
    columns_ = columns;
    queue_sort();
}

void GridContainer::set_separation(double h, double v) {
    h_separation_ = std::max(0.0, h);
    v_separation_ = std::max(0.0, v);
    queue_sort();
}

GridContainer::Lines GridContainer::measure() const {
    Lines lines;
    int index = 0;
    for_each_sorted_child([&](const Control& c) {
        const size_t col = size_t(index % columns_), row = size_t(index / columns_);
        // Lines are added as children reach them, so two children in a five-column grid give two
        // widths, and empty columns add no separation. With 3 columns, index 5 is column 2, row 1.
        if (lines.widths.size() <= col) {
            lines.widths.resize(col + 1, 0.0);
            lines.wide.resize(col + 1, false);
        }
        if (lines.heights.size() <= row) {
            lines.heights.resize(row + 1, 0.0);
            lines.tall.resize(row + 1, false);
        }
        const Vector2 m = c.get_combined_minimum_size();
        lines.widths[col] = std::max(lines.widths[col], m.x);
        lines.heights[row] = std::max(lines.heights[row], m.y);
        if (c.size_flags_horizontal() & Expand)
            lines.wide[col] = true;
        if (c.size_flags_vertical() & Expand)
            lines.tall[row] = true;
        ++index;
    });
    return lines;
}

Vector2 GridContainer::get_minimum_size() const {
    const Lines lines = measure();
    // The gap counts below are size() - 1 in unsigned arithmetic, which would wrap to a huge
    // number with no lines.
    if (lines.widths.empty())
        return {};
    const double w = std::accumulate(lines.widths.begin(), lines.widths.end(), 0.0) +
                     h_separation_ * double(lines.widths.size() - 1);
    const double h = std::accumulate(lines.heights.begin(), lines.heights.end(), 0.0) +
                     v_separation_ * double(lines.heights.size() - 1);
    return {w, h};
}

void GridContainer::sort_children() {
    Lines lines = measure();
    if (lines.widths.empty())
        return;
    const Vector2 min = get_minimum_size();
    share_spare(lines.widths, lines.wide, size().x - min.x);
    share_spare(lines.heights, lines.tall, size().y - min.y);
    std::vector<double> xs(lines.widths.size()), ys(lines.heights.size());
    for (size_t i = 1; i < xs.size(); ++i)
        xs[i] = xs[i - 1] + lines.widths[i - 1] + h_separation_;
    for (size_t i = 1; i < ys.size(); ++i)
        ys[i] = ys[i - 1] + lines.heights[i - 1] + v_separation_;
    int index = 0;
    for_each_sorted_child([&](Control& c) {
        const size_t col = size_t(index % columns_), row = size_t(index / columns_);
        // Rounds both edges, not the size, so cells without separation still meet: one ending at
        // 33.3 and the next starting there both use 33.
        const double x0 = std::round(xs[col]), y0 = std::round(ys[row]);
        const double x1 = std::round(xs[col] + lines.widths[col]),
                     y1 = std::round(ys[row] + lines.heights[row]);
        fit_child_in_rect(c, {x0, y0, x1 - x0, y1 - y0});
        ++index;
    });
}

}  // namespace lk
