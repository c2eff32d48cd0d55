#pragma once
// PhysicsWorld: the overlap areas of one SceneTree. Made on first use by the first area that enters the
// tree; it runs after every physics step (on physics_step_finished) and owns no nodes.
//
// A step places every area's shapes, finds candidate pairs with a broad phase, tests them exactly and
// then emits the changes (see Area2D for the order). The broad phase is a uniform grid rebuilt each
// step over the areas' bounds: each area goes into the cells its bounding box covers, and a pair is
// tested only in the one cell holding the top-left corner of the two boxes' common part. Within a cell,
// areas that only watch are never paired with each other, nor areas that can only be watched, and a
// watcher skips whole runs of areas on layers its mask lacks; bits that no placed area answers are
// left out, and an area left with none stays out of the grid. Areas far apart coarsen the grid (it
// never exceeds kMaxCells cells). BruteForce tests all pairs; it gives the same results and exists to
// measure and check the grid. Areas whose only shape is an upright box or a horizontal or vertical
// segment are decided by their bounding boxes alone.
//
// An area whose bounds reach beyond ±kMaxCoordinate or are not finite (a position gone wild) is
// reported once, takes part in no pair while it stays there, and leaves its overlaps as if it had left.
//
// Costs per step: O(areas + shared cells + overlaps), with no allocation once the buffers have grown.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/placed_shape.h"
#include "engine/time/scene_tree.h"

namespace lk {

class Area2D;
class Shape2D;

class PhysicsWorld : public TreeService {
  public:
    enum class BroadPhase { Grid, BruteForce };
    static constexpr double kDefaultCellSize = 192.0;
    static constexpr int kMaxCells = 1 << 16;
    static constexpr double kMaxCoordinate = 1e9;

    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a tree, made on first use.
    static PhysicsWorld& of(SceneTree& tree) { return tree.service<PhysicsWorld>(); }

    BroadPhase broad_phase() const { return broad_phase_; }
    void set_broad_phase(BroadPhase mode) { broad_phase_ = mode; }
    double cell_size() const { return cell_size_; }
    // Refused (with an error) unless positive.
    void set_cell_size(double pixels);

    // Brings every overlap list up to date and emits the changes. The tree calls it after each step.
    void step();

    // Immediate query: the monitorable areas on mask whose shapes overlap shape placed at xform now,
    // in creation order. Clears out first.
    void intersect_shape(const Shape2D& shape, const Transform2D& xform, uint32_t mask,
                         std::vector<Area2D*>& out);
    // The same for an area's own shapes and mask, leaving the area itself out.
    void intersect_area(Area2D& area, std::vector<Area2D*>& out);

    int area_count() const { return int(areas_.size()); }
    // Pairs that passed the layer filter and the bounding-box test in the last step.
    int candidate_pairs() const { return candidate_pairs_; }

  private:
    friend class Area2D;

    struct Proxy {
        Vector2 min, max;
        uint32_t watch_bits;   // the mask while monitoring and processing (its list is updated), else 0
        uint32_t detect_bits;  // the layer while monitorable, else 0
        uint32_t grid_watch;   // the watch and detect bits that some other placed area answers
        uint32_t grid_detect;
        bool placed;  // has at least one shape
        bool listed;  // its overlap list is not empty
        bool exact;   // one shape, exactly its bounds: the box test is the whole test
        int group;    // in the grid, by its grid bits: 0 both, 1 only watches, 2 only detectable
        int col0, col1, row0, row1;  // the grid cells it covers
    };
    // A compact copy of what the pair search reads, laid out cell by cell.
    struct CellEntry {
        float min_x, min_y, max_x, max_y;
        uint32_t watch_bits, detect_bits;
        int index;
        int col0, row0;
        int run_end;  // in a cell's detect-only group: where entries with other detect bits begin
    };
    struct Pair {
        int monitor, other;
    };
    struct Event {
        ObjectId monitor, other;
    };

    void add(Area2D* area);
    void remove(Area2D* area);
    void reindex(size_t from);

    void refresh_proxies();
    void find_pairs_brute_force();
    void find_pairs_grid();
    void sort_fill_order();
    // Whether a box lies inside the range the grid can hold (false for NaN).
    static bool in_range(Vector2 min, Vector2 max);
    void test_pair(int i, int j, bool ij, bool ji);
    void group_pairs_by_monitor();
    void collect_changes();
    void emit_changes();

    SceneTree& tree_;
    ConnectionId step_connection_;
    BroadPhase broad_phase_ = BroadPhase::Grid;
    double cell_size_ = kDefaultCellSize;

    std::vector<Area2D*> areas_;  // in creation order; an area's index is its world_slot_
    std::vector<Proxy> proxies_;
    // The areas' slots by grid group and then detect bits, so a cell's detect-only entries come in runs
    // of equal bits that a watcher can skip whole. Groups and layers seldom change, so it stays nearly
    // sorted and an insertion sort keeps it so. Slots, not areas: neither the sort nor the fill then
    // reaches into the area objects.
    std::vector<int> fill_order_;
    std::vector<Pair> pairs_;   // directed overlaps found this step
    std::vector<Pair> sorted_;  // the same, grouped by monitor
    std::vector<int> bucket_start_;
    std::vector<int> bucket_fill_;
    std::vector<int> cell_start_;
    std::vector<int> cell_count_;  // per cell, its entries of each of the three groups
    std::vector<int> cell_fill_;
    std::vector<CellEntry> cell_items_;
    std::vector<uint64_t> old_mark_, cur_mark_;
    std::vector<int> new_others_;
    uint64_t stamp_ = 0;
    std::vector<Event> exits_, enters_;
    PlacedShape query_;
    int candidate_pairs_ = 0;

    // The grid of the current step.
    Vector2 grid_origin_{};
    double grid_cell_ = kDefaultCellSize;
    int grid_cols_ = 0, grid_rows_ = 0;
};

}  // namespace lk
