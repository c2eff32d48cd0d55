#pragma once
// PhysicsWorld: the overlap areas of one SceneTree. Made on first use by the first area that enters the
// tree; it runs after every physics step (on physics_step_finished) and owns no nodes.
//
// A step finds the pairs of areas whose shapes overlap and emits the changes (see Area2D for the order).
// Its cost follows what changed, not what exists: an area whose shapes did not move and whose bits,
// monitoring, monitorable, process state and shapes did not change (it is told of each: see
// Area2D::mark_changed) keeps what the last step found for it, and a pair of two such areas carries
// over without a test. Areas that stand still live in a kept grid (AreaGrid); the others, the moving
// ones, are placed again, put in a grid of their own each step and looked up in the kept one. Once the
// moving areas that stood still have cost as many needless searches as there are areas, the kept grid
// is built again with them in it.
// BruteForce places every area and tests all pairs each step; it gives the same results and exists to
// measure and check the grid. Areas whose only shape is an upright box or a horizontal or vertical
// segment are decided by their bounding boxes alone.
//
// An area whose bounds reach beyond ±kMaxCoordinate or are not finite (a position gone wild) is
// reported once, takes part in no pair while it stays there, and leaves its overlaps as if it had left.
//
// Costs per step: O(changed areas + their shared cells + overlaps), with no allocation once the buffers
// have grown; adding or removing an area costs O(areas + kept grid entries).
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/physics/area_grid.h"
#include "engine/physics/placed_shape.h"
#include "engine/time/scene_tree.h"

namespace lk {

class Area2D;
class Shape2D;

class PhysicsWorld : public TreeService {
  public:
    enum class BroadPhase { Grid, BruteForce };
    static constexpr double kDefaultCellSize = 192.0;
    static constexpr int kMaxCells = AreaGrid::kMaxCells;
    static constexpr double kMaxCoordinate = 1e9;

    explicit PhysicsWorld(SceneTree& tree);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world of a tree, made on first use.
    static PhysicsWorld& of(SceneTree& tree) { return tree.service<PhysicsWorld>(); }

    BroadPhase broad_phase() const { return broad_phase_; }
    void set_broad_phase(BroadPhase mode);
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
    // Pairs that passed the layer filter and the bounding-box test in the last step (pairs carried over
    // unchanged are not among them).
    int candidate_pairs() const { return candidate_pairs_; }

  private:
    friend class Area2D;

    struct Pair {
        int monitor, other;
    };
    struct Event {
        ObjectId monitor, other;
    };

    void add(Area2D* area);
    void remove(Area2D* area);
    void reindex(size_t from);
    // Slots from `from` on moved by delta in every list that holds slots.
    void shift_slots(int from, int delta);
    void area_changed(Area2D* area) { changed_areas_.push_back(area); }
    void mark_all_changed();

    // Places the changed areas again and moves them out of the kept grid.
    void refresh_changed();
    void refresh_proxy(int slot);
    // Builds the kept grid again from every area that did not change in this step, when enough moving
    // ones have stood still.
    void settle_moving();
    void find_pairs_brute_force();
    void find_pairs_grid();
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
    std::vector<AreaProxy> proxies_;
    std::vector<Area2D*> changed_areas_;  // told of a change since the last step, each once
    std::vector<int> changed_;            // their slots, in this step
    std::vector<int> moving_;             // slots of the areas out of the kept grid
    std::vector<int> settle_slots_;
    AreaGrid kept_grid_, moving_grid_;
    size_t still_searches_ = 0;  // searches for moving areas that had not changed, since the last build
    bool was_paused_ = false;
    // Directed overlaps found in the last step; a step keeps those between two areas out of moving_
    // and adds what it finds for the rest.
    std::vector<Pair> pairs_;
    std::vector<Pair> sorted_;  // the same, grouped by monitor
    std::vector<int> bucket_start_;
    std::vector<int> bucket_fill_;
    std::vector<uint64_t> old_mark_, cur_mark_;
    std::vector<int> new_others_;
    uint64_t stamp_ = 0;
    std::vector<Event> exits_, enters_;
    PlacedShape query_;
    int candidate_pairs_ = 0;
};

}  // namespace lk
