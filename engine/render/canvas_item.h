#pragma once
// CanvasItem: a node that has a place on the 2D canvas: a local transform, visibility, colour
// modulation, a material and a draw order.
//
// The global transform is the parent canvas item's global transform times the local one, worked out
// only when read: a change marks the item alone, and a read walks up the chain and recomputes the
// items whose own transform or whose parent's global one changed since they last computed theirs, so
// a rig that rewrites its parts every step costs nothing until something reads them, and reads with no
// change anywhere in between return at once. A plain Node between two canvas items ends the chain: the
// item below starts again from the canvas origin, with its own colours, z and material. modulate
// tints the item and its children, self_modulate the item alone; channels above 1 brighten.
//
// Drawing (engine/render/canvas.h): every frame the canvas calls _draw on each visible item, sorted by
// canvas layer, then effective z index, then tree order (parents before children). An item draws with
// its own material, or with its parent's when use_parent_material is set.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/canvas_material.h"
#include "engine/render/canvas_order.h"
#include "engine/render/item_placement.h"
#include "engine/render/rect2i.h"

namespace lk {

class CanvasLayer;
class CanvasPainter;
class Control;

class CanvasItem : public Node {
  public:
    // Runs _global_transform_changed, once each, on the listeners whose chain changed since the last
    // call (the overlap step calls it as it begins).
    static void tell_transform_listeners();
    // While any world is deaf to moves (too many move for hearing each to pay), a transform change tells
    // no listener at all. Counted: each deaf world switches it off once and on again once.
    static void set_transform_listening(bool on) {
        transform_deafness_ += on ? -1 : 1;
        ++listening_switches_;
    }
    static bool transform_listening() { return transform_deafness_ == 0; }
    // Changes whenever listening is switched off or on: a listener that sees it change missed moves.
    static uint64_t listening_switches() { return listening_switches_; }

    CanvasItem() : placement_(ItemPlacement::acquire()) {}
    explicit CanvasItem(std::string name) : Node(std::move(name)), placement_(ItemPlacement::acquire()) {}
    ~CanvasItem() override;
    CanvasItem(const CanvasItem&) = delete;
    CanvasItem& operator=(const CanvasItem&) = delete;

    CanvasItem* as_canvas_item() override { return this; }
    const CanvasItem* as_canvas_item() const override { return this; }
    // The item as a control, else null.
    virtual Control* as_control() { return nullptr; }

    // The local transform; Node2D builds it from position, rotation and scale, Control from its rect.
    const Transform2D& get_transform() const { return placement_->fresh_local(); }
    const Transform2D& get_global_transform() const { return global_of(*placement_); }
    // The item's placement record, alive as long as the item; Node2D keeps its position, rotation and
    // scale there.
    ItemPlacement& placement() { return *placement_; }
    const ItemPlacement& placement() const { return *placement_; }
    // Ask the memory for the field that leads to the record, ahead of a loop reaching this item.
    void prefetch_placement_pointer() const { __builtin_prefetch(&placement_); }
    // The nearest ancestor that is a canvas item, if it is the direct parent.
    CanvasItem* parent_item() const { return parent_item_; }

    bool visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible and every canvas item above visible.
    bool is_visible_in_tree() const;

    Color modulate() const { return modulate_; }
    void set_modulate(Color c) { modulate_ = c; }
    Color self_modulate() const { return self_modulate_; }
    void set_self_modulate(Color c) { self_modulate_ = c; }
    // modulate of every canvas item above multiplied with this one's.
    Color get_global_modulate() const;

    int z_index() const { return z_index_; }
    void set_z_index(int z) {
        z_index_ = z;
        CanvasOrder::changed();
    }
    bool z_as_relative() const { return z_as_relative_; }
    void set_z_as_relative(bool relative) {
        z_as_relative_ = relative;
        CanvasOrder::changed();
    }
    // The z used for sorting: relative z indices add up along the chain of canvas items.
    int get_effective_z_index() const;
    static constexpr int kZMin = -4096;
    static constexpr int kZMax = 4096;

    const Ref<CanvasMaterial>& material() const { return material_; }
    void set_material(Ref<CanvasMaterial> material) { material_ = std::move(material); }
    bool use_parent_material() const { return use_parent_material_; }
    void set_use_parent_material(bool use) { use_parent_material_ = use; }
    // The material this item draws with, following use_parent_material up the chain; null for none.
    const CanvasMaterial* get_effective_material() const;

