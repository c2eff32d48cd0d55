#include "engine/physics/area_grid.h"

#include <cmath>
#include <limits>
#include <tuple>

namespace lk {

void AreaGrid::clear() {
    grid_cols_ = grid_rows_ = 0;
    cell_items_.clear();
}

void AreaGrid::build(std::vector<AreaProxy>& proxies, std::vector<int>& slots, double cell_size, Use use) {
    auto key = [&proxies](int slot) {
        const AreaProxy& p = proxies[size_t(slot)];
        return std::tuple(p.group, p.grid_detect, p.grid_watch);
    };
    for (size_t i = 1; i < slots.size(); ++i) {
        const int v = slots[i];
        const auto k = key(v);
        size_t j = i;
        for (; j > 0 && k < key(slots[j - 1]); --j)
            slots[j] = slots[j - 1];
        slots[j] = v;
    }

    // The passes that need no order read the areas taking part in slot order when the grid takes every
    // area, one record after the next; else through the sorted slots, which end with those taking none.
    auto each_taking_part = [&proxies, &slots](auto&& visit) {
        if (slots.size() == proxies.size()) {
            for (AreaProxy& p : proxies) {
                if (p.group != 3)
                    visit(p);
            }
            return;
        }
        for (const int slot : slots) {
            AreaProxy& p = proxies[size_t(slot)];
            if (p.group == 3)
                break;
            visit(p);
        }
    };

    clear();
    bool any = false;
    Vector2 lo{}, hi{};
    each_taking_part([&](const AreaProxy& p) {
        if (!any) {
            lo = p.min;
            hi = p.max;
            any = true;
        } else {
            lo = {std::min(lo.x, p.min.x), std::min(lo.y, p.min.y)};
            hi = {std::max(hi.x, p.max.x), std::max(hi.y, p.max.y)};
        }
    });
    if (!any)
        return;

    origin_ = lo;
    cell_ = cell_size;
    for (;;) {
        grid_cols_ = int(std::floor((hi.x - lo.x) / cell_)) + 1;
        grid_rows_ = int(std::floor((hi.y - lo.y) / cell_)) + 1;
        if (int64_t(grid_cols_) * grid_rows_ <= kMaxCells)
            break;
        cell_ *= 2.0;
    }
    inv_cell_ = 1.0 / cell_;

    // Counting sort of (cell, area) entries. Each cell's entries come in three groups: areas that watch
    // and can be watched, then those that only watch, then those that can only be watched; two of the
    // same one-sided group never need a test.
    const int cells = grid_cols_ * grid_rows_;
    cell_count_.assign(size_t(cells) * 3, 0);
    each_taking_part([&](AreaProxy& p) {
        // In locals: the counts are ints too, and a write to one may not be assumed to leave p alone.
        const int col0 = col_of(p.min.x), col1 = col_of(p.max.x), row0 = row_of(p.min.y),
                  row1 = row_of(p.max.y);
        const size_t group = size_t(p.group);
        p.col0 = col0;
        p.col1 = col1;
        p.row0 = row0;
        p.row1 = row1;
        for (int r = row0; r <= row1; ++r) {
            for (int c = col0; c <= col1; ++c)
                ++cell_count_[size_t(r * grid_cols_ + c) * 3 + group];
        }
    });
    // cell_fill_ holds, per cell and group, where the next entry goes; cell_start_ where each cell begins.
    cell_start_.resize(size_t(cells) + 1);
    cell_fill_.resize(size_t(cells) * 3);
    int at = 0;
    for (size_t c = 0; c < size_t(cells); ++c) {
        cell_start_[c] = at;
        for (size_t g = 0; g < 3; ++g) {
            cell_fill_[c * 3 + g] = at;
            at += cell_count_[c * 3 + g];
        }
    }
    cell_start_[size_t(cells)] = at;
    cell_items_.resize(size_t(at));
    for (const int slot : slots) {
        const AreaProxy& p = proxies[size_t(slot)];
        if (p.group == 3)
            break;
        // Each entry is written from registers: a copy of one built in memory would read back its
        // halves written apart, which stalls.
        const float min_x = widened(p.min.x, -1.0), min_y = widened(p.min.y, -1.0);
        const float max_x = widened(p.max.x, 1.0), max_y = widened(p.max.y, 1.0);
        const uint32_t watch = p.grid_watch, detect = p.grid_detect;
        const int col0 = p.col0, col1 = p.col1, row0 = p.row0, row1 = p.row1;
        const size_t group = size_t(p.group);
        for (int r = row0; r <= row1; ++r) {
            for (int c = col0; c <= col1; ++c) {
                CellEntry& e = cell_items_[size_t(cell_fill_[size_t(r * grid_cols_ + c) * 3 + group]++)];
                e.min_x = min_x;
                e.min_y = min_y;
                e.max_x = max_x;
                e.max_y = max_y;
                e.watch_bits = watch;
                e.detect_bits = detect;
                e.index = slot;
                e.col0 = col0;
                e.row0 = row0;
                e.run_end = 0;
            }
        }
    }
    // Runs of equal bits in each cell's one-sided groups, found from the end: those that a search skips
    // through (the watch-only ones only for a looked-up area that can be watched).
    auto mark_runs = [this](int begin, int end, uint32_t CellEntry::*bits) {
        for (int y = end - 1; y >= begin; --y) {
            CellEntry& b = cell_items_[size_t(y)];
            const CellEntry* next = y + 1 < end ? &cell_items_[size_t(y) + 1] : nullptr;
            b.run_end = next && next->*bits == b.*bits ? next->run_end : y + 1;
        }
    };
    for (size_t cell = 0; cell < size_t(cells); ++cell) {
        const int watch_only = cell_start_[cell] + cell_count_[cell * 3];
        const int detect_only = watch_only + cell_count_[cell * 3 + 1];
        if (use == Use::Lookups)
            mark_runs(watch_only, detect_only, &CellEntry::watch_bits);
        if (use == Use::Lookups || watch_only != detect_only)
            mark_runs(detect_only, cell_start_[cell + 1], &CellEntry::detect_bits);
    }
}

void AreaGrid::shift_slots(int from, int delta) {
    const int gone = delta < 0 ? from - 1 : -1;
    for (CellEntry& e : cell_items_) {
        if (e.index == gone) {
            // A box that meets nothing, out of reach of later shifts; its bits stay, so the cell's runs
            // of equal bits still hold.
            constexpr float kFar = std::numeric_limits<float>::infinity();
            e.min_x = e.min_y = kFar;
            e.max_x = e.max_y = -kFar;
            e.index = -1;
        }
        e.index += e.index >= from ? delta : 0;
    }
}

}  // namespace lk
