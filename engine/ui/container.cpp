/*
 * Runs the sorting of a container's children and fits a child into its cell. Requests come in
 * through queue_sort(), which holds them back under a SortOnce, folds them into a running sort, or
 * sorts at once. After sorting, a changed minimum size is passed up to whoever places the
 * container.
 */
#include "engine/ui/container.h"

#include <algorithm>
#include <utility>

namespace lk {

namespace {

// Children that keep resizing each other stop after this many rounds of one sort.
constexpr int kMaxSortRounds = 8;

}  // namespace

Container::Container(std::string name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Pass);
}

Container::SortOnce::~SortOnce() {
    // With nested holds, the last one to end does the sort, and only if a request came meanwhile.
    if (--container_.sort_holds_ == 0 && std::exchange(container_.sort_held_, false))
        container_.queue_sort();
}

void Container::queue_sort() {
    if (sort_holds_ > 0) {
        sort_held_ = true;
        return;
    }
    if (sorting_) {
        again_ = true;
        return;
    }
    sorting_ = true;
    for (int round = 0; round < kMaxSortRounds; ++round) {
        again_ = false;
        sort_children();
        if (!again_)
            break;
    }
    sorting_ = false;
    // The container's own minimum size follows its children: tell whoever places it.
    const Vector2 min = get_combined_minimum_size();
    // last_minimum_ is stored before the call because update_minimum_size() can resize this
    // container and so re-enter queue_sort(); the repeat then finds no change and stops.
    if (min != last_minimum_) {
        last_minimum_ = min;
        update_minimum_size();
    }
}

void Container::fit_child_in_rect(Control& child, const Rect2& cell) {
    const Vector2 min = child.get_combined_minimum_size();
    Rect2 r = cell;
    auto axis = [](int flags, double start, double length, double min_length, double& out_start,
                   double& out_length) {
        if (flags & Fill) {
            out_start = start;
            out_length = length;
            return;
        }
        // Fill wins over the shrink bits. A minimum of 40 in a cell from 10, 100 long, centred,
        // starts at 10 + 30 = 40.
        out_length = std::min(min_length, length);
        if (flags & ShrinkCenter)
            out_start = start + std::floor((length - out_length) / 2.0);
        else if (flags & ShrinkEnd)
            out_start = start + length - out_length;
        else
            out_start = start;
    };
    axis(child.size_flags_horizontal(), cell.position.x, cell.size.x, min.x, r.position.x, r.size.x);
    axis(child.size_flags_vertical(), cell.position.y, cell.size.y, min.y, r.position.y, r.size.y);
    child.set_rect(r);
}

}  // namespace lk
