/*
 * Gives dialogs a full-canvas base that starts hidden and is switched by set_shown. While shown,
 * key events go to FocusRing first, and only what it leaves can reach _on_escape, which derived
 * dialogs override to close themselves.
 */
#include "game/ui/modal_frame.h"

#include "engine/input/input_event.h"
#include "engine/render/canvas_painter.h"
#include "engine/render/letterbox.h"
#include "game/ui/focus_ring.h"
#include "game/ui/ui_look.h"

namespace lk::game {

ModalFrame::ModalFrame(std::string name, Vector2 panel_size) : Control(std::move(name)) {
    set_process_mode(ProcessMode::Always);
    set_anchors_and_offsets_preset(Preset::FullRect);
    set_size({double(kCanvasWidth), double(kCanvasHeight)});
    panel_ = make_child<Panel>("Panel");
    UiLook::dress_panel(*panel_);
    panel_->set_size(panel_size);
    panel_->set_anchors_and_offsets_preset(Preset::Center);
    focus_mark_ = make_child<FocusMark>();
    set_visible(false);
    set_mouse_filter(MouseFilter::Ignore);
    set_modal(true);
}

void ModalFrame::_ready() {
    Control::_ready();
    // Children a derived constructor added come after the mark; moving it last draws it above
    // them. Children added later must be placed below it by their maker.
    move_child(focus_mark_, child_count() - 1);
}

void ModalFrame::set_shown(bool shown) {
    set_visible(shown);
    set_mouse_filter(shown ? MouseFilter::Stop : MouseFilter::Ignore);
    // Focus comes after set_visible, and only inside a tree.
    if (shown && tree())
        FocusRing::focus_first(*panel_);
}

void ModalFrame::_gui_input(InputEvent& event) {
    if (!is_shown() || FocusRing::handle(*panel_, event))
        return;
    const auto* key = event.as<InputEventKey>();
    if (key && key->pressed && !key->echo && key->keycode == SDLK_ESCAPE) {
        event.accept();
        _on_escape();
    }
}

void ModalFrame::_draw(CanvasPainter& painter) const {
    painter.draw_rect({{}, size()}, UiLook::kDim);
}

}  // namespace lk::game
