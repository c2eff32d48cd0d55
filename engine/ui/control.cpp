/*
 * Keeps a control's rectangle in step with its parent, its minimum size and its children. Anchors
 * and offsets are the stored request; position_ and size_ are derived from them in apply_layout(),
 * the one place that writes both. Setting a position, size or rectangle goes through place(),
 * which turns it back into offsets first. A size change travels down through children_follow(),
 * and a minimum size change travels up through update_minimum_size() to the parent container.
 * Focus and hover are kept by the Gui of the control's tree and are asked for there.
 */
#include "engine/ui/control.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/letterbox.h"
#include "engine/ui/container.h"
#include "engine/ui/gui.h"

namespace lk {

namespace {

struct PresetAnchors {
    double left, top, right, bottom;
};

// Each pair of equal anchors (left and right, or top and bottom) ties both edges to one point, so
// the length stays fixed; a 0 and 1 pair makes that axis stretch with the parent.
PresetAnchors anchors_of(Control::Preset p) {
    using P = Control::Preset;
    switch (p) {
        case P::TopLeft:
            return {0, 0, 0, 0};
        case P::TopRight:
            return {1, 0, 1, 0};
        case P::BottomLeft:
            return {0, 1, 0, 1};
        case P::BottomRight:
            return {1, 1, 1, 1};
        case P::CenterLeft:
            return {0, 0.5, 0, 0.5};
        case P::CenterTop:
            return {0.5, 0, 0.5, 0};
        case P::CenterRight:
            return {1, 0.5, 1, 0.5};
        case P::CenterBottom:
            return {0.5, 1, 0.5, 1};
        case P::Center:
            return {0.5, 0.5, 0.5, 0.5};
        case P::LeftWide:
            return {0, 0, 0, 1};
        case P::TopWide:
            return {0, 0, 1, 0};
        case P::RightWide:
            return {1, 0, 1, 1};
        case P::BottomWide:
            return {0, 1, 1, 1};
        case P::VCenterWide:
            return {0.5, 0, 0.5, 1};
        case P::HCenterWide:
            return {0, 0.5, 1, 0.5};
        case P::FullRect:
            return {0, 0, 1, 1};
    }
    // Reached for a value outside the enum, which is treated as TopLeft.
    return {0, 0, 0, 0};
}

}  // namespace

Control::Control() : Control("Control") {}

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    count_as_control();
}

Control* Control::parent_control() const {
    return dynamic_cast<Control*>(parent_item());
}

Container* Control::parent_container() const {
    return dynamic_cast<Container*>(parent_item());
}

Vector2 Control::parent_area_size() const {
    if (const Control* p = parent_control())
        return p->size_;
    return {double(kCanvasWidth), double(kCanvasHeight)};
}

// In an area 800 wide, anchors of 0.5 with offsets -50 and 50 give edges at 350 and 450. If the
// minimum width is 120, the control runs from 350 to 470: the top-left corner holds and the growth
// goes right and down. The offsets are not touched, so the control shrinks back once the minimum
// allows it.
void Control::apply_layout() {
    const Vector2 area = parent_area_size();
    const Vector2 top_left{anchors_[Left] * area.x + offsets_[Left], anchors_[Top] * area.y + offsets_[Top]};
    const Vector2 bottom_right{anchors_[Right] * area.x + offsets_[Right],
                               anchors_[Bottom] * area.y + offsets_[Bottom]};
    const Vector2 min = get_combined_minimum_size();
    const Vector2 size{std::max(bottom_right.x - top_left.x, min.x),
                       std::max(bottom_right.y - top_left.y, min.y)};
    const bool moved = top_left != position_, grown = size != size_;
    // Both fields are stored before any hook or signal runs, so handlers read the new rectangle.
    position_ = top_left;
    size_ = size;
    if (moved || grown)
        rebuild_transform();
    // A plain move stops here, since children are placed relative to this control and depend on
    // its size alone. Children are laid out before _resized() and the signal, so both see them in
    // place.
    if (grown) {
        children_follow();
        _resized();
        resized.emit();
    }
}

// Solves the anchor equation for the offsets and leaves the anchors alone, so the control still
// follows its parent later. With both side anchors at 1 in an area of 800, position 700 and width
// 80 give offsets -100 and -20; if the area grows to 1000, the control moves to 900.
void Control::place(Vector2 position, Vector2 size) {
    const Vector2 area = parent_area_size();
    offsets_[Left] = position.x - anchors_[Left] * area.x;
    offsets_[Top] = position.y - anchors_[Top] * area.y;
    offsets_[Right] = position.x + size.x - anchors_[Right] * area.x;
    offsets_[Bottom] = position.y + size.y - anchors_[Bottom] * area.y;
    apply_layout();
}

// A container decides its children's cells itself, so it sorts; under a plain control the children
// lay themselves out from their own anchors. Child nodes that are not controls are skipped.
void Control::children_follow() {
    if (auto* container = dynamic_cast<Container*>(this)) {
        container->queue_sort();
        return;
    }
    for (Node* child : children()) {
        if (auto* c = dynamic_cast<Control*>(child))
            c->apply_layout();
    }
}

