#pragma once
// SoftwareRenderer: draws into an SDL surface of its own with our software rasteriser, with no window
// and no graphics device. Headless screenshots, pixel tests and the render benchmark use it.
#include <string>

#include "engine/core/result.h"
#include "engine/render/raster_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl_surface.h"
#include "engine/render/software_rasterizer.h"

namespace lk {

class SoftwareRenderer : public Renderer {
  public:
    SoftwareRenderer(int width, int height);

    int output_width() const override { return surface_->w; }
    int output_height() const override { return surface_->h; }
    void begin_frame(Color clear) override;
    void end_frame() override {}
    void set_clip(const Rect2i& clip) override { rasterizer_.set_clip(clip); }
    void draw_texture(const Texture2D& texture, double output_scale, const Rect2& src,
                      const Transform2D& to_output, Color color, bool grey) override;
    void draw_triangles(std::span<const Vector2> points, std::span<const int> indices, Color color) override;

    // The frame drawn so far, ARGB8888.
    SDL_Surface* surface() const { return surface_.get(); }
    uint32_t argb(int x, int y) const;
    // A pixel as a colour of channels 0..1; opaque black outside the output.
    Color pixel(int x, int y) const;
    Status save_png(const std::string& path) const;

    size_t cached_rasters() const { return cache_.size(); }

  private:
    const PixelBuffer* raster_for(const Texture2D& texture, double output_scale, bool grey);

    SurfacePtr surface_;
    SoftwareRasterizer rasterizer_;
    RasterCache<PixelBuffer> cache_;
};

}  // namespace lk
