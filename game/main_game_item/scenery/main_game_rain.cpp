/*
 * Draws the rain without keeping any streak: _process advances one clock, and _draw works out
 * every position from it and the streak's index.
 */
#include "game/main_game_item/scenery/main_game_rain.h"

#include <array>
#include <cmath>

#include "engine/render/canvas_painter.h"

namespace lk::game {

MainGameRain::MainGameRain() : RainOverlay("MainGameRain") {}

void MainGameRain::_process(double delta) {
    // Wrapping after 64 whole falls (44.8 s) keeps the clock small without a visible jump.
    time_ = std::fmod(time_ + delta, kFallSeconds * 64.0);
}

void MainGameRain::_draw(CanvasPainter& painter) const {
    const Vector2 area = size();
    const Vector2 streak{-6.0, 22.0};
    for (int i = 0; i < kStreaks; ++i) {
        // Each streak has its own column and start; the golden ratio spreads them evenly.
        const double column = std::fmod(i * 0.618034, 1.0);
        const double fall = std::fmod(time_ / kFallSeconds + std::fmod(i * 0.381966 * 7.0, 1.0), 1.0);
        // A streak starts 22 above the top edge and ends at the bottom, drifting 40 left; columns
        // reach 40 past the right edge to make up for it.
        const Vector2 top{column * (area.x + 40.0) - fall * 40.0, fall * (area.y + streak.y) - streak.y};
        const std::array<Vector2, 2> line{top, top + streak};
        painter.draw_polyline(line, kStreakColor, 1.5);
    }
}

}  // namespace lk::game
