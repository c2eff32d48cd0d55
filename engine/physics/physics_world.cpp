#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <string>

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

// v as a float moved outwards (direction -1 or 1) by more than the float's rounding.
float widened(double v, double direction) {
    return float(v + direction * (std::abs(v) * 1e-6 + 1e-3));
}

// Areas take part in the grid when they can watch or be watched.
bool takes_part(bool placed, uint32_t watch_bits, uint32_t detect_bits) {
    return placed && (watch_bits | detect_bits) != 0;
}

}  // namespace

PhysicsWorld::PhysicsWorld(SceneTree& tree) : tree_(tree) {
    step_connection_ = tree_.physics_step_finished.connect([this] { step(); });
}

PhysicsWorld::~PhysicsWorld() {
    tree_.physics_step_finished.disconnect(step_connection_);
}

void PhysicsWorld::set_cell_size(double pixels) {
    LK_FAIL_COND(!(pixels > 0.0), "the grid's cell size must be positive");
    cell_size_ = pixels;
}

void PhysicsWorld::add(Area2D* area) {
    auto at = std::upper_bound(areas_.begin(), areas_.end(), area, [](const Area2D* a, const Area2D* b) {
        return a->creation_id() < b->creation_id();
    });
    const size_t index = size_t(at - areas_.begin());
    areas_.insert(at, area);
    reindex(index);
    for (int& slot : fill_order_)
        slot += int(slot >= int(index));
    fill_order_.push_back(int(index));
    old_mark_.resize(areas_.size(), 0);
    cur_mark_.resize(areas_.size(), 0);
}

void PhysicsWorld::remove(Area2D* area) {
    const size_t index = size_t(area->world_slot_);
    areas_.erase(areas_.begin() + std::ptrdiff_t(index));
    reindex(index);
    std::erase(fill_order_, int(index));
    for (int& slot : fill_order_)
        slot -= int(slot > int(index));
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

void PhysicsWorld::step() {
    refresh_proxies();
    pairs_.clear();
    candidate_pairs_ = 0;
    if (broad_phase_ == BroadPhase::Grid) {
        find_pairs_grid();
    } else {
        find_pairs_brute_force();
    }
    group_pairs_by_monitor();
    collect_changes();
    emit_changes();
}

void PhysicsWorld::refresh_proxies() {
    proxies_.resize(areas_.size());
    // The areas and shapes lie scattered in memory and each one's fields are a cache miss. Each is
    // found through the one before (area, its shape list, the shapes, their placement records), so ask
    // for them in stages, each stage reading only what an earlier one asked for.
    constexpr size_t kAreaAhead = 12, kListAhead = 8, kShapeAhead = 4;
    const size_t n = areas_.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + kAreaAhead < n)
            areas_[i + kAreaAhead]->prefetch_fields();
        if (i + kListAhead < n)
            areas_[i + kListAhead]->prefetch_shape_list();
        if (i + kShapeAhead < n)
            areas_[i + kShapeAhead]->prefetch_shapes();
        Area2D* a = areas_[i];
        Proxy& p = proxies_[i];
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
    }
    // Bits no placed area answers cannot make a pair: the grid leaves them out, and an area left with
    // neither side (a swimmer's watch on a lawn with no water) takes no part in it.
    uint32_t watched = 0, detectable = 0;
    for (const Proxy& p : proxies_) {
        if (p.placed) {
            watched |= p.watch_bits;
            detectable |= p.detect_bits;
        }
    }
    for (Proxy& p : proxies_) {
        p.grid_watch = p.watch_bits & detectable;
        p.grid_detect = p.detect_bits & watched;
        p.group = !takes_part(p.placed, p.grid_watch, p.grid_detect) ? 3
                  : p.grid_watch == 0                                ? 2
                  : p.grid_detect == 0                               ? 1
                                                                     : 0;
    }
}

bool PhysicsWorld::in_range(Vector2 min, Vector2 max) {
    // Written so that NaN fails every comparison.
    return min.x >= -kMaxCoordinate && min.y >= -kMaxCoordinate && max.x <= kMaxCoordinate &&
           max.y <= kMaxCoordinate;
}

void PhysicsWorld::test_pair(int i, int j, bool ij, bool ji) {
    const Proxy& a = proxies_[size_t(i)];
    const Proxy& b = proxies_[size_t(j)];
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
        const Proxy& a = proxies_[size_t(i)];
        if (!a.placed)
            continue;
        for (int j = i + 1; j < n; ++j) {
            const Proxy& b = proxies_[size_t(j)];
            const bool ab = shares_bit(a.watch_bits, b.detect_bits),
                       ba = shares_bit(b.watch_bits, a.detect_bits);
            if ((ab || ba) && b.placed)
                test_pair(i, j, ab, ba);
        }
    }
}

