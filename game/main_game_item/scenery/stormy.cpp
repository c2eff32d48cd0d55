/*
 * Runs a 7 s clock and fills the control with the dark colour or, late in each round, the flash
 * colour.
 */
#include "game/main_game_item/scenery/stormy.h"

#include <cmath>

#include "engine/render/canvas_painter.h"

namespace lk::game {

Stormy::Stormy() : RainOverlay("Stormy") {}

bool Stormy::is_flashing() const {
    // The flash takes the end of the round, from 6.75 s up to the wrap at 7 s.
    return time_ >= kFlashEverySeconds - kFlashSeconds;
}

void Stormy::_process(double delta) {
    time_ = std::fmod(time_ + delta, kFlashEverySeconds);
}

void Stormy::_draw(CanvasPainter& painter) const {
    painter.draw_rect(Rect2({}, size()), is_flashing() ? kFlash : kDark);
}

}  // namespace lk::game
