#pragma once
// CanvasItem: a node that has a place on the 2D canvas: a local transform, visibility, colour
// modulation and a draw order.
//
// The global transform is the parent canvas item's global transform times the local one, cached and
// recomputed only after a change above it. A plain Node between two canvas items ends the chain: the
// item below starts again from the canvas origin. modulate tints the item and its children,
// self_modulate the item alone; channels above 1 brighten.
#include "engine/core/math.h"
#include "engine/core/node.h"

namespace lk {

class CanvasItem : public Node {
  public:
    using Node::Node;

    // The local transform; Node2D builds it from position, rotation and scale.
    virtual Transform2D get_transform() const { return {}; }
    const Transform2D& get_global_transform() const;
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
    void set_z_index(int z) { z_index_ = z; }
    bool z_as_relative() const { return z_as_relative_; }
    void set_z_as_relative(bool relative) { z_as_relative_ = relative; }
    // The z used for sorting: relative z indices add up along the chain of canvas items.
    int get_effective_z_index() const;

    // visible, modulate, self_modulate, z_index, z_as_relative.
    bool set_property(std::string_view name, const Variant& value) override;
    Variant get_property(std::string_view name) const override;

    Signal<> visibility_changed;

  protected:
    // Subclasses call this whenever their local transform changes.
    void transform_changed();
    void _parent_changed() override;

  private:
    void invalidate_global();

    CanvasItem* parent_item_ = nullptr;
    mutable Transform2D global_;
    mutable bool global_dirty_ = true;
    Color modulate_{};
    Color self_modulate_{};
    int z_index_ = 0;
    bool z_as_relative_ = true;
    bool visible_ = true;
};

}  // namespace lk