void PhysicsWorld::find_pairs_grid() {
    bool any = false;
    Vector2 lo{}, hi{};
    for (const Proxy& p : proxies_) {
        if (p.group == 3)
            continue;
        if (!any) {
            lo = p.min;
            hi = p.max;
            any = true;
        } else {
            lo = {std::min(lo.x, p.min.x), std::min(lo.y, p.min.y)};
            hi = {std::max(hi.x, p.max.x), std::max(hi.y, p.max.y)};
        }
    }
    if (!any)
        return;

    grid_origin_ = lo;
    grid_cell_ = cell_size_;
    for (;;) {
        grid_cols_ = int(std::floor((hi.x - lo.x) / grid_cell_)) + 1;
        grid_rows_ = int(std::floor((hi.y - lo.y) / grid_cell_)) + 1;
        if (int64_t(grid_cols_) * grid_rows_ <= kMaxCells)
            break;
        grid_cell_ *= 2.0;
    }
    const double inv = 1.0 / grid_cell_;
    auto col_of = [&](double x) { return std::clamp(int((x - grid_origin_.x) * inv), 0, grid_cols_ - 1); };
    auto row_of = [&](double y) { return std::clamp(int((y - grid_origin_.y) * inv), 0, grid_rows_ - 1); };

    // Counting sort of (cell, area) entries. Each cell's entries come in three groups: areas that watch
    // and can be watched, then those that only watch, then those that can only be watched; two of the
    // same one-sided group never need a test.
    const int cells = grid_cols_ * grid_rows_;
    cell_count_.assign(size_t(cells) * 3, 0);
    for (Proxy& p : proxies_) {
        if (p.group == 3)
            continue;
        p.col0 = col_of(p.min.x);
        p.col1 = col_of(p.max.x);
        p.row0 = row_of(p.min.y);
        p.row1 = row_of(p.max.y);
        for (int r = p.row0; r <= p.row1; ++r) {
            for (int c = p.col0; c <= p.col1; ++c)
                ++cell_count_[size_t(r * grid_cols_ + c) * 3 + size_t(p.group)];
        }
    }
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
    sort_fill_order();
    for (const int i : fill_order_) {
        const Proxy& p = proxies_[size_t(i)];
        if (p.group == 3)
            break;  // the rest take no part either
        // Float bounds widened past their rounding keep the entries small; test_pair checks hits exactly.
        const CellEntry e{widened(p.min.x, -1.0),
                          widened(p.min.y, -1.0),
                          widened(p.max.x, 1.0),
                          widened(p.max.y, 1.0),
                          p.grid_watch,
                          p.grid_detect,
                          i,
                          p.col0,
                          p.row0,
                          0};
        for (int r = p.row0; r <= p.row1; ++r) {
            for (int c = p.col0; c <= p.col1; ++c)
                cell_items_[size_t(cell_fill_[size_t(r * grid_cols_ + c) * 3 + size_t(p.group)]++)] = e;
        }
    }

    for (int row = 0; row < grid_rows_; ++row) {
        for (int col = 0; col < grid_cols_; ++col) {
            const size_t cell = size_t(row * grid_cols_ + col);
            const CellEntry* items = cell_items_.data();
            const int begin = cell_start_[cell], end = cell_start_[cell + 1];
            const int watch_only = begin + cell_count_[cell * 3];
            const int detect_only = watch_only + cell_count_[cell * 3 + 1];
            // Whether two entries may overlap and this cell is the one of the top-left corner of their
            // boxes' common part (the later first column and row of the two). Branch-free: most fail.
            auto meets = [col, row](const CellEntry& a, const CellEntry& b) {
                return (int(a.min_x < b.max_x) & int(b.min_x < a.max_x) & int(a.min_y < b.max_y) &
                        int(b.min_y < a.max_y) & int(std::max(a.col0, b.col0) == col) &
                        int(std::max(a.row0, b.row0) == row)) != 0;
            };
            for (int x = begin; x < watch_only; ++x) {
                const CellEntry& a = items[x];
                for (int y = x + 1; y < end; ++y) {
                    const CellEntry& b = items[y];
                    const bool ab = shares_bit(a.watch_bits, b.detect_bits);
                    const bool ba = shares_bit(b.watch_bits, a.detect_bits);
                    if ((ab | ba) & meets(a, b))
                        test_pair(a.index, b.index, ab, ba);
                }
            }
            if (watch_only == detect_only || detect_only == end)
                continue;
            for (int y = end - 1; y >= detect_only; --y) {
                CellEntry& b = cell_items_[size_t(y)];
                b.run_end =
                    y + 1 < end && items[y + 1].detect_bits == b.detect_bits ? items[y + 1].run_end : y + 1;
            }
            for (int x = watch_only; x < detect_only; ++x) {
                const CellEntry& a = items[x];
                for (int y = detect_only; y < end;) {
                    const CellEntry& b = items[y];
                    if (!shares_bit(a.watch_bits, b.detect_bits)) {
                        y = b.run_end;
                        continue;
                    }
                    if (meets(a, b))
                        test_pair(a.index, b.index, true, false);
                    ++y;
                }
            }
        }
    }
}

void PhysicsWorld::sort_fill_order() {
    auto key = [this](int slot) {
        const Proxy& p = proxies_[size_t(slot)];
        return std::pair(p.group, p.grid_detect);
    };
    // Insertion sort: nearly sorted input costs about one comparison per area.
    for (size_t i = 1; i < fill_order_.size(); ++i) {
        const int v = fill_order_[i];
        const auto k = key(v);
        size_t j = i;
        for (; j > 0 && k < key(fill_order_[j - 1]); --j)
            fill_order_[j] = fill_order_[j - 1];
        fill_order_[j] = v;
    }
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
