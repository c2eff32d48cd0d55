/*
 * Counts its own _process calls and, once half a second of real time has passed, writes the
 * rounded rate and starts a new window.
 */
#include "game/ui/label_zhen_lv.h"

#include <cmath>

#include "engine/time/scene_tree.h"
#include "game/ui/ui_look.h"

namespace lk::game {

LabelZhenLv::LabelZhenLv() : Label("LabelZhenLv") {
    set_process_mode(ProcessMode::Always);
    set_process(true);
    set_mouse_filter(MouseFilter::Ignore);
    UiLook::dress_title(*this, 12);
    set_text(std::string(kPrefix));
}

void LabelZhenLv::_process(double /*delta*/) {
    const double now = tree()->real_time();
    // A negative start means no window is open yet; the first frame opens it.
    if (window_start_ < 0.0)
        window_start_ = now;
    ++frames_;
    if (now - window_start_ < kWindowSeconds)
        return;
    // Divides by the time that really passed, not by the nominal window: 31 frames in 0.52 s show
    // as 60.
    set_text(std::string(kPrefix) + std::to_string(int(std::lround(frames_ / (now - window_start_)))));
    window_start_ = now;
    frames_ = 0;
}

}  // namespace lk::game