void Control::rebuild_transform() {
    Transform2D t = Transform2D::from_parts({}, rotation_, scale_);
    // Chosen so that the pivot stays at position_ + pivot_offset_ whatever the rotation and scale.
    // With position 10, pivot 5 and scale 2 on one axis, the origin is 10 + 5 - 10 = 5, and the
    // pivot lands at 5 + 2 * 5 = 15.
    t.origin = position_ + pivot_offset_ - t.basis_xform(pivot_offset_);
    set_local_transform(t);
}

void Control::set_position(Vector2 position) {
    place(position, size_);
}

void Control::set_size(Vector2 size) {
    place(position_, size);
}

void Control::set_rect(const Rect2& rect) {
    place(rect.position, rect.size);
}

void Control::set_global_position(Vector2 position) {
    // Without a parent item the identity is used, so global and local positions are the same.
    const Transform2D parent = parent_item() ? parent_item()->get_global_transform() : Transform2D{};
    set_position(parent.affine_inverse().xform(position));
}

Rect2 Control::get_screen_rect() const {
    const Transform2D t = get_screen_transform();
    return {t.origin, size_ * t.scale()};
}

void Control::set_rotation(double radians) {
    rotation_ = radians;
    rebuild_transform();
}

void Control::set_scale(Vector2 scale) {
    scale_ = scale;
    rebuild_transform();
}

void Control::set_pivot_offset(Vector2 pivot) {
    pivot_offset_ = pivot;
    rebuild_transform();
}

void Control::set_anchor(Side side, double anchor, bool keep_offset) {
    const Vector2 area = parent_area_size();
    const double extent = (side == Left || side == Right) ? area.x : area.y;
    // Must run before the anchor is replaced, as it needs the old one. Moving an anchor from 0 to
    // 1 in an area of 800 turns an offset of 100 into -700, and the edge stays at 100.
    if (!keep_offset)
        offsets_[side] += (anchors_[side] - anchor) * extent;
    anchors_[side] = anchor;
    apply_layout();
}

void Control::set_offset(Side side, double offset) {
    offsets_[side] = offset;
    apply_layout();
}

void Control::set_anchors_preset(Preset preset) {
    const PresetAnchors a = anchors_of(preset);
    anchors_[Left] = a.left;
    anchors_[Top] = a.top;
    anchors_[Right] = a.right;
    anchors_[Bottom] = a.bottom;
    // Laid out once all four anchors are in place, so no half-changed rectangle reaches the resize
    // hooks.
    apply_layout();
}

void Control::set_anchors_and_offsets_preset(Preset preset) {
    const PresetAnchors a = anchors_of(preset);
    const Vector2 size = size_;
    anchors_[Left] = a.left;
    anchors_[Top] = a.top;
    anchors_[Right] = a.right;
    anchors_[Bottom] = a.bottom;
    // Edges anchored together keep the size around their anchor point; edges anchored apart stretch.
    auto axis = [&](Side lo, Side hi, double length) {
        if (anchors_[lo] == anchors_[hi]) {
            // For a length of 100, an anchor of 0 gives offsets 0 and 100, an anchor of 1 gives
            // -100 and 0, and 0.5 gives -50 and 50. The exact comparisons work because the anchors
            // come straight from the preset table.
            const double start = anchors_[lo] == 0.0 ? 0.0 : anchors_[lo] == 1.0 ? -length : -length / 2.0;
            offsets_[lo] = start;
            offsets_[hi] = start + length;
        } else {
            offsets_[lo] = 0.0;
            offsets_[hi] = 0.0;
        }
    };
    axis(Left, Right, size.x);
    axis(Top, Bottom, size.y);
    apply_layout();
}

void Control::set_custom_minimum_size(Vector2 size) {
    // Negative lengths become 0, which also keeps the combined minimum from going below 0.
    custom_minimum_size_ = {std::max(0.0, size.x), std::max(0.0, size.y)};
    update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
    const Vector2 own = get_minimum_size();
    return {std::max(own.x, custom_minimum_size_.x), std::max(own.y, custom_minimum_size_.y)};
}

// Inside a container the control must not lay itself out, since the new minimum may shift its
// siblings too; the container sorts and places it through set_rect(). Elsewhere apply_layout()
// takes up the new minimum directly.
void Control::update_minimum_size() {
    minimum_size_changed.emit();
    if (Container* c = parent_container())
        c->queue_sort();
    else
        apply_layout();
}

void Control::set_size_flags_horizontal(int flags) {
    size_flags_[0] = flags;
    if (Container* c = parent_container())
        c->queue_sort();
}

void Control::set_size_flags_vertical(int flags) {
    size_flags_[1] = flags;
    if (Container* c = parent_container())
        c->queue_sort();
}

