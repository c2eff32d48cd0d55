#pragma once
// SoftwareRasterizer: fills pixels of an ARGB8888 target: premultiplied images mapped by any affine
// transform and solid triangles, tinted, clipped to a rectangle. The target is treated as opaque.
// Images are sampled bilinearly, except when the mapping only moves or mirrors them: then pixels are
// copied one to one at the nearest whole-pixel place, which is exact and several times faster (rasters
// are made at the output scale, so unrotated sprites take this path).
//
// A tint channel above 1 brightens: the result is source × tint saturated at white, which equals a
// normal pass with the tint capped at 1 plus additive passes for the rest.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/rect2i.h"

namespace lk {

// Premultiplied ARGB8888 pixels, row after row, with each row's runs of visible pixels: copies skip
// the transparent rest and move opaque runs as whole blocks.
struct PixelBuffer {
    struct Run {
        uint16_t begin;
        uint16_t end;
        bool opaque;  // every pixel of the run is opaque; else every one is partly transparent
    };

    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
    std::vector<Run> runs;
    std::vector<uint32_t> row_runs;  // row y's runs are runs[row_runs[y]] .. runs[row_runs[y + 1] - 1]

    // Call after filling the pixels.
    void build_runs();
};

class SoftwareRasterizer {
  public:
    void set_target(uint32_t* pixels, int width, int height, int pitch_pixels);
    // Clipped to the target.
    void set_clip(const Rect2i& clip);
    const Rect2i& clip() const { return clip_; }

    // Every target pixel, ignoring the clip.
    void fill(uint32_t argb);
    // src_rect in source pixels; src_to_target maps source pixel coordinates to target pixels.
    void draw_image(const PixelBuffer& src, const Rect2& src_rect, const Transform2D& src_to_target,
                    Color tint);
    void fill_triangle(Vector2 a, Vector2 b, Vector2 c, Color color);

  private:
    void copy_pixels(const PixelBuffer& src, const Rect2& src_rect, const Transform2D& src_to_target,
                     Color tint);
    void prefetch_ahead(const uint32_t* row, const Rect2i& span) const;
    void draw_transformed(const PixelBuffer& src, const Rect2& src_rect, const Transform2D& src_to_target,
                          Color tint);

    uint32_t* pixels_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int pitch_ = 0;
    Rect2i clip_{};
};

}  // namespace lk
