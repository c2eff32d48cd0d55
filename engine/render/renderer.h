#pragma once
// Renderer: a drawing backend, in output pixels. The canvas (canvas.h) turns the scene tree into these
// calls; backends only fill pixels:
//   SoftwareRenderer  our own rasteriser on an SDL surface: headless screenshots, tests, benchmarks
//   SdlRenderer       an SDL_Renderer (the window's accelerated one)
//   NullRenderer      records the calls, for tests of what is drawn
//
// Colours are float; a channel above 1 brightens (a renderer that cannot multiply past 1 adds the
// excess in extra additive passes). A grey draw shows the texture in greys (its luminance).
#include <span>

#include "engine/core/math.h"
#include "engine/render/rect2i.h"

namespace lk {

class Texture2D;

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual int output_width() const = 0;
    virtual int output_height() const = 0;

    // Starts a frame: the whole output becomes `clear` and the clip is reset to the whole output.
    virtual void begin_frame(Color clear) = 0;
    // Ends it (a window renderer presents it).
    virtual void end_frame() = 0;

    // Later draws touch only the pixels inside the rectangle.
    virtual void set_clip(const Rect2i& clip) = 0;

    // Draws the part `src` of the texture (canvas units of the texture), mapped by `to_output` from the
    // part's own space (origin at src's top-left corner, canvas units) to output pixels. output_scale
    // picks the raster (vector pictures are rasterised at it).
    virtual void draw_texture(const Texture2D& texture, double output_scale, const Rect2& src,
                              const Transform2D& to_output, Color color, bool grey) = 0;
    // Filled triangles, three indices into points (output pixels) each.
    virtual void draw_triangles(std::span<const Vector2> points, std::span<const int> indices,
                                Color color) = 0;
};

}  // namespace lk
