/*
 * Turns drawing calls into work for a rasterizer that writes straight into a surface in memory. A
 * texture first passes through raster_for, which fetches or makes premultiplied pixels for the
 * wanted scale, and draw_texture then builds the matrix from those pixels to the output.
 * begin_frame comes before a frame's draws, since it tells the cache a new frame has started,
 * widens the clip and clears the picture. The rasterizer holds a plain pointer to the surface's
 * pixels, so the surface must not be replaced without calling set_target again.
 */
#include "engine/render/software_renderer.h"

#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace lk {

namespace {

// Expects 32-bit ARGB8888 with straight alpha. Source rows are stepped by pitch because they may
// be padded; the output rows are packed.
std::unique_ptr<PixelBuffer> premultiplied_pixels(SDL_Surface* argb) {
    auto out = std::make_unique<PixelBuffer>();
    out->width = argb->w;
    out->height = argb->h;
    out->pixels.resize(size_t(argb->w) * size_t(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        uint32_t* dst = out->pixels.data() + size_t(y) * size_t(argb->w);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = row[x], a = p >> 24;
            // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.89 and becomes 101.
            auto ch = [&](int shift) { return ((((p >> shift) & 255u) * a + 127) / 255) << shift; };
            dst[x] = a == 255 ? p : (a << 24 | ch(16) | ch(8) | ch(0));
        }
    }
    out->build_runs();
    return out;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_ARGB8888)) {
    if (!surface_) {
        // Only an allocation failure gets here; a 1 x 1 surface keeps every later call safe.
        print_error(std::string("cannot make a drawing surface: ") + SDL_GetError());
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
    }
    // SDL gives the pitch in bytes, the rasterizer counts in pixels of 4 bytes.
    rasterizer_.set_target(static_cast<uint32_t*>(surface_->pixels), surface_->w, surface_->h,
                           surface_->pitch / 4);
}

void SoftwareRenderer::begin_frame(Color clear) {
    cache_.next_frame();
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    rasterizer_.set_clip({0, 0, surface_->w, surface_->h});
    // The clear colour's alpha is ignored: the target has to stay opaque.
    rasterizer_.fill(0xff000000u | byte(clear.r) << 16 | byte(clear.g) << 8 | byte(clear.b));
}

const PixelBuffer* SoftwareRenderer::raster_for(const Texture2D& texture, double output_scale, bool grey) {
    // The cache key uses this scale, so output scales that raster_scale maps to one value share a
    // raster.
    const double scale = texture.raster_scale(output_scale);
    if (PixelBuffer* found = cache_.find(texture, scale, grey))
        return found;
    if (cache_.is_known(texture, scale, grey))
        return nullptr;  // failed before
    SurfacePtr raster = texture.rasterise(output_scale);
    if (raster && grey)
        make_grey(raster.get());
    // A failure is stored as a null entry, which is_known reports next time, so a bad texture is
    // not rasterised again on every draw.
    return cache_.insert(texture, scale, grey, raster ? premultiplied_pixels(raster.get()) : nullptr);
}

void SoftwareRenderer::draw_texture(const Texture2D& texture, double output_scale, const Rect2& src,
                                    const Transform2D& to_output, Color color, bool grey) {
    const PixelBuffer* px = raster_for(texture, output_scale, grey);
    if (!px || texture.size().x <= 0.0 || texture.size().y <= 0.0)
        return;
    // Raster pixels per texture unit, from the raster's real size. With 100 units in 200 pixels kx
    // is 2, so a region starting at 50 starts at pixel 100, and pixels_to_region takes pixel 100
    // back to 100 / 2 - 50 = 0, the region's own corner.
    const double kx = px->width / texture.size().x, ky = px->height / texture.size().y;
    const Rect2 src_px{src.position * Vector2{kx, ky}, src.size * Vector2{kx, ky}};
    const Transform2D pixels_to_region{Vector2{1.0 / kx, 0.0}, Vector2{0.0, 1.0 / ky}, -src.position};
    rasterizer_.draw_image(*px, src_px, to_output * pixels_to_region, color);
}

void SoftwareRenderer::draw_triangles(std::span<const Vector2> points, std::span<const int> indices,
                                      Color color) {
    const int n = int(points.size());
    // One or two indices left over at the end are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue;
        rasterizer_.fill_triangle(points[size_t(a)], points[size_t(b)], points[size_t(c)], color);
    }
}

uint32_t SoftwareRenderer::argb(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return 0xff000000u;
    return static_cast<const uint32_t*>(
        surface_->pixels)[size_t(y) * size_t(surface_->pitch / 4) + size_t(x)];
}

Color SoftwareRenderer::pixel(int x, int y) const {
    const uint32_t p = argb(x, y);
    auto ch = [p](int shift) { return float((p >> shift) & 255u) / 255.0f; };
    return {ch(16), ch(8), ch(0), ch(24)};
}

Status SoftwareRenderer::save_png(const std::string& path) const {
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0)
        return Error{"cannot write " + path + ": " + SDL_GetError()};
    return {};
}

}  // namespace lk
