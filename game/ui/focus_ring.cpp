/*
 * Turns key events into focus moves, slider steps and check box toggles for one panel. The ring is
 * collected from the tree anew on each call and nothing is stored, so controls that were shown,
 * hidden, enabled or removed since the last key are accounted for. handle tries the moves first,
 * then acts on the focused control, and leaves other keys unaccepted.
 */
#include "game/ui/focus_ring.h"

#include <algorithm>
#include <vector>

#include "engine/ui/base_button.h"
#include "engine/ui/range.h"

namespace lk::game {

namespace {

// Walks depth first, so a control comes before the controls inside it; nodes that are no controls
// are passed through.
void collect(const Node& node, std::vector<Control*>& out) {
    for (Node* child : node.children()) {
        auto* control = dynamic_cast<Control*>(child);
        // A hidden control drops its whole subtree, while a disabled or unfocusable one is only
        // left out itself and its children are still searched.
        if (control && !control->visible())
            continue;
        if (control && control->focus_mode() != Control::FocusMode::None && !control->disabled())
            out.push_back(control);
        collect(*child, out);
    }
}

// Null when nothing in the ring has the focus, also when the focus is outside the panel.
Control* focused_in(const std::vector<Control*>& ring) {
    const auto at = std::ranges::find_if(ring, [](const Control* c) { return c->has_focus(); });
    return at == ring.end() ? nullptr : *at;
}

}  // namespace

bool FocusRing::focus_first(Control& panel) {
    std::vector<Control*> ring;
    collect(panel, ring);
    if (ring.empty())
        return false;
    ring.front()->grab_focus();
    return true;
}

void FocusRing::move(Control& panel, int direction) {
    std::vector<Control*> ring;
    collect(panel, ring);
    if (ring.empty())
        return;
    // Without a focused control this searches for null, which the ring never holds, so it ends at
    // end().
    const auto at = std::ranges::find(ring, focused_in(ring));
    const int count = int(ring.size());
    // With no focus yet, forward starts at the first control and backward at the last. Adding
    // count keeps the remainder from going negative: in a ring of 4, from index 0 by -1, -1 % 4 is
    // -1, plus 4 gives 3, the last.
    const int index = at == ring.end() ? (direction > 0 ? 0 : count - 1)
                                       : ((int(at - ring.begin()) + direction) % count + count) % count;
    ring[size_t(index)]->grab_focus();
}

bool FocusRing::handle(Control& panel, InputEvent& event) {
    const auto* key = event.as<InputEventKey>();
    if (!key || !key->pressed)
        return false;
    const SDL_Keycode code = key->keycode;
    if (code == SDLK_TAB || code == SDLK_DOWN || code == SDLK_UP) {
        move(panel, code == SDLK_UP || (code == SDLK_TAB && key->modifiers.shift) ? -1 : 1);
        event.accept();
        return true;
    }
    std::vector<Control*> ring;
    collect(panel, ring);
    Control* focused = focused_in(ring);
    if (auto* slider = dynamic_cast<Range*>(focused); slider && (code == SDLK_LEFT || code == SDLK_RIGHT)) {
        // A stepless slider from 0 to 100 moves by 5.
        const double step =
            slider->step() > 0.0 ? slider->step() : (slider->max_value() - slider->min_value()) / 20.0;
        slider->set_value(slider->value() + (code == SDLK_RIGHT ? step : -step));
        event.accept();
        return true;
    }
    auto* box = dynamic_cast<BaseButton*>(focused);
    // Key repeats are left out, so holding the key does not flip the box back and forth.
    if (box && box->toggle_mode() && !key->echo &&
        (code == SDLK_RETURN || code == SDLK_KP_ENTER || code == SDLK_SPACE)) {
        // The state changes before pressed goes out, so listeners read the new one. The weak
        // reference guards the emit in case the box is gone after the change.
        WeakRef<BaseButton> self = box;
        box->set_pressed(!box->button_pressed());
        if (self)
            box->pressed.emit();
        event.accept();
        return true;
    }
    return false;
}

}  // namespace lk::game
