#pragma once
// Ear-clipping triangulation of a simple polygon (convex or not, either winding).
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace lk {

// Appends three indices per triangle to `out`. False (nothing appended) for fewer than three points or
// a polygon that is not simple enough to clip (crossing edges).
bool triangulate_polygon(std::span<const Vector2> points, std::vector<int>& out);

}  // namespace lk
