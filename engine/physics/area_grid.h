#pragma once
// AreaGrid: a uniform grid of overlap areas' bounding boxes, the PhysicsWorld's broad phase.
//
// Built over a set of areas (their slots in the world), each goes into the cells its box covers, and a
// pair is looked at only in the one cell holding the top-left corner of the two boxes' common part, so
// no pair comes up twice. Within a cell, areas that only watch are never paired with each other, nor
// areas that can only be watched, and a watcher skips whole runs of areas on layers its mask lacks.
// Areas far apart coarsen the grid (it never exceeds kMaxCells cells). An area can also be looked up
// against the grid without being in it, which is how the world keeps the grid of the areas that stand
// still from step to step (an entry whose area has since moved stays until the next build: the world
// passes over its hits).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace lk {

// What the broad phase knows of one area in a step.
struct AreaProxy {
    Vector2 min, max;
    uint32_t watch_bits;   // the mask while monitoring and processing (its list is updated), else 0
    uint32_t detect_bits;  // the layer while monitorable, else 0
    uint32_t grid_watch;   // the bits of those the grid pairs on (some left out while every
    uint32_t grid_detect;  // area is searched afresh: bits no area answers make no pair)
    bool placed;           // has at least one shape
    bool listed;           // its overlap list may not be empty
    bool exact;            // one shape, exactly its bounds: the box test is the whole test
    bool moving;           // out of the kept grid: its pairs are searched every step
    bool kept;             // has entries in the kept grid
    int group;  // by the grid bits: 0 watches and can be watched, 1 only watches, 2 only detectable, 3 no
                // part
    int col0, col1, row0, row1;  // the cells it covers in the grid it was last entered in
};

class AreaGrid {
  public:
    static constexpr int kMaxCells = 1 << 16;

    // What a grid is built for: for_each_pair, or for_each_pair_with.
    enum class Use { Pairs, Lookups };

    // Puts the listed areas (groups 0 to 2) into a grid of the given cell size, sorting slots by group
    // and bits first (nearly sorted input costs about one comparison per area).
    void build(std::vector<AreaProxy>& proxies, std::vector<int>& slots, double cell_size, Use use);
    void clear();
    bool empty() const { return grid_cols_ == 0; }

    // Calls test(i, j, i_watches_j, j_watches_i) for every pair of areas in the grid whose boxes may
    // overlap and whose bits meet, once each.
    template <class Test>
    void for_each_pair(Test&& test) const;
    // Calls test(i, j, i_watches_j, j_watches_i) for slot i (not in the grid) with every area j in the
    // grid whose box may overlap its own and whose bits meet, once each.
    template <class Test>
    void for_each_pair_with(int i, const AreaProxy& p, Test&& test) const;

    // Slots from `from` on moved by delta (an area came or went before them); the entries of a slot
    // that went (from - 1 when delta is -1) are made to meet nothing.
    void shift_slots(int from, int delta);

  private:
    // A compact copy of what the pair search reads, laid out cell by cell.
    struct CellEntry {
        float min_x, min_y, max_x, max_y;
        uint32_t watch_bits, detect_bits;
        int index;
        int col0, row0;
        // In a cell's one-sided groups: where entries with other watch (watch-only) or detect
        // (detect-only) bits begin.
        int run_end;
    };

    int col_of(double x) const { return std::clamp(int((x - origin_.x) * inv_cell_), 0, grid_cols_ - 1); }
    int row_of(double y) const { return std::clamp(int((y - origin_.y) * inv_cell_), 0, grid_rows_ - 1); }
    // v as a float moved outwards (direction -1 or 1) by more than the float's rounding.
    static float widened(double v, double direction) {
        return float(v + direction * (std::abs(v) * 1e-6 + 1e-3));
    }
    CellEntry entry_of(int slot, const AreaProxy& p) const {
        // Float bounds widened past their rounding keep the entries small; the caller checks hits
        // exactly.
        return {widened(p.min.x, -1.0),
                widened(p.min.y, -1.0),
                widened(p.max.x, 1.0),
                widened(p.max.y, 1.0),
                p.grid_watch,
                p.grid_detect,
                slot,
                col_of(p.min.x),
                row_of(p.min.y),
                0};
    }
    // Whether two entries may overlap and (col, row) is the cell of the top-left corner of their boxes'
    // common part (the later first column and row of the two). Branch-free: most fail.
    static bool meets(const CellEntry& a, const CellEntry& b, int col, int row) {
        return (int(a.min_x < b.max_x) & int(b.min_x < a.max_x) & int(a.min_y < b.max_y) &
                int(b.min_y < a.max_y) & int(std::max(a.col0, b.col0) == col) &
                int(std::max(a.row0, b.row0) == row)) != 0;
    }