void Control::set_size_flags_stretch_ratio(double ratio) {
    LK_FAIL_COND(ratio < 0.0, "a negative stretch ratio");
    stretch_ratio_ = ratio;
    if (Container* c = parent_container())
        c->queue_sort();
}

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    // A control that no longer takes focus must not go on holding it. The mode is stored first, so
    // whatever runs on the focus change already reads None.
    if (mode == FocusMode::None)
        release_focus();
}

void Control::set_disabled(bool disabled) {
    // Setting the same value again does not run the _disabled_changed() hook.
    if (disabled == disabled_)
        return;
    disabled_ = disabled;
    _disabled_changed();
}

// Needs a tree that has a Gui and a focus mode other than None.
void Control::grab_focus() {
    Gui* gui = tree() ? Gui::of(*tree()) : nullptr;
    LK_FAIL_COND(!gui, name() + " is in no tree with a GUI");
    LK_FAIL_COND(focus_mode_ == FocusMode::None, name() + " takes no focus");
    gui->set_focus(this);
}

void Control::set_modal(bool modal) {
    if (modal)
        add_to_group(std::string(kModalGroup));
    else
        remove_from_group(std::string(kModalGroup));
}

void Control::release_focus() {
    // has_focus() is true only when both the tree and its Gui exist, so neither pointer is null
    // here.
    if (has_focus())
        Gui::of(*tree())->set_focus(nullptr);
}

bool Control::has_focus() const {
    const Gui* gui = tree() ? Gui::of(*tree()) : nullptr;
    return gui && gui->focused() == this;
}

bool Control::is_hovered() const {
    const Gui* gui = tree() ? Gui::of(*tree()) : nullptr;
    return gui && gui->is_hovered(this);
}

bool Control::has_point(Vector2 local) const {
    return Rect2{{}, size_}.has_point(local);
}

std::optional<Rect2> Control::child_clip_rect() const {
    if (!clip_contents_)
        return std::nullopt;
    return Rect2{{}, size_};
}

void Control::_parent_changed() {
    // parent_item() still names the old parent here.
    Container* old = parent_container();
    CanvasItem::_parent_changed();
    // The old container was looked up before the base call because it cannot be found afterwards.
    // It sorts to close the gap; then the new container gives the control a cell, or the control
    // lays itself out against its new parent area.
    if (old)
        old->queue_sort();
    if (Container* c = parent_container())
        c->queue_sort();
    else
        apply_layout();
}

// Hidden children take no cell, so the container has to share out its room again. Outside a
// container a change of visibility moves nothing.
void Control::_visibility_changed() {
    if (Container* c = parent_container())
        c->queue_sort();
}

// A branch needs both the name and a fitting value type, so a known name with the wrong type goes
// on to CanvasItem. Values pass through the setters, so layout and signals follow as they do for
// calls from code.
bool Control::set_property(std::string_view name, const Variant& value) {
    const Vector2* v = value.get_vector2();
    const bool* b = value.get_bool();
    if (name == "position" && v) {
        set_position(*v);
    } else if (name == "size" && v) {
        set_size(*v);
    } else if (name == "scale" && v) {
        set_scale(*v);
    } else if (name == "pivot_offset" && v) {
        set_pivot_offset(*v);
    } else if (name == "custom_minimum_size" && v) {
        set_custom_minimum_size(*v);
    } else if (name == "rotation" && value.is_number()) {
        set_rotation(value.to_real());
    } else if (name == "disabled" && b) {
        set_disabled(*b);
    } else if (name == "clip_contents" && b) {
        // The range is checked before the cast, so mouse_filter_ never gets a number that names no
        // MouseFilter.
        set_clip_contents(*b);
    } else if (name == "mouse_filter" && value.get_int() && *value.get_int() >= 0 && *value.get_int() <= 2) {
        set_mouse_filter(static_cast<MouseFilter>(*value.get_int()));
    } else if (name == "size_flags_horizontal" && value.get_int()) {
        set_size_flags_horizontal(int(*value.get_int()));
    } else if (name == "size_flags_vertical" && value.get_int()) {
        set_size_flags_vertical(int(*value.get_int()));
    } else {
        return CanvasItem::set_property(name, value);
    }
    return true;
}

Variant Control::get_property(std::string_view name) const {
    if (name == "position")
        return position_;
    if (name == "size")
        return size_;
    if (name == "scale")
        return scale_;
    if (name == "pivot_offset")
        return pivot_offset_;
    if (name == "custom_minimum_size")
        return custom_minimum_size_;
    if (name == "rotation")
        return rotation_;
    if (name == "disabled")
        return disabled_;
    if (name == "clip_contents")
        return clip_contents_;
    // Given out as the same integer that set_property() takes, so a value read here can be set
    // again.
    if (name == "mouse_filter")
        return int(mouse_filter_);
    if (name == "size_flags_horizontal")
        return size_flags_[0];
    if (name == "size_flags_vertical")
        return size_flags_[1];
    return CanvasItem::get_property(name);
}

}  // namespace lk
