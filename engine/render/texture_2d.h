#pragma once
// Texture2D: a picture to draw, measured in canvas units. Vector pictures (SVG) are rasterised anew for
// each output scale, so they stay crisp at any window size; bitmaps (PNG and the other formats SDL_image
// reads) have one raster. Renderers ask for rasters through rasterise() and keep them: a texture itself
// holds no pixels for a vector picture, only its source.
//
// Raster scales are rounded to eighths, so resizing a window makes a bounded number of rasters.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/sdl_surface.h"

namespace lk {

class Texture2D : public RefCounted {
  public:
    // A picture from a file's bytes; `name` names it in errors. Null, with an error, when the bytes are
    // no picture SDL_image can read.
    static Ref<Texture2D> from_bytes(const std::string& bytes, std::string name);
    // Pixels made elsewhere (rendered text, generated pictures), with pixel_scale pixels per canvas unit.
    static Ref<Texture2D> from_surface(SurfacePtr surface, double pixel_scale, std::string name = {});

    const std::string& name() const { return name_; }
    // Canvas units.
    Vector2 size() const { return size_; }
    bool is_vector() const { return !svg_.empty(); }

    // The scale the raster for an output scale is made at: the rounded output scale for a vector
    // picture, the picture's own for a bitmap.
    double raster_scale(double output_scale) const;
    // The raster for an output scale, ARGB8888 with straight alpha; null, reported, on failure.
    SurfacePtr rasterise(double output_scale) const;

  private:
    Texture2D() = default;

    std::string name_;
    std::string svg_;
    SurfacePtr bitmap_;
    double bitmap_scale_ = 1.0;
    Vector2 size_{};
};

}  // namespace lk