    // Calls hit on the entries in [begin, end) whose field shares a bit with bits, skipping whole runs of
    // entries whose field does not.
    template <class Hit>
    static void each_in_runs(const CellEntry* items, int begin, int end, uint32_t CellEntry::*field,
                             uint32_t bits, Hit&& hit) {
        if (bits == 0)
            return;
        for (int y = begin; y < end;) {
            const CellEntry& b = items[y];
            if ((b.*field & bits) == 0) {
                y = b.run_end;
                continue;
            }
            hit(b);
            ++y;
        }
    }

    Vector2 origin_{};
    double cell_ = 0.0, inv_cell_ = 0.0;
    int grid_cols_ = 0, grid_rows_ = 0;
    std::vector<int> cell_start_;
    std::vector<int> cell_count_;  // per cell, its entries of each of the three groups
    std::vector<int> cell_fill_;
    std::vector<CellEntry> cell_items_;
};

template <class Test>
void AreaGrid::for_each_pair(Test&& test) const {
    const CellEntry* items = cell_items_.data();
    for (int row = 0; row < grid_rows_; ++row) {
        for (int col = 0; col < grid_cols_; ++col) {
            const size_t cell = size_t(row * grid_cols_ + col);
            const int begin = cell_start_[cell], end = cell_start_[cell + 1];
            const int watch_only = begin + cell_count_[cell * 3];
            const int detect_only = watch_only + cell_count_[cell * 3 + 1];
            for (int x = begin; x < watch_only; ++x) {
                const CellEntry& a = items[x];
                for (int y = x + 1; y < end; ++y) {
                    const CellEntry& b = items[y];
                    const bool ab = (a.watch_bits & b.detect_bits) != 0;
                    const bool ba = (b.watch_bits & a.detect_bits) != 0;
                    if ((ab | ba) & meets(a, b, col, row))
                        test(a.index, b.index, ab, ba);
                }
            }
            for (int x = watch_only; x < detect_only; ++x) {
                const CellEntry& a = items[x];
                each_in_runs(items, detect_only, end, &CellEntry::detect_bits, a.watch_bits,
                             [&](const CellEntry& b) {
                                 if (meets(a, b, col, row))
                                     test(a.index, b.index, true, false);
                             });
            }
        }
    }
}

template <class Test>
void AreaGrid::for_each_pair_with(int i, const AreaProxy& p, Test&& test) const {
    if (empty() || p.group == 3)
        return;
    const CellEntry q = entry_of(i, p);
    const int col1 = col_of(p.max.x), row1 = row_of(p.max.y);
    const CellEntry* items = cell_items_.data();
    for (int row = q.row0; row <= row1; ++row) {
        for (int col = q.col0; col <= col1; ++col) {
            const size_t cell = size_t(row * grid_cols_ + col);
            const int begin = cell_start_[cell], end = cell_start_[cell + 1];
            const int watch_only = begin + cell_count_[cell * 3];
            const int detect_only = watch_only + cell_count_[cell * 3 + 1];
            for (int y = begin; y < watch_only; ++y) {
                const CellEntry& b = items[y];
                const bool ab = (q.watch_bits & b.detect_bits) != 0;
                const bool ba = (b.watch_bits & q.detect_bits) != 0;
                if ((ab | ba) & meets(q, b, col, row))
                    test(i, b.index, ab, ba);
            }
            each_in_runs(items, watch_only, detect_only, &CellEntry::watch_bits, q.detect_bits,
                         [&](const CellEntry& b) {
                             if (meets(q, b, col, row))
                                 test(i, b.index, false, true);
                         });
            each_in_runs(items, detect_only, end, &CellEntry::detect_bits, q.watch_bits,
                         [&](const CellEntry& b) {
                             if (meets(q, b, col, row))
                                 test(i, b.index, true, false);
                         });
        }
    }
}

}  // namespace lk
