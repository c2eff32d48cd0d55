/*
 * Turns pointer input into a value of the range and draws that value. Press and motion share one
 * mapping from x to ratio, and drawing places the grabber with the same margins, half a grabber at
 * each end. A left press starts a drag, motion counts only during one, and the release ends it.
 */
#include "engine/ui/h_slider.h"

#include <algorithm>

#include "engine/input/input_event.h"
#include "engine/render/canvas_painter.h"

namespace lk {

HSlider::HSlider() : HSlider("HSlider") {}

HSlider::HSlider(std::string name) : Range(std::move(name)) {
    set_focus_mode(FocusMode::All);
}

void HSlider::follow(double x) {
    // The grabber's centre travels the width less one grabber. At width 116 the track is 100, so x
    // = 58 gives (58 - 8) / 100 = 0.5. The lower bound of 1 avoids dividing by zero in a narrow
    // control.
    const double track = std::max(1.0, size().x - kGrabber);
    set_ratio((x - kGrabber / 2.0) / track);
}

void HSlider::_gui_input(InputEvent& event) {
    if (!editable_)
        return;
    if (const auto* mb = event.as<InputEventMouseButton>()) {
        if (mb->button == MouseButton::Left) {
            dragging_ = mb->pressed;
            if (mb->pressed)
                follow(mb->position.x);
            event.accept();
        } else if (mb->pressed &&
                   (mb->button == MouseButton::WheelUp || mb->button == MouseButton::WheelDown)) {
            // For a range of 0 to 100 without a step, s is 5, and a factor of 3 moves the value by
            // 15. Factors below 1 count as 1.
            const double s = step() > 0.0 ? step() : (max_value() - min_value()) / 20.0;
            set_value(value() + (mb->button == MouseButton::WheelUp ? s : -s) * std::max(1.0, mb->factor));
            event.accept();
        }
    } else if (const auto* mm = event.as<InputEventMouseMotion>()) {
        if (dragging_) {
            follow(mm->position.x);
            event.accept();
        }
    }
}

void HSlider::_draw(CanvasPainter& painter) const {
    const double track = std::max(0.0, size().x - kGrabber);
    const double y = size().y / 2.0;
    const float alpha = editable_ ? 1.0f : 0.5f;
    const Color tint{1, 1, 1, alpha};
    const double h = pictures_.track_height;
    const Rect2 bed{{kGrabber / 2.0, y - h / 2.0}, {track, h}};
    if (const Texture2D* t = pictures_.track.get())
        painter.draw_texture_rect(*t, bed, {{}, t->size()}, false, false, tint);
    else
        painter.draw_rect(bed, {0.15f, 0.15f, 0.18f, alpha});
    // The source below is cut by the same ratio as this rectangle, so the picture keeps its scale
    // as the value changes.
    const Rect2 filled{bed.position, {track * ratio(), h}};
    if (const Texture2D* f = pictures_.fill.get())
        painter.draw_texture_rect(*f, filled, {{}, {f->size().x * ratio(), f->size().y}}, false, false, tint);
    else
        painter.draw_rect(filled, {0.55f, 0.85f, 0.4f, alpha});
    const bool lit = is_hovered() || dragging_;
    const Texture2D* grab =
        lit && pictures_.grabber_hover ? pictures_.grabber_hover.get() : pictures_.grabber.get();
    if (grab) {
        // The left edge is at track * ratio, which puts the centre half a grabber further, the
        // inverse of follow().
        painter.draw_texture_rect(*grab, {{track * ratio(), 0.0}, {kGrabber, size().y}}, {{}, grab->size()},
                                  false, false, tint);
        return;
    }
    const Rect2 grabber{{track * ratio(), y - kGrabber / 2.0}, {kGrabber, kGrabber}};
    painter.draw_rect(grabber, lit ? Color{1, 1, 1, alpha} : Color{0.85f, 0.85f, 0.9f, alpha});
    painter.draw_rect_outline(grabber, {0.1f, 0.1f, 0.12f, alpha}, 2.0);
}

}  // namespace lk
