/*
 * Turns up to kMaxRects clear rectangles into the list of fogged rectangles left around them.
 * set_params passes new values to cut_pieces, which scales the holes to panel pixels, slices the
 * panel into vertical strips at their edges and walks each strip from top to bottom. Both
 * is_fogged and _draw read the resulting pieces_, so the test and the picture agree.
 */
#include "game/main_game_item/fog/dynamic_fog.h"

#include <algorithm>
#include <cmath>

#include "engine/render/canvas_painter.h"
#include "engine/render/texture_library.h"

namespace lk::game {

// All slots get a fixed value because the defaulted comparison covers the unused ones too; stray
// contents there would make equal settings look different.
DynamicFog::Params::Params() {
    rect_centers.fill(kUnusedCenter);
    rect_sizes.fill(Vector2{});
    rect_rotations.fill(0.0);
}

DynamicFog::DynamicFog(std::string_view texture, Vector2 size)
    : Node2D("DynamicFog"), texture_(TextureLibrary::singleton().load(texture)), size_(size) {
    holes_.reserve(kMaxRects);
    cuts_.reserve(2 * kMaxRects + 2);
    pieces_.reserve(4 * kMaxRects + 4);
    // With no holes yet this leaves one piece, the whole panel, so a new panel is fully fogged.
    cut_pieces();
}

void DynamicFog::set_params(const Params& params) {
    if (params == params_)
        return;
    params_ = params;
    cut_pieces();
}

void DynamicFog::cut_pieces() {
    holes_.clear();
    for (int i = 0; i < std::min(params_.rect_count, kMaxRects); ++i) {
        const Vector2 centre{params_.rect_centers[size_t(i)].x * size_.x,
                             params_.rect_centers[size_t(i)].y * size_.y};
        const Vector2 half{params_.rect_sizes[size_t(i)].x * size_.x,
                           params_.rect_sizes[size_t(i)].y * size_.y};
        // Half the width and height of the box around the turned rectangle; the absolute values
        // make it hold for any angle. A half size of 30 by 10 turned by 90 degrees gives 10 by 30.
        const double c = std::abs(std::cos(params_.rect_rotations[size_t(i)]));
        const double s = std::abs(std::sin(params_.rect_rotations[size_t(i)]));
        const Vector2 bound{half.x * c + half.y * s, half.x * s + half.y * c};
        const Vector2 lo{std::clamp(centre.x - bound.x, 0.0, size_.x),
                         std::clamp(centre.y - bound.y, 0.0, size_.y)};
        const Vector2 hi{std::clamp(centre.x + bound.x, 0.0, size_.x),
                         std::clamp(centre.y + bound.y, 0.0, size_.y)};
        // Clamping squeezes a hole that lies outside the panel to zero width or height, and it is
        // dropped here.
        if (hi.x > lo.x && hi.y > lo.y)
            holes_.push_back(Rect2{lo, hi - lo});
    }
    // Strips between the holes' left and right edges; in each, the fog above, between and below them.
    cuts_.assign({0.0, size_.x});
    for (const Rect2& hole : holes_) {
        cuts_.push_back(hole.position.x);
        cuts_.push_back(hole.end().x);
    }
    std::sort(cuts_.begin(), cuts_.end());
    // Holes sharing an edge, or touching the panel's border, give equal cuts, which would make
    // strips of no width.
    cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
    pieces_.clear();
    for (size_t k = 0; k + 1 < cuts_.size(); ++k) {
        const double x0 = cuts_[k];
        const double x1 = cuts_[k + 1];
        double y = 0.0;
        while (y < size_.y) {
            // The hole of this strip that starts highest at or below y, or the bottom of the panel.
            double next_top = size_.y;
            double next_bottom = size_.y;
            for (const Rect2& hole : holes_) {
                // Skips holes beside this strip, those merely touching its edge and those already
                // passed. As the strips are cut at the holes' edges, a hole that remains spans the
                // strip's full width.
                if (hole.position.x >= x1 || hole.end().x <= x0 || hole.end().y <= y)
                    continue;
                const double top = std::max(hole.position.y, y);
                // On equal tops the hole reaching lower wins. In a strip 100 high with holes at 20
                // to 50 and 40 to 70, the first step adds fog from 0 to 20 and moves y to 50;
                // there the second hole counts as starting at 50, adds nothing and moves y to 70;
                // the last step adds 70 to 100.
                if (top < next_top || (top == next_top && hole.end().y > next_bottom)) {
                    next_top = top;
                    next_bottom = hole.end().y;
                }
            }
            if (next_top > y)
                pieces_.push_back(Rect2{x0, y, x1 - x0, next_top - y});
            y = std::max(next_bottom, next_top);
            if (next_top >= size_.y)
                break;
        }
    }
}

bool DynamicFog::is_fogged(Vector2 local) const {
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [local](const Rect2& piece) { return piece.has_point(local); });
}

void DynamicFog::_draw(CanvasPainter& painter) const {
    if (!texture_)
        return;
    // Converts panel pixels to texture pixels, so each piece shows its own part of the picture and
    // the fog does not shift as the holes change. A texture 500 wide on a panel 1000 wide gives
    // 0.5.
    const Vector2 scale{texture_->size().x / size_.x, texture_->size().y / size_.y};
    for (const Rect2& piece : pieces_) {
        const Rect2 src{Vector2{piece.position.x * scale.x, piece.position.y * scale.y},
                        Vector2{piece.size.x * scale.x, piece.size.y * scale.y}};
        painter.draw_texture_rect(*texture_, piece, src);
    }
}

}  // namespace lk::game
