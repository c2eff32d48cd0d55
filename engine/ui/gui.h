#pragma once
// Gui: the GUI's share of input routing for one scene tree, and its hover and focus state. It installs
// itself as the tree's GUI handler (SceneTree::push_input offers events to it after the _input hooks).
//
// Mouse: the event goes to the top-most control under the pointer (by canvas layer, z index, tree
// order; clipped by clip_contents) whose mouse filter is not Ignore, then up its parent controls while
// their filter is Pass. A Stop control ends the walk and marks the event handled, so world nodes never
// see it; so does a control that accept()s. Wheel steps walk on past Stop controls until someone
// accepts them (a scroll container under buttons still scrolls), and count as handled if a Stop
// control was on the way. A press captures the mouse: motion and the release go to the pressed
// control even outside it, until every button is up.
//
// The picks (each control that takes the mouse, with its place on the screen and its clip) are
// collected by one walk of the tree and kept for the events that follow while nothing they come from
// changes: no step or frame, no node added, removed or moved, no change of a transform, the camera,
// visibility, z index, canvas layer, mouse filter or clip. A handler that changes any of these is seen by
// the very next event.
//
// Hover: the top-most control under the pointer and every control above it (moving onto a child does
// not leave the parent), but those that ignore the mouse; entering and leaving emit mouse_entered
// (outermost first) and mouse_exited (innermost first). Only controls that can process now are hovered
// or get events; the others still block as their filter says.
//
// Keys and text go to the focused control and then its parents until handled. A press on a control
// that takes focus (by click) focuses it; a press on no control at all removes the focus.
//
// Modal: while a modal control (Control::set_modal) is visible, the top-most of them (by canvas layer,
// then drawing order) takes all input. The mouse picks only among it and its descendants, and a point
// on none of them goes to the modal itself, so nothing under it is hovered, pressed or scrolled; walks
// up the parents end at the modal. Keys go to the focused control when it lies inside the modal, else
// to the modal, and no further up. The tree's input scope is the modal, so no _input or
// _unhandled_input hook outside it hears anything either.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/rect2i.h"

namespace lk {

class Control;
class InputEvent;
class InputEventMouse;
class Node;
class SceneTree;

class Gui {
  public:
    // One per tree, made after the tree and gone before it.
    explicit Gui(SceneTree& tree);
    ~Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    // The GUI of a tree, or null.
    static Gui* of(const SceneTree& tree);

    void handle(InputEvent& event);
    // Hover again at the last pointer position: controls move and hide while the mouse stands still.
    // The window layer calls it once a frame.
    void refresh_hover();
    // The pointer left the window: nothing is hovered.
    void pointer_left();

    // The top-most control at a canvas point that takes the mouse (filter not Ignore), or null; while a
    // modal is open, one inside it, or the modal itself.
    Control* control_at(Vector2 point);
    // control_at for each point, in order, from one walk of the tree as it stands.
    std::vector<Control*> controls_at(std::span<const Vector2> points);
    // The modal control that takes all input now, or null.
    Control* modal() const;
    Control* focused() const;
    // Null removes the focus.
    void set_focus(Control* control);
    bool is_hovered(const Control* control) const;

  private:
    struct Pick {
        Control* control;
        Transform2D screen_to_local;
        Rect2 clip;
        bool clipped;
        int layer;
        int canvas;
        int z;
        int order;
    };
    struct Walk {
        Transform2D canvas;  // layer or camera
        int layer;
        int canvas_index;
        int z;
        bool from_item;
        bool clipped;
        Rect2 clip;
    };

    // What the picks were collected from: they stand while every count is the same.
    struct Sources {
        uint64_t structure = 0;
        uint64_t transforms = 0;
        uint64_t order = 0;
        uint64_t steps = 0;
        uint64_t frames = 0;
        Transform2D viewport;
        bool operator==(const Sources&) const = default;
    };

    void collect(const Node& node, const Walk& from);
    // Collects the picks of the whole tree, unless those kept still stand; pick() then answers for a
    // point from them.
    void collect_picks();
    Sources sources() const;
    Control* pick(Vector2 point, Control* modal) const;
    void update_hover(Control* picked);
    void deliver_mouse(InputEventMouse& event, Control* target, bool wheel, const Control* modal);
    void deliver_keys(InputEvent& event, Control* modal);

    SceneTree& tree_;
    WeakRef<Control> focus_;
    WeakRef<Control> capture_;
    std::vector<WeakRef<Control>> hovered_;  // innermost first
    Vector2 pointer_{};
    bool pointer_inside_ = false;
    int next_canvas_ = 0;
    Transform2D viewport_;  // the camera's canvas transform of this pick
    std::vector<Pick> picks_;
    Sources picked_from_;  // the counts start at 1: nothing matches before the first collection
    std::vector<WeakRef<Control>> chain_;
    std::vector<WeakRef<Control>> scratch_;
};

}  // namespace lk
