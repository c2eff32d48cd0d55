/*
 * Draws through SDL's geometry calls, keeping pictures as cached SDL textures. begin_frame ages
 * the cache, lifts the clip and clears; the draws follow, and end_frame presents. draw_texture
 * gets its picture from raster_for, which makes it on first use for a given scale and grey look,
 * then submits one quad, repeated additively for colours above 1. set_clip leaves a flag for empty
 * clips, which both draws test first.
 */
#include "engine/render/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/texture_2d.h"

namespace lk {

namespace {

// Brightening beyond this many extra passes saturates anyway.
constexpr int kMaxExtraPasses = 15;

Uint8 byte(float v) {
    return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

SDL_Color sdl_color(Color c) {
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    // Untextured geometry blends by the renderer's draw mode, so draw_triangles needs this for its
    // alpha to count.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

int SdlRenderer::output_width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::output_height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::begin_frame(Color clear) {
    cache_.next_frame();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Reset along with SDL's clip, or an empty clip left from the last frame would go on
    // suppressing draws.
    clip_empty_ = false;
    SDL_SetRenderDrawColor(renderer_, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::end_frame() {
    SDL_RenderPresent(renderer_);
}

void SdlRenderer::set_clip(const Rect2i& clip) {
    clip_empty_ = clip.is_empty();
    const SDL_Rect r{clip.x, clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(renderer_, &r);
}

SdlRenderer::Raster* SdlRenderer::raster_for(const Texture2D& texture, double output_scale, bool grey) {
    const double scale = texture.raster_scale(output_scale);
    if (Raster* found = cache_.find(texture, scale, grey))
        return found;
    // find returns null both for a raster never made and for a recorded failure; this tells them
    // apart, so a failed one is not tried again on the next draw.
    if (cache_.is_known(texture, scale, grey))
        return nullptr;
    SurfacePtr pixels = texture.rasterise(output_scale);
    std::unique_ptr<Raster> raster;
    if (pixels) {
        if (grey)
            make_grey(pixels.get());
        raster = std::make_unique<Raster>();
        raster->texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
        raster->width = pixels->w;
        raster->height = pixels->h;
        if (raster->texture) {
            SDL_SetTextureScaleMode(raster->texture.get(), SDL_ScaleModeLinear);
        } else {
            print_error(texture.name() + ": cannot make a texture (" + SDL_GetError() + ")");
            raster.reset();
        }
    }
    return cache_.insert(texture, scale, grey, std::move(raster));
}

void SdlRenderer::draw_texture(const Texture2D& texture, double output_scale, const Rect2& src,
                               const Transform2D& to_output, Color color, bool grey) {
    if (clip_empty_)
        return;
    Raster* raster = raster_for(texture, output_scale, grey);
    if (!raster || texture.size().x <= 0.0 || texture.size().y <= 0.0)
        return;
    // Both src and size() are in canvas units, so the raster's resolution drops out: with a width
    // of 200, src from 50 to 100 gives u from 0.25 to 0.5.
    const float u0 = float(src.position.x / texture.size().x), v0 = float(src.position.y / texture.size().y);
    const float u1 = float(src.end().x / texture.size().x), v1 = float(src.end().y / texture.size().y);
    const Vector2 corners[4] = {{0.0, 0.0}, {src.size.x, 0.0}, {src.size.x, src.size.y}, {0.0, src.size.y}};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = to_output.xform(corners[i]);
        v[i] = {{float(p.x), float(p.y)}, sdl_color(color), uv[i]};
    }
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_Texture* t = raster->texture.get();
    // The cached texture keeps its blend mode between draws, and a brightened draw leaves it
    // additive, so the mode is set again here.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, t, v, 4, kQuad, 6);

    const float brightest = std::max({color.r, color.g, color.b});
    if (brightest <= 1.0f)
        return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_ADD);
    // Each pass adds what the earlier ones left over: a channel of 2.5 is drawn at 1, then adds 1
    // and 0.5. A channel already used up goes negative and is clamped to 0.
    for (int pass = 1; pass <= kMaxExtraPasses && brightest > float(pass); ++pass) {
        const float k = float(pass);
        const SDL_Color extra = sdl_color({color.r - k, color.g - k, color.b - k, color.a});
        for (SDL_Vertex& vertex : v)
            vertex.color = extra;
        SDL_RenderGeometry(renderer_, t, v, 4, kQuad, 6);
    }
}

void SdlRenderer::draw_triangles(std::span<const Vector2> points, std::span<const int> indices, Color color) {
    if (clip_empty_ || points.empty())
        return;
    vertices_.clear();
    const SDL_Color c = sdl_color(color);
    for (Vector2 p : points)
        vertices_.push_back({{float(p.x), float(p.y)}, c, {0.0f, 0.0f}});
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices.data(),
                       int(indices.size()));
}

}  // namespace lk
