/*
 * Routes input events to controls and tracks which control is hovered, focused or holding the
 * mouse. A mouse event looks up the control under the pointer in a kept flat list, updates hover
 * from it, sets capture and focus on a press, and then climbs from its target through the parents.
 * Other events skip this and climb from the focused control. Handlers may free or move controls,
 * so focus, capture, hover and the climbing chains are weak references, checked again before use.
 * An open modal bounds both climbs.
 */
#include "engine/ui/gui.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/input/input_event.h"
#include "engine/render/camera_2d.h"
#include "engine/render/canvas_layer.h"
#include "engine/render/canvas_order.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/control.h"

namespace lk {

namespace {

// Holds plain pointers and owns nothing: each Gui adds its entry when built and erases it when
// destroyed. Being a local static, the list exists by the first call.
std::vector<std::pair<const SceneTree*, Gui*>>& registry() {
    static std::vector<std::pair<const SceneTree*, Gui*>> guis;
    return guis;
}

// Transforms all four corners, since under rotation two opposite ones don't give the extremes. The
// result is the upright box around the control, so the clip of a rotated control is larger than
// the control itself.
Rect2 screen_bounds(const Transform2D& to_screen, Vector2 size) {
    Vector2 lo{1e18, 1e18}, hi{-1e18, -1e18};
    for (Vector2 c : {Vector2{}, Vector2{size.x, 0.0}, size, Vector2{0.0, size.y}}) {
        const Vector2 p = to_screen.xform(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

Rect2 overlap(const Rect2& a, const Rect2& b) {
    const Vector2 lo{std::max(a.position.x, b.position.x), std::max(a.position.y, b.position.y)};
    const Vector2 hi{std::min(a.end().x, b.end().x), std::min(a.end().y, b.end().y)};
    // Rectangles that don't meet give a zero size instead of a negative one.
    return {lo, {std::max(0.0, hi.x - lo.x), std::max(0.0, hi.y - lo.y)}};
}

bool contains(const std::vector<WeakRef<Control>>& list, const Control* c) {
    return std::any_of(list.begin(), list.end(), [c](const WeakRef<Control>& w) { return w.get() == c; });
}

// The event at a control: a copy with the pointer in the control's coordinates.
template <class E>
bool offer(Control& c, const E& event, const Transform2D& screen_to_local) {
    E local = event;
    local.position = screen_to_local.xform(event.position);
    c._gui_input(local);
    return local.handled();
}

bool inside(const Node* modal, const Node* node) {
    return node == modal || modal->is_ancestor_of(node);
}

int layer_of(const CanvasItem& item) {
    const CanvasLayer* layer = item.get_canvas_layer();
    return layer ? layer->layer() : 0;
}

// Child indices from the root: a later sibling, and anything inside a node, draws over it.
std::vector<int> tree_path(const Node& node) {
    std::vector<int> path;
    for (const Node* n = &node; n->parent(); n = n->parent())
        path.push_back(n->index_in_parent());
    std::reverse(path.begin(), path.end());
    return path;
}

bool drawn_over(const Control& a, const Control& b) {
    if (layer_of(a) != layer_of(b))
        return layer_of(a) > layer_of(b);
    // Vectors compare element by element, and a prefix is the smaller: {0, 2} is over {0, 1, 5},
    // which is over its own ancestor {0, 1}.
    return tree_path(a) > tree_path(b);
}

constexpr uint32_t kHeldButtons = mouse_button_bit(MouseButton::Left) | mouse_button_bit(MouseButton::Right) |
                                  mouse_button_bit(MouseButton::Middle);

}  // namespace

Gui::Gui(SceneTree& tree) : tree_(tree) {
    registry().emplace_back(&tree, this);
    tree_.set_gui_input_handler([this](InputEvent& event) { handle(event); });
    // The modal is looked up at each call, so the scope follows modals as they open and close.
    tree_.set_input_scope([this]() -> Node* { return modal(); });
}

Gui::~Gui() {
    // Both callbacks capture this, so they have to be gone from the tree before the object is.
    tree_.set_gui_input_handler({});
    tree_.set_input_scope({});
    std::erase_if(registry(), [this](const auto& entry) { return entry.second == this; });
}

Gui* Gui::of(const SceneTree& tree) {
    for (const auto& [t, gui] : registry()) {
        if (t == &tree)
            return gui;
    }
    return nullptr;
}

void Gui::collect(const Node& node, const Walk& from) {
    for (Node* child : node.children()) {
        // Nothing to pick there; the layers it passes by keep the drawing order of those that follow.
        if (!child->controls_in_subtree())
            continue;
        if (auto* item = child->as_canvas_item()) {
            if (!item->visible())
                continue;
            Walk here = from;
            // A parent that is no canvas item breaks the chain: z and clip start afresh below it,
            // while canvas transform and layer carry on.
            if (!from.from_item) {
                here.z = 0;
                here.clipped = false;
            }
            here.from_item = true;
            // Clamped at each level, so children add to the clamped value. A relative z index of 1
            // under a parent at 2 gives 3.
            here.z = std::clamp(item->z_as_relative() ? here.z + item->z_index() : item->z_index(),
                                CanvasItem::kZMin, CanvasItem::kZMax);
            if (auto* control = item->as_control()) {
                const Transform2D to_screen = here.canvas * control->get_global_transform();
                if (control->mouse_filter() != Control::MouseFilter::Ignore) {
                    // The list size serves as a running number. Parents are added before their
                    // children and siblings in order, so a higher number is drawn later.
                    picks_.push_back({control, to_screen.affine_inverse(), here.clip, here.clipped,
                                      here.layer, here.canvas_index, here.z, int(picks_.size())});
                }
                // Comes after the control's own pick is stored: clipping limits the descendants,
                // not the control itself. Nested clips can only shrink.
                if (control->clip_contents()) {
                    const Rect2 r = screen_bounds(to_screen, control->size());
                    here.clip = here.clipped ? overlap(here.clip, r) : r;
                    here.clipped = true;
                }
            }
            collect(*item, here);
        } else if (auto* layer = child->as_canvas_layer()) {
            if (!layer->visible())
                continue;
            // A layer inherits neither z, clip nor transform from its surroundings. Its own canvas
            // number separates layers that share a layer number: the one walked later wins.
            collect(
                *layer,
                Walk{
                    layer->canvas_transform(viewport_), layer->layer(), next_canvas_++, 0, false, false, {}});
        } else {
            Walk broken = from;
            broken.from_item = false;
            collect(*child, broken);
        }
    }
}

Control* Gui::modal() const {
    Control* top = nullptr;
    for (Node* node : tree_.get_nodes_in_group(Control::kModalGroup)) {
        auto* control = dynamic_cast<Control*>(node);
        if (control && control->is_visible_in_tree() && (!top || drawn_over(*control, *top)))
            top = control;
    }
    return top;
}

Control* Gui::control_at(Vector2 point) {
    collect_picks();
    return pick(point, modal());
}

std::vector<Control*> Gui::controls_at(std::span<const Vector2> points) {
    collect_picks();
    // Looked up once, since nothing between the points can change it.
    Control* modal = this->modal();
    std::vector<Control*> found;
    found.reserve(points.size());
    for (Vector2 point : points)
        found.push_back(pick(point, modal));
    return found;
}

Gui::Sources Gui::sources() const {
    return {tree_.root()->structure_version(),
            CanvasItem::transform_epoch(),
            CanvasOrder::epoch(),
            tree_.physics_frames(),
            tree_.process_frames(),
            Camera2D::canvas_transform_for(tree_)};
}

void Gui::collect_picks() {
    // The picks hold plain Control pointers, so the structure version must be among the sources: a
    // list kept across a removal could name a control that is gone.
    const Sources now = sources();
    if (now == picked_from_)
        return;
    picked_from_ = now;
    picks_.clear();
    // Number 0 is the root's own canvas, passed to the walk below.
    next_canvas_ = 1;
    viewport_ = now.viewport;
    collect(*tree_.root(), Walk{viewport_, 0, 0, 0, false, false, {}});
}

Control* Gui::pick(Vector2 point, Control* modal) const {
    Control* best = nullptr;
    const Pick* best_pick = nullptr;
    for (const Pick& p : picks_) {
        if ((p.clipped && !p.clip.has_point(point)) || (modal && !inside(modal, p.control)))
            continue;
        if (!p.control->has_point(p.screen_to_local.xform(point)))
            continue;
        // Compares layer first, then canvas, z and order: a control on layer 1 with z 0 beats one
        // on layer 0 with z 100.
        if (!best_pick || std::tie(p.layer, p.canvas, p.z, p.order) >
                              std::tie(best_pick->layer, best_pick->canvas, best_pick->z, best_pick->order)) {
            best_pick = &p;
            best = p.control;
        }
    }
    return best ? best : modal;
}

Control* Gui::focused() const {
    return focus_.get();
}

void Gui::set_focus(Control* control) {
    Control* old = focus_.get();
    if (old == control)
        return;
    // Stored before anyone is told, so handlers asking focused() get the new control. The weak
    // reference is needed because the old control's handlers may free the new one before its turn.
    focus_ = control;
    WeakRef<Control> next = control;
    if (old) {
        old->_focus_changed();
        old->focus_exited.emit();
    }
    if (Control* c = next.get()) {
        c->_focus_changed();
        c->focus_entered.emit();
    }
}

bool Gui::is_hovered(const Control* control) const {
    return control && contains(hovered_, control);
}

void Gui::update_hover(Control* picked) {
    scratch_.clear();
    for (Control* c = picked; c; c = c->parent_control()) {
        // Tested control by control without ending the walk, so an ignoring or paused control is
        // left out while its parents can still be hovered.
        if (c->mouse_filter() != Control::MouseFilter::Ignore && c->can_process())
            scratch_.emplace_back(c);
    }
    // The new list is in place before a handler runs, so is_hovered() already gives the new
    // answer. Controls in both lists hear nothing: moving from a child to its parent only exits
    // the child.
    std::vector<WeakRef<Control>> old = std::exchange(hovered_, scratch_);
    for (const WeakRef<Control>& w : old) {
        Control* c = w.get();
        if (c && !contains(hovered_, c)) {
            c->_hover_changed();
            c->mouse_exited.emit();
        }
    }
    for (auto it = hovered_.rbegin(); it != hovered_.rend(); ++it) {
        WeakRef<Control> w = *it;
        Control* c = w.get();
        if (c && !contains(old, c)) {
            c->_hover_changed();
            c->mouse_entered.emit();
        }
    }
}

void Gui::refresh_hover() {
    update_hover(pointer_inside_ ? control_at(pointer_) : nullptr);
}

void Gui::pointer_left() {
    pointer_inside_ = false;
    update_hover(nullptr);
}

void Gui::handle(InputEvent& event) {
    Control* modal = this->modal();
    auto* mouse = event.as<InputEventMouse>();
    if (!mouse) {
        deliver_keys(event, modal);
        return;
    }
    pointer_ = mouse->position;
    pointer_inside_ = true;
    Control* picked = control_at(pointer_);
    const auto* button = event.as<InputEventMouseButton>();
    const bool wheel = button && is_wheel(button->button);
    const bool press = button && button->pressed && !wheel;
    Control* target = picked;
    Control* captured = capture_.get();
    // Only motion and releases follow the capture; wheel steps and new presses go by position. If
    // a modal opens during a drag, a captured control outside it no longer gets the events.
    if (captured && captured->is_inside_tree() && !wheel && !press && (!modal || inside(modal, captured)))
        target = captured;
    // Uses the picked control, not the target, so dragging off a captured control ends its hover
    // although it still gets the motion.
    update_hover(picked);
    if (press) {
        capture_ = target;
        Control* focusable = nullptr;
        // Climbs to the nearest control that can take focus and stops at the modal. If there is
        // none, the focus stays, unless the press hit no control at all.
        for (Control* c = target; c && !focusable; c = c == modal ? nullptr : c->parent_control()) {
            if (c->focus_mode() != Control::FocusMode::None && c->can_process() && !c->disabled())
                focusable = c;
        }
        if (focusable)
            set_focus(focusable);
        else if (!target)
            set_focus(nullptr);
    }
    deliver_mouse(*mouse, target, wheel, modal);
    // Comes after delivery, so that the controls inside the modal see the event first.
    if (modal)
        event.accept();
    // Released only after delivery, so the captured control gets its own release. Letting go of
    // left while right is held keeps the capture, as the mask still has a held button.
    if (button && !button->pressed && (mouse->button_mask & kHeldButtons) == 0)
        capture_.reset();
}

void Gui::deliver_mouse(InputEventMouse& event, Control* target, bool wheel, const Control* modal) {
    // The path is fixed before the first handler runs, so reparenting in a handler doesn't
    // redirect the event. A control freed or taken out of the tree ends the walk.
    chain_.clear();
    for (Control* c = target; c; c = c == modal ? nullptr : c->parent_control())
        chain_.emplace_back(c);
    bool stopped = false;
    for (const WeakRef<Control>& w : chain_) {
        Control* c = w.get();
        if (!c || !c->is_inside_tree())
            break;
        if (c->mouse_filter() == Control::MouseFilter::Ignore)
            continue;
        if (c->can_process() && !c->disabled()) {
            // Computed at each step and not taken from the pick, since a handler further down may
            // have moved this control.
            const Transform2D to_local = c->get_screen_transform().affine_inverse();
            bool taken = false;
            if (auto* mb = event.as<InputEventMouseButton>())
                taken = offer(*c, *mb, to_local);
            else if (auto* mm = event.as<InputEventMouseMotion>())
                taken = offer(*c, *mm, to_local);
            // The handler accepted its copy, so the mark has to be passed on to the original
            // event.
            if (taken) {
                event.accept();
                return;
            }
        }
        // Reached by disabled and paused controls too: they get no event but still block it.
        if (c->mouse_filter() == Control::MouseFilter::Stop) {
            stopped = true;
            if (!wheel)
                break;
        }
    }
    if (stopped)
        event.accept();
}

void Gui::deliver_keys(InputEvent& event, Control* modal) {
    Control* focused = focus_.get();
    // The focus is passed over for this event, not cleared: a hidden control gets keys again once
    // it is shown.
    if (focused && (!focused->is_inside_tree() || !focused->is_visible_in_tree()))
        focused = nullptr;
    if (modal && (!focused || !inside(modal, focused)))
        focused = modal;
    if (!focused)
        return;
    chain_.clear();
    for (Control* c = focused; c; c = c == modal ? nullptr : c->parent_control())
        chain_.emplace_back(c);
    for (const WeakRef<Control>& w : chain_) {
        Control* c = w.get();
        if (!c || !c->is_inside_tree())
            return;
        if (!c->can_process() || c->disabled())
            continue;
        // Keys carry no position, so the event itself is passed on and its handled mark can be
        // read directly.
        c->_gui_input(event);
        if (event.handled())
            return;
    }
}

}  // namespace lk
