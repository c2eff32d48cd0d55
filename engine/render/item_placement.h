#pragma once
// ItemPlacement: what placing a canvas item reads and writes every step, kept apart from the node: its
// local transform (built by Node2D from position, rotation and scale, kept here too), its global
// transform and the stamps that tell whether that is still right (see CanvasItem).
//
// The records live side by side in chunks, handed out in the order items are made, so a scene's items
// (a character's rig, its areas and shapes) lie together in memory. An animation that rewrites a rig
// and a physics step that reads every shape's global transform then walk a few dense pages instead of
// taking a cache miss on each large node object. Single-threaded, like the scene tree.
#include <cstdint>

#include "engine/core/math.h"

namespace lk {

class CanvasItem;

// Laid out in cache lines: the first holds what a read checks and, with the second, what it computes
// from and into; the third a Node2D's parts, which only its setters touch, and whether anything hears
// of a change.
struct alignas(64) ItemPlacement {
    // parent_stamp's value while the local transform changed since global was computed.
    static constexpr uint64_t kLocalChanged = ~uint64_t(0);

    // The global transform is right when read_in_epoch matches the canvas's transform epoch.
    uint64_t read_in_epoch = 0;
    // Each computation of global takes a new stamp; a child compares its parent's with parent_stamp.
    uint64_t global_stamp = 0;
    uint64_t parent_stamp = kLocalChanged;
    // The parent canvas item's record, null when the item starts a chain.
    ItemPlacement* parent = nullptr;
    Transform2D global;
    Transform2D local;
    // A Node2D's parts of local.
    Vector2 position{};
    double rotation = 0.0;
    Vector2 scale{1.0, 1.0};
    // A new rotation or scale leaves local to be built from the parts when it is read: a rig part that
    // animation turns every step and nothing reads (no drawing, no area below it) never pays for it.
    bool local_stale = false;
    // Walked since the listeners were last told, and on the list of records to tell then
    // (CanvasItem::tell_transform_listeners).
    bool told = false;
    // Items in this one's chain subtree (itself among them) that hear of changes to their global
    // transform; while it is 0 a change here tells nobody, and the record has no links.
    int transform_listeners = 0;
    // Who hears of a change, kept apart: few records have listeners, and the hot lines stay three.
    struct ListenerLinks {
        // The item, while it is one of those listeners.
        CanvasItem* listener = nullptr;
        // The children's records whose transform_listeners is not 0, linked through them, so a change
        // reaches the listeners below without a look at anything else.
        ItemPlacement* first_child = nullptr;
        ItemPlacement* next_sibling = nullptr;
        ItemPlacement* prev_sibling = nullptr;
    };
    ListenerLinks* links = nullptr;  // while transform_listeners is not 0

    const Transform2D& fresh_local() {
        if (local_stale) {
            local = Transform2D::from_parts(position, rotation, scale);
            local_stale = false;
        }
        return local;
    }

    // Ask the memory for the lines a read of the global transform takes.
    void prefetch() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }

    // The same for the lines a setter of position, rotation or scale writes.
    void prefetch_parts() const {
        __builtin_prefetch(this, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 128, 1);
    }

    // A fresh record, from the pool.
    static ItemPlacement* acquire();
    // Gives a record back to the pool for the next item.
    static void release(ItemPlacement* record);
};
static_assert(sizeof(ItemPlacement) == 3 * 64, "a record keeps to three cache lines");

}  // namespace lk
