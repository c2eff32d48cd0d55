#pragma once
// FocusRing: keyboard use of a panel of controls. The ring is every visible, enabled control below the
// panel that takes focus, in tree order. Tab and Down move the focus to the next, Shift+Tab and Up to
// the one before (wrapping around); on a focused slider Left and Right move its value by one step (a
// twentieth of its range when it has no step); Enter or Space on a focused check box toggles it. Push
// buttons answer Enter and Space themselves (QRVButtonBase).
#include "engine/input/input_event.h"
#include "engine/ui/control.h"

namespace lk::game {

class FocusRing {
  public:
    // Handles the key if it is one of the above; returns whether it did (the event is then accepted).
    static bool handle(Control& panel, InputEvent& event);
    // Focuses the first control of the ring; false when it has none.
    static bool focus_first(Control& panel);
    // Moves the focus by +1 or -1 along the ring.
    static void move(Control& panel, int direction);
};

}  // namespace lk::game
