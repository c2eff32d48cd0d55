#pragma once
// Gradient units for the SVG loader. In a gradient's bounding box (the SVG default) coordinates may be
// plain fractions (x2="1", r="0.5"); the loader reads those as user units, which shrinks the gradient to
// a pixel and leaves one flat colour. bounding_box_fractions_as_percent() rewrites such coordinates of
// every linear and radial gradient as the percentages the loader does read; everything else (user-space
// gradients, percentages, other elements) passes through unchanged. Run once per picture, at load.

#include <string>
#include <string_view>

namespace lk {

std::string bounding_box_fractions_as_percent(std::string_view svg);

}  // namespace lk
