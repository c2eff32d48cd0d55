/*
 * Draws rain rings on a rectangle of water without keeping a record for each drop. _process moves
 * one shared clock on, and _draw works out from that clock and a hash of the drop's number where a
 * ring lies, how wide it is and how faint.
 */
#include "game/main_game_item/scenery/pool_drop.h"

#include <array>
#include <cmath>

#include "engine/render/canvas_painter.h"

namespace lk::game {

namespace {

// A fixed spread of numbers in [0, 1) for drop i and channel k.
double spread(int i, int k) {
    // Unsigned arithmetic wraps on overflow, so the same i and k give the same number in every
    // frame.
    uint32_t h = uint32_t(i) * 2654435761u + uint32_t(k) * 40503u + 12345u;
    h ^= h >> 13;
    h *= 1274126177u;
    h ^= h >> 16;
    return double(h % 10000u) / 10000.0;
}

}  // namespace

PoolDrop::PoolDrop(Vector2 size) : Node2D("PoolDrop"), size_(size) {
    set_process(true);
}

bool PoolDrop::set_property(std::string_view name, const Variant& value) {
    if (name == "drop_color") {
        const Color* color = value.get_color();
        if (!color)
            return false;
        drop_color_ = *color;
        return true;
    }
    return Node2D::set_property(name, value);
}

Variant PoolDrop::get_property(std::string_view name) const {
    if (name == "drop_color")
        return Variant(drop_color_);
    return Node2D::get_property(name);
}

void PoolDrop::_process(double delta) {
    // The clock wraps after 64 whole ring periods (57.6 s), so the phases in _draw run on without
    // a jump.
    time_ = std::fmod(time_ + delta, kRingSeconds * 64.0);
}

void PoolDrop::_draw(CanvasPainter& painter) const {
    constexpr int kRingPoints = 10;
    std::array<Vector2, kRingPoints> ring;
    for (int i = 0; i < kDrops; ++i) {
        // With time_ at 0.45 and a spread of 0.7 the sum is 1.2, so t is 0.2, the radius 3.4 and
        // the alpha 80 percent.
        const double t = std::fmod(time_ / kRingSeconds + spread(i, 2), 1.0);
        const Vector2 centre{spread(i, 0) * size_.x, spread(i, 1) * size_.y};
        const double radius = 2.0 + 7.0 * t;
        for (int p = 0; p < kRingPoints; ++p) {
            const double angle = 2.0 * M_PI * p / kRingPoints;
            // Rings lie flat on the water: wider than high.
            ring[size_t(p)] = centre + Vector2{std::cos(angle) * radius, std::sin(angle) * radius * 0.4};
        }
        Color colour = drop_color_;
        colour.a *= float(1.0 - t);
        painter.draw_polyline(ring, colour, 1.5, true);
    }
}

}  // namespace lk::game
