/*
 * Lays children out in a row or a column, with vertical_ choosing which axis counts as along and
 * which as across. The minimum size is built from the children's own minimums, and sort_children()
 * starts from the same minimums before handing out what is left. Changing the separation or
 * alignment only queues a sort.
 */
#include "engine/ui/box_container.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lk {

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_separation(double separation) {
    separation_ = std::max(0.0, separation);
    queue_sort();
}

void BoxContainer::set_alignment(Alignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

// Adds up minimums and gaps along the axis and takes the largest across it. A column of 40x20 and
// 60x30 with a separation of 4 needs 60x54.
Vector2 BoxContainer::get_minimum_size() const {
    double along = 0.0, across = 0.0;
    int n = 0;
    for_each_sorted_child([&](const Control& c) {
        const Vector2 m = c.get_combined_minimum_size();
        along += vertical_ ? m.y : m.x;
        across = std::max(across, vertical_ ? m.x : m.y);
        ++n;
    });
    if (n > 1)
        along += separation_ * (n - 1);
    return vertical_ ? Vector2{across, along} : Vector2{along, across};
}

void BoxContainer::sort_children() {
    struct Item {
        Control* control;
        double min;
        double length;
        bool expand;
        bool settled;
    };
    std::vector<Item> items;
    for_each_sorted_child([&](Control& c) {
        const Vector2 m = c.get_combined_minimum_size();
        const int flags = vertical_ ? c.size_flags_vertical() : c.size_flags_horizontal();
        // The length starts at the minimum, and only an expander with a big enough share gets
        // another value.
        items.push_back({&c, vertical_ ? m.y : m.x, vertical_ ? m.y : m.x, (flags & Expand) != 0, false});
    });
    // Also guards the gap count below, where size() - 1 would wrap around for an empty list.
    if (items.empty())
        return;
    const double total = vertical_ ? size().y : size().x;
    const double across = vertical_ ? size().x : size().y;
    const double room = total - separation_ * double(items.size() - 1);

    double fixed = 0.0;
    int expanders = 0;
    for (const Item& it : items) {
        if (it.expand)
            ++expanders;
        else
            fixed += it.min;
    }
    if (expanders > 0) {
        // Share the room by ratios; a child whose share is below its minimum keeps that and the rest
        // is shared again without it.
        double share_room = room - fixed;
        bool again = true;
        while (again) {
            again = false;
            double ratios = 0.0;
            for (const Item& it : items) {
                if (it.expand && !it.settled)
                    ratios += it.control->size_flags_stretch_ratio();
            }
            for (Item& it : items) {
                if (!it.expand || it.settled)
                    continue;
                const double share =
                    ratios > 0.0 ? share_room * it.control->size_flags_stretch_ratio() / ratios : 0.0;
                if (share < it.min) {
                    // With 100 to share at equal ratios and minimums of 70 and 10, the first
                    // child's share of 50 is too small; it keeps 70 and the second gets 30.
                    it.settled = true;
                    share_room -= it.min;
                    // Lengths given earlier in this pass came from the old room, so the pass
                    // starts over. Each restart settles one more child, so the loop ends.
                    again = true;
                    break;
                }
                it.length = share;
            }
        }
    }
    double start = 0.0;
    // Alignment matters only without expanders, since they take up the spare room themselves.
    if (expanders == 0) {
        // When the children need more than the room, spare is 0 and they overflow at the end, not
        // before the start.
        const double spare = std::max(0.0, room - fixed);
        start = alignment_ == Alignment::Begin    ? 0.0
                : alignment_ == Alignment::Center ? std::floor(spare / 2.0)
                                                  : spare;
    }
    double at = start;
    for (Item& it : items) {
        // Both edges are rounded from the unrounded position, so errors do not add up. Three equal
        // shares of 100 without separation have edges at 0, 33, 67 and 100, giving lengths of 33,
        // 34 and 33.
        const double from = std::round(at), to = std::round(at + it.length);
        const Rect2 cell =
            vertical_ ? Rect2{0.0, from, across, to - from} : Rect2{from, 0.0, to - from, across};
        fit_child_in_rect(*it.control, cell);
        at += it.length + separation_;
    }
}

}  // namespace lk
