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
// When most areas move, hearing of each move and keeping grids costs more than it saves: once
// kBusySteps steps running find at least kDeafShare hundredths of the areas changed, the world stops
// listening for moves (CanvasItem's switch) and each step places every area and searches one grid of
// all, keeping nothing. Once fewer than kListenShare hundredths have moved for kCalmSteps steps running,
// it listens again, counting every area changed once.
// An area that moves in kRestlessSteps steps running stops hearing of its moves and is worked out
// again at every step, until it stands still for kSettledSteps steps running. Of the areas not told of
// a change (the restless ones, or every one while not listening), those whose bits no area answers are
// not placed again: they can make no pair until some area comes or changes its bits to answer them.
// BruteForce places every area and tests all pairs each step; it gives the same results and exists to
// measure and check the grid. Areas whose only shape is an upright box or a horizontal or vertical
// segment are decided by their bounding boxes alone.
//
// An area whose bounds reach beyond ±kMaxCoordinate or are not finite (a position gone wild) is
// reported once, takes part in no pair while it stays there, and leaves its overlaps as if it had left.
//
// Costs per step: O(changed areas + their shared cells + overlaps) while listening, O(areas + cells +
// overlaps) while not, with no allocation once the buffers have grown; adding or removing an area
// costs O(areas + kept grid entries).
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
    // The shares of areas changed in a step (in hundredths) at which the world stops and starts
    // listening for moves, and for how many steps running; apart, so a crowd near the line does not
    // flap, and a step that finds every area changed (the first, one after a pause) decides nothing.
    static constexpr size_t kDeafShare = 65, kListenShare = 40;
    static constexpr int kBusySteps = 3, kCalmSteps = 30;
    // An area that moved in kRestlessSteps steps running stops hearing of its moves (each costs a word
    // to it and to the world) and is worked out again every step, until it stands still for
    // kSettledSteps steps running.
    static constexpr int kRestlessSteps = 8, kSettledSteps = 8;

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
    // Whether the world hears of moves and keeps what did not change (false while most areas move).
    bool listens_for_moves() const { return listening_; }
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

    // Takes the areas told of a change since the last step into changed_, in slot order.
    void take_changed();
    // Places the changed areas again and moves them out of the kept grid.
    // note_motion: count each area's steps of moving or standing, to make it restless or settle it.
    void refresh_changed(bool note_motion);
    // The bits some area watches for and can be detected by, as the areas were last worked out.
    struct AnsweredBits {
        uint32_t watched = 0, detectable = 0;
        bool answer(const AreaProxy& p) const {
            return ((p.watch_bits & detectable) | (p.detect_bits & watched)) != 0;
        }
    };
    AnsweredBits answered_bits() const;
    bool told_of_change(size_t slot) const;
    // Places the restless areas again that can make a pair (counted among the changed).
    void refresh_restless();
    // Places every area again that can make a pair; returns how many moved or changed their bounds.
    size_t refresh_all();
    // Places the areas at slot_of(0 .. n-1) again; returns how many changed their bounds.
    // Calls refreshed(slot, moved) after each.
    template <class SlotOf, class Refreshed>
    size_t refresh_each(size_t n, SlotOf slot_of, Refreshed refreshed);
    void note_motion_of(int slot, bool moved);
    void set_restless(Area2D& area, bool on);
    // Returns whether the area's bounds or part in the grids changed.
    bool refresh_proxy(int slot);
    static void set_grid_bits(AreaProxy& p, uint32_t watch, uint32_t detect);
    // Takes the bits no placed area answers out of the grid (only while every area is searched afresh:
    // a kept grid would miss the area that comes to answer them).
    void leave_out_unanswered_bits();
    // Stops or starts listening for moves as the share of areas changed in this step asks.
    void choose_listening(size_t changed);
    void stop_listening();
    void start_listening();
    void sort_for_grid(std::vector<int>& slots) const;
    // Builds the kept grid again from every area that did not change in this step, when enough moving
    // ones have stood still.
    void settle_moving();
    void find_pairs_brute_force();
    void find_pairs_grid();
    // One grid of every area, nothing kept: the search while not listening.
    void find_pairs_all();
    // Whether a box lies inside the range the grid can hold (false for NaN).
    static bool in_range(Vector2 min, Vector2 max);
    // Inlined into each search: it runs for every candidate pair.
    [[gnu::always_inline]] inline void test_pair(int i, int j, bool ij, bool ji);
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
    std::vector<Area2D*> restless_;       // deaf to their moves: worked out again every step
    std::vector<int> changed_;            // their slots, and the restless ones', in this step
    std::vector<uint64_t> changed_bits_;  // a bit per slot, sorting them
    std::vector<int> moving_;             // slots of the areas out of the kept grid
    std::vector<int> settle_slots_;
    std::vector<int> answered_;  // the areas not told of a change that some area may answer
    AreaGrid kept_grid_, moving_grid_;
    size_t still_searches_ = 0;  // searches for moving areas that had not changed, since the last build
    bool was_paused_ = false;
    bool listening_ = true;
    int streak_ = 0;  // steps running whose share of changed areas asks to switch listening
    uint64_t listening_switches_seen_ = 0;  // CanvasItem::listening_switches() at the last step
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
