#pragma once
// FocusMark: a sun-coloured frame drawn around the control that has the keyboard focus, when that
// control lies below the mark's parent; so a player steering a dialog with the keys sees where they
// are. It covers its parent, draws on top of its siblings (its parent keeps it last) and ignores the
// mouse.
#include "engine/ui/control.h"

namespace lk::game {

class FocusMark : public Control {
  public:
    FocusMark();

    void _draw(CanvasPainter& painter) const override;
};

}  // namespace lk::game