    // The canvas layer the item draws in (the nearest one above it), or null for the world.
    CanvasLayer* get_canvas_layer() const;
    // Global (world or layer) coordinates to screen (canvas) coordinates: the layer's transform, or the
    // tree's current camera for the world.
    Transform2D get_canvas_transform() const;
    // Local coordinates to screen coordinates.
    Transform2D get_screen_transform() const { return get_canvas_transform() * get_global_transform(); }
    // The pointer in this item's global coordinates.
    Vector2 get_global_mouse_position() const;
    Vector2 get_local_mouse_position() const;

    // Draws the item itself in its local coordinates; the painter applies transform, colour and
    // material. Called by the canvas only.
    virtual void _draw(CanvasPainter& /*painter*/) const {}
    // A rectangle (local coordinates) that the item's children are clipped to, if any.
    virtual std::optional<Rect2> child_clip_rect() const { return std::nullopt; }

    // visible, modulate, self_modulate, z_index, z_as_relative, use_parent_material.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<> visibility_changed;

    // Counts transform and parent changes of every canvas item: a global transform worked out since the
    // count last moved is still right.
    static uint64_t transform_epoch() { return transform_epoch_; }

  protected:
    // Subclasses set their local transform through this.
    void set_local_transform(const Transform2D& t) { set_local_transform_of(*placement_, t); }
    void set_local_origin(Vector2 origin) { set_local_origin_of(*placement_, origin); }
    void transform_changed() { transform_changed_of(*placement_); }
    // The same on a record alone, for a caller that holds the record of an item it knows is alive.
    static void set_local_transform_of(ItemPlacement& p, const Transform2D& t) {
        p.local = t;
        p.local_stale = false;
        transform_changed_of(p);
    }
    // A stale local takes the origin from its parts when it is built.
    static void set_local_origin_of(ItemPlacement& p, Vector2 origin) {
        p.local.origin = origin;
        transform_changed_of(p);
    }
    static void transform_changed_of(ItemPlacement& p) {
        p.parent_stamp = ItemPlacement::kLocalChanged;
        ++transform_epoch_;
        if (transform_deafness_ == 0 && p.transform_listeners != 0)
            tell_listeners_below(p);
    }
    // From now on (until switched off) _global_transform_changed runs at the next
    // tell_transform_listeners after a local transform on the item's chain changed, or the chain itself
    // did; items with no listener below pay nothing for it. Listeners nest: a change above a listener
    // tells that listener alone, which answers for the listeners below it.
    void set_listens_to_global_transform(bool on);
    virtual void _global_transform_changed() {}
    // Changes with every new computation of get_global_transform() (read after it).
    uint64_t global_stamp() const { return placement_->global_stamp; }

    void _parent_changed() override;
    // Runs after `visible` changed, before visibility_changed goes out.
    virtual void _visibility_changed() {}

  private:
    static inline uint64_t transform_epoch_ = 1;
    static inline int transform_deafness_ = 0;
    static inline uint64_t listening_switches_ = 0;

    static const Transform2D& global_of(ItemPlacement& p);
    static void tell_listeners_below(ItemPlacement& p);
    // The listeners' records to tell at the next tell_transform_listeners.
    static std::vector<ItemPlacement*>& told_records();
    // Adds count to the listeners of the record and of every one above it, keeping each parent's list
    // of listening children.
    static void add_listeners_up(ItemPlacement* from, int count);
    static void link_listening(ItemPlacement& p);
    static void unlink_listening(ItemPlacement& p);
    // Takes the item's listeners off its chain, or puts them on it.
    void leave_listening_chain();
    void join_listening_chain();

    // What a read of the global transform touches lives in the record, so a walk up a chain of items
    // never reads the node objects.
    ItemPlacement* placement_;
    CanvasItem* parent_item_ = nullptr;
    Color modulate_{};
    Color self_modulate_{};
    Ref<CanvasMaterial> material_;
    int z_index_ = 0;
    bool z_as_relative_ = true;
    bool visible_ = true;
    bool use_parent_material_ = false;
};

}  // namespace lk
