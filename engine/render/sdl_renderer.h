#pragma once
// SdlRenderer: draws through an SDL_Renderer (the window's accelerated one) with textured triangles.
// SDL multiplies by vertex colours of at most 1, so a brightening colour draws the texture once with
// the colour capped at 1 and then again, additively, for each further step of 1.
#include <SDL2/SDL_render.h>

#include <memory>
#include <vector>

#include "engine/render/raster_cache.h"
#include "engine/render/renderer.h"

namespace lk {

class SdlRenderer : public Renderer {
  public:
    // Draws with `renderer`, which the caller owns and keeps alive longer.
    explicit SdlRenderer(SDL_Renderer* renderer);

    int output_width() const override;
    int output_height() const override;
    void begin_frame(Color clear) override;
    void end_frame() override;
    void set_clip(const Rect2i& clip) override;
    void draw_texture(const Texture2D& texture, double output_scale, const Rect2& src,
                      const Transform2D& to_output, Color color, bool grey) override;
    void draw_triangles(std::span<const Vector2> points, std::span<const int> indices, Color color) override;

  private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    struct Raster {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int width = 0;
        int height = 0;
    };

    Raster* raster_for(const Texture2D& texture, double output_scale, bool grey);

    SDL_Renderer* renderer_;
    RasterCache<Raster> cache_;
    bool clip_empty_ = false;
    std::vector<SDL_Vertex> vertices_;  // reused between calls
};

}  // namespace lk
