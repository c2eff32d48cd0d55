#include "engine/physics/physics_world.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/physics/area_2d.h"
#include "engine/physics/collision_shape_2d.h"

namespace lk {

namespace {

Area2D* live_area(ObjectId id) {
    return static_cast<Area2D*>(Object::from_id(id));
}

bool boxes_overlap(Vector2 a_min, Vector2 a_max, Vector2 b_min, Vector2 b_max) {
    return a_min.x < b_max.x && b_min.x < a_max.x && a_min.y < b_max.y && b_min.y < a_max.y;
}

bool shares_bit(uint32_t a, uint32_t b) {
    return (a & b) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(SceneTree& tree) : tree_(tree) {
    step_connection_ = tree_.physics_step_finished.connect([this] { step(); });
}

void PhysicsWorld::set_cell_size(double pixels) {
    LK_FAIL_COND(!(pixels > 0.0), "the grid's cell size must be positive");
    cell_size_ = pixels;
}

void PhysicsWorld::set_broad_phase(BroadPhase mode) {
    if (mode == broad_phase_)
        return;
    broad_phase_ = mode;
    mark_all_changed();
}

void PhysicsWorld::add(Area2D* area) {
    auto at = std::upper_bound(areas_.begin(), areas_.end(), area, [](const Area2D* a, const Area2D* b) {
        return a->creation_id() < b->creation_id();
    });
    const size_t index = size_t(at - areas_.begin());
    areas_.insert(at, area);
    reindex(index);
    shift_slots(int(index), 1);
    AreaProxy fresh{};
    fresh.group = 3;
    fresh.moving = true;
    proxies_.insert(proxies_.begin() + std::ptrdiff_t(index), fresh);
    moving_.push_back(int(index));
    old_mark_.resize(areas_.size(), 0);
    cur_mark_.resize(areas_.size(), 0);
    area->changed_ = false;
    area->mark_changed();
}

void PhysicsWorld::remove(Area2D* area) {
    const size_t index = size_t(area->world_slot_);
    const int slot = int(index);
    if (area->changed_) {
        std::erase(changed_areas_, area);
        area->changed_ = false;
    }
    std::erase(moving_, slot);
    std::erase_if(pairs_, [slot](const Pair& p) { return p.monitor == slot || p.other == slot; });
    proxies_.erase(proxies_.begin() + std::ptrdiff_t(index));
    areas_.erase(areas_.begin() + std::ptrdiff_t(index));
    reindex(index);
    shift_slots(slot + 1, -1);
    area->world_ = nullptr;
    area->world_slot_ = -1;

    // Take the area out of every list before any handler runs, so none can see it half-removed.
    // The watchers hear of it in creation order, as they stand in the world.
    std::sort(area->watchers_.begin(), area->watchers_.end(),
              [](const Area2D* a, const Area2D* b) { return a->world_slot_ < b->world_slot_; });
    std::vector<ObjectId> watchers;
    watchers.reserve(area->watchers_.size());
    for (Area2D* m : area->watchers_) {
        std::erase(m->overlaps_, area);
        watchers.push_back(m->id());
    }
    area->watchers_.clear();
    const ObjectId self = area->id();
    for (ObjectId w : watchers) {
        Area2D* m = live_area(w);
        if (m && Object::is_alive(self))
            m->area_exited.emit(area);
    }
    if (Object::is_alive(self))
        area->forget_overlaps();
}

void PhysicsWorld::reindex(size_t from) {
    for (size_t i = from; i < areas_.size(); ++i)
        areas_[i]->world_slot_ = int(i);
}

void PhysicsWorld::shift_slots(int from, int delta) {
    auto shifted = [from, delta](int slot) { return slot >= from ? slot + delta : slot; };
    for (Pair& p : pairs_)
        p = {shifted(p.monitor), shifted(p.other)};
    for (int& slot : moving_)
        slot = shifted(slot);
    kept_grid_.shift_slots(from, delta);
}

void PhysicsWorld::mark_all_changed() {
    for (Area2D* a : areas_)
        a->mark_changed();
}

PhysicsWorld::~PhysicsWorld() {
    tree_.physics_step_finished.disconnect(step_connection_);
    if (!listening_)
        CanvasItem::set_transform_listening(true);
}

void PhysicsWorld::step() {
    CanvasItem::tell_transform_listeners();
    // Pausing changes what every pausable area may do, without a word to any of them.
    if (tree_.paused() != was_paused_) {
        was_paused_ = tree_.paused();
        mark_all_changed();
    }
    // Another world deaf to moves now or since the last step: this one did not hear them either.
    if (listening_ &&
        (!CanvasItem::transform_listening() || CanvasItem::listening_switches() != listening_switches_seen_))
        mark_all_changed();
    if (broad_phase_ == BroadPhase::BruteForce)
        mark_all_changed();
    take_changed();
    candidate_pairs_ = 0;
    if (broad_phase_ == BroadPhase::BruteForce) {
        refresh_changed();
        pairs_.clear();
        find_pairs_brute_force();
    } else if (listening_) {
        refresh_changed();
        settle_moving();
        find_pairs_grid();
        choose_listening(changed_.size());
    } else {
        const size_t moved = refresh_all();
        leave_out_unanswered_bits();
        find_pairs_all();
        choose_listening(moved);
    }
    listening_switches_seen_ = CanvasItem::listening_switches();
    group_pairs_by_monitor();
    // Not listening, no pair carries over: none need follow the slots as areas come and go.
    if (!listening_)
        pairs_.clear();
    collect_changes();
    emit_changes();
}

void PhysicsWorld::take_changed() {
    // In slot order, as a full pass would go (reports of areas out of range come in creation order): a
    // bit per slot puts them in order in one pass over the words.
    changed_bits_.assign((areas_.size() + 63) / 64, 0);
    for (Area2D* a : changed_areas_) {
        a->changed_ = false;
        const auto slot = size_t(a->world_slot_);
        changed_bits_[slot / 64] |= uint64_t(1) << (slot % 64);
    }
    changed_areas_.clear();
    changed_.clear();
    for (size_t w = 0; w < changed_bits_.size(); ++w) {
        for (uint64_t bits = changed_bits_[w]; bits != 0; bits &= bits - 1)
            changed_.push_back(int(w * 64 + size_t(std::countr_zero(bits))));
    }
}

template <class SlotOf>
size_t PhysicsWorld::refresh_each(size_t n, SlotOf slot_of) {
    // The areas and shapes lie scattered in memory and each one's fields are a cache miss. Each is
    // found through the one before (area, its shape list, the shapes, their placement records), so ask
    // for them in stages, each stage reading only what an earlier one asked for.
    constexpr size_t kAreaAhead = 12, kListAhead = 8, kShapeAhead = 4;
    size_t moved = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i + kAreaAhead < n)
            areas_[size_t(slot_of(i + kAreaAhead))]->prefetch_fields();
        if (i + kListAhead < n)
            areas_[size_t(slot_of(i + kListAhead))]->prefetch_shape_list();
        if (i + kShapeAhead < n)
            areas_[size_t(slot_of(i + kShapeAhead))]->prefetch_shapes();
        moved += refresh_proxy(slot_of(i)) ? 1 : 0;
    }
    return moved;
}

void PhysicsWorld::refresh_changed() {
    refresh_each(changed_.size(), [this](size_t i) { return changed_[i]; });
}

size_t PhysicsWorld::refresh_all() {
    return refresh_each(areas_.size(), [](size_t i) { return int(i); });
}

void PhysicsWorld::choose_listening(size_t changed) {
    const size_t n = areas_.size();
    if (listening_) {
        streak_ = changed * 100 >= n * kDeafShare && n > 0 ? streak_ + 1 : 0;
        if (streak_ >= kBusySteps)
            stop_listening();
    } else {
        streak_ = changed * 100 < n * kListenShare ? streak_ + 1 : 0;
        if (streak_ >= kCalmSteps)
            start_listening();
    }
}

void PhysicsWorld::stop_listening() {
    listening_ = false;
    streak_ = 0;
    CanvasItem::set_transform_listening(false);
    // Every area moves from now on: none is kept, and the one grid holds them all.
    kept_grid_.clear();
    still_searches_ = 0;
    moving_.clear();
    for (size_t i = 0; i < proxies_.size(); ++i) {
        proxies_[i].moving = true;
        proxies_[i].kept = false;
        moving_.push_back(int(i));
    }
    sort_for_grid(moving_);
}

void PhysicsWorld::start_listening() {
    listening_ = true;
    streak_ = 0;
    CanvasItem::set_transform_listening(true);
    mark_all_changed();
}

void PhysicsWorld::sort_for_grid(std::vector<int>& slots) const {
    // In the grids' order, which the grids then keep with little work.
    std::sort(slots.begin(), slots.end(), [this](int a, int b) {
        const AreaProxy &pa = proxies_[size_t(a)], &pb = proxies_[size_t(b)];
        return std::tie(pa.group, pa.grid_detect, pa.grid_watch, a) <
               std::tie(pb.group, pb.grid_detect, pb.grid_watch, b);
    });
}

bool PhysicsWorld::refresh_proxy(int slot) {
    Area2D* a = areas_[size_t(slot)];
    AreaProxy& p = proxies_[size_t(slot)];
    const bool was_placed = p.placed;
    const Vector2 was_min = p.min, was_max = p.max;
    p.kept = false;  // its entries in the kept grid stay, passed over, until the grid is built again
    if (!p.moving) {
        p.moving = true;
        moving_.push_back(slot);
    }
    p.placed = a->place_shapes();
    p.min = a->bounds_min_;
    p.max = a->bounds_max_;
    if (p.placed && !in_range(p.min, p.max)) {
        p.placed = false;
        if (!a->reported_out_of_range_)
            print_error("overlap area \"" + a->name() + "\" is at a position the world cannot hold (" +
                        std::to_string(p.min.x) + ", " + std::to_string(p.min.y) +
                        "); it overlaps nothing while it stays there");
        a->reported_out_of_range_ = true;
    } else if (p.placed) {
        a->reported_out_of_range_ = false;
    }
    p.exact = p.placed && a->bounds_are_exact();
    p.watch_bits = a->monitoring_ && a->can_process() ? a->mask_ : 0u;
    p.listed = !a->overlaps_.empty();
    p.detect_bits = a->monitorable_ ? a->layer_ : 0u;
    set_grid_bits(p, p.watch_bits, p.detect_bits);
    return p.placed != was_placed || p.min.x != was_min.x || p.min.y != was_min.y || p.max.x != was_max.x ||
           p.max.y != was_max.y;
}

void PhysicsWorld::set_grid_bits(AreaProxy& p, uint32_t watch, uint32_t detect) {
    p.grid_watch = watch;
    p.grid_detect = detect;
    // Areas take part in the grids when they can watch or be watched.
    p.group = !p.placed || (watch | detect) == 0 ? 3 : watch == 0 ? 2 : detect == 0 ? 1 : 0;
}

void PhysicsWorld::leave_out_unanswered_bits() {
    // Bits no placed area answers cannot make a pair: the grid leaves them out, and an area left with
    // neither side (a swimmer's watch on a lawn with no water) takes no part in it.
    uint32_t watched = 0, detectable = 0;
    for (const AreaProxy& p : proxies_) {
        if (p.placed) {
            watched |= p.watch_bits;
            detectable |= p.detect_bits;
        }
    }
    for (AreaProxy& p : proxies_)
        set_grid_bits(p, p.watch_bits & detectable, p.detect_bits & watched);
}

void PhysicsWorld::settle_moving() {
    // Each moving area that stood still costs a search it need not have had; once those searches add
    // up to as many as there are areas, building the grid again (which costs about that) pays.
    still_searches_ += moving_.size() - changed_.size();
    if (still_searches_ < areas_.size() || moving_.size() == changed_.size())
        return;
    still_searches_ = 0;
    for (AreaProxy& p : proxies_)
        p.moving = p.kept = false;
    moving_.assign(changed_.begin(), changed_.end());
    for (const int slot : moving_)
        proxies_[size_t(slot)].moving = true;
    settle_slots_.clear();
    for (size_t i = 0; i < proxies_.size(); ++i) {
        AreaProxy& p = proxies_[i];
        if (!p.moving && p.group != 3) {
            p.kept = true;
            settle_slots_.push_back(int(i));
        }
    }
    sort_for_grid(settle_slots_);
    sort_for_grid(moving_);
    kept_grid_.build(proxies_, settle_slots_, cell_size_, AreaGrid::Use::Lookups);
}

bool PhysicsWorld::in_range(Vector2 min, Vector2 max) {
    // Written so that NaN fails every comparison.
    return min.x >= -kMaxCoordinate && min.y >= -kMaxCoordinate && max.x <= kMaxCoordinate &&
           max.y <= kMaxCoordinate;
}

inline void PhysicsWorld::test_pair(int i, int j, bool ij, bool ji) {
    const AreaProxy& a = proxies_[size_t(i)];
    const AreaProxy& b = proxies_[size_t(j)];
    if (!boxes_overlap(a.min, a.max, b.min, b.max))
        return;
    ++candidate_pairs_;
    if (!(a.exact && b.exact) && !areas_[size_t(i)]->shapes_overlap(*areas_[size_t(j)]))
        return;
    if (ij)
        pairs_.push_back({i, j});
    if (ji)
        pairs_.push_back({j, i});
}

void PhysicsWorld::find_pairs_brute_force() {
    const int n = int(proxies_.size());
    for (int i = 0; i < n; ++i) {
        const AreaProxy& a = proxies_[size_t(i)];
        if (!a.placed)
            continue;
        for (int j = i + 1; j < n; ++j) {
            const AreaProxy& b = proxies_[size_t(j)];
            const bool ab = shares_bit(a.watch_bits, b.detect_bits),
                       ba = shares_bit(b.watch_bits, a.detect_bits);
            if ((ab || ba) && b.placed)
                test_pair(i, j, ab, ba);
        }
    }
}

void PhysicsWorld::find_pairs_grid() {
    // Two areas that stayed as they were still overlap as they did.
    std::erase_if(pairs_, [this](const Pair& p) {
        return proxies_[size_t(p.monitor)].moving || proxies_[size_t(p.other)].moving;
    });
    auto test_kept = [this](int i, int j, bool ij, bool ji) {
        if (proxies_[size_t(j)].kept)
            test_pair(i, j, ij, ji);
    };
    for (const int slot : moving_)
        kept_grid_.for_each_pair_with(slot, proxies_[size_t(slot)], test_kept);
    moving_grid_.build(proxies_, moving_, cell_size_, AreaGrid::Use::Pairs);
    moving_grid_.for_each_pair([this](int i, int j, bool ij, bool ji) { test_pair(i, j, ij, ji); });
}

void PhysicsWorld::find_pairs_all() {
    pairs_.clear();
    moving_grid_.build(proxies_, moving_, cell_size_, AreaGrid::Use::Pairs);
    moving_grid_.for_each_pair([this](int i, int j, bool ij, bool ji) { test_pair(i, j, ij, ji); });
}

void PhysicsWorld::group_pairs_by_monitor() {
    const size_t n = areas_.size();
    bucket_start_.assign(n + 1, 0);
    for (const Pair& p : pairs_)
        ++bucket_start_[size_t(p.monitor) + 1];
    for (size_t i = 0; i < n; ++i)
        bucket_start_[i + 1] += bucket_start_[i];
    sorted_.resize(pairs_.size());
    bucket_fill_.assign(bucket_start_.begin(), bucket_start_.end() - 1);
    for (const Pair& p : pairs_)
        sorted_[size_t(bucket_fill_[size_t(p.monitor)]++)] = p;
}

void PhysicsWorld::collect_changes() {
    exits_.clear();
    enters_.clear();
    for (size_t m = 0; m < areas_.size(); ++m) {
        // Not watching (watch_bits is 0 unless monitoring), or frozen by its process mode; or nothing
        // listed and nothing found, which needs no look at the area.
        if (proxies_[m].watch_bits == 0 || (!proxies_[m].listed && bucket_start_[m] == bucket_start_[m + 1]))
            continue;
        Area2D* a = areas_[m];
        const uint64_t s = ++stamp_;
        for (const Area2D* o : a->overlaps_)
            old_mark_[size_t(o->world_slot_)] = s;
        new_others_.clear();
        for (int k = bucket_start_[m]; k < bucket_start_[m + 1]; ++k) {
            const int x = sorted_[size_t(k)].other;
            cur_mark_[size_t(x)] = s;
            if (old_mark_[size_t(x)] != s)
                new_others_.push_back(x);
        }
        // Slots follow creation order, so this puts the areas that arrived together in that order.
        std::sort(new_others_.begin(), new_others_.end());
        for (int x : new_others_)
            enters_.push_back({a->id(), areas_[size_t(x)]->id()});
        for (const Area2D* o : a->overlaps_) {
            if (cur_mark_[size_t(o->world_slot_)] != s)
                exits_.push_back({a->id(), o->id()});
        }
        proxies_[m].listed = !a->overlaps_.empty();
    }
}

void PhysicsWorld::emit_changes() {
    // Handlers may free, add or change areas: every event is checked against the lists as they are now.
    for (size_t k = 0; k < exits_.size(); ++k) {
        Area2D* m = live_area(exits_[k].monitor);
        Area2D* o = live_area(exits_[k].other);
        if (!m || !o)
            continue;
        auto it = std::find(m->overlaps_.begin(), m->overlaps_.end(), o);
        if (it == m->overlaps_.end())
            continue;
        m->overlaps_.erase(it);
        std::erase(o->watchers_, m);
        m->area_exited.emit(o);
    }
    for (size_t k = 0; k < enters_.size(); ++k) {
        Area2D* m = live_area(enters_[k].monitor);
        Area2D* o = live_area(enters_[k].other);
        if (!m || !o || m->world_ != this || o->world_ != this || !m->monitoring_ || m->overlaps_area(o))
            continue;
        proxies_[size_t(m->world_slot_)].listed = true;
        m->overlaps_.push_back(o);
        o->watchers_.push_back(m);
        m->area_entered.emit(o);
    }
}

void PhysicsWorld::intersect_shape(const Shape2D& shape, const Transform2D& xform, uint32_t mask,
                                   std::vector<Area2D*>& out) {
    out.clear();
    query_.place(shape, xform);
    if (query_.is_empty())
        return;
    for (Area2D* a : areas_) {
        if (!a->monitorable_ || !shares_bit(a->layer_, mask) || !a->place_shapes())
            continue;
        if (!boxes_overlap(query_.bounds_min(), query_.bounds_max(), a->bounds_min_, a->bounds_max_))
            continue;
        for (const CollisionShape2D* s : a->shapes_) {
            if (query_.overlaps(s->placed())) {
                out.push_back(a);
                break;
            }
        }
    }
}

void PhysicsWorld::intersect_area(Area2D& area, std::vector<Area2D*>& out) {
    out.clear();
    if (!area.place_shapes())
        return;
    for (Area2D* a : areas_) {
        if (a == &area || !a->monitorable_ || !shares_bit(a->layer_, area.mask_) || !a->place_shapes())
            continue;
        if (boxes_overlap(area.bounds_min_, area.bounds_max_, a->bounds_min_, a->bounds_max_) &&
            area.shapes_overlap(*a))
            out.push_back(a);
    }
}

}  // namespace lk
