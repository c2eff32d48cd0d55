/*
 * Looks up the focused control afresh at every draw and outlines it, so no pointer to a control is
 * kept between frames.
 */
#include "game/ui/focus_mark.h"

#include "engine/render/canvas_painter.h"
#include "engine/time/scene_tree.h"
#include "engine/ui/gui.h"
#include "game/ui/ui_look.h"

namespace lk::game {

FocusMark::FocusMark() : Control("FocusMark") {
    set_mouse_filter(MouseFilter::Ignore);
    set_anchors_and_offsets_preset(Preset::FullRect);
}

void FocusMark::_draw(CanvasPainter& painter) const {
    const Gui* gui = tree() ? Gui::of(*tree()) : nullptr;
    const Control* focused = gui ? gui->focused() : nullptr;
    if (!focused || !parent() || !parent()->is_ancestor_of(focused) || !focused->is_visible_in_tree())
        return;
    const Rect2 own = get_screen_rect();
    const Rect2 target = focused->get_screen_rect();
    constexpr double kGap = 3.0;
    // Screen positions are turned into the mark's own coordinates by subtracting its position. A
    // 140 by 42 button gets a frame of 146 by 48 that starts 3 above and left of it.
    painter.draw_rect_outline(
        {target.position - own.position - Vector2{kGap, kGap}, target.size + Vector2{2 * kGap, 2 * kGap}},
        UiLook::kSunGlow, 2.5);
}

}  // namespace lk::game
