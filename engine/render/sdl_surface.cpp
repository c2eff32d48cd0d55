/*
 * Converts surfaces to the shared pixel format and greys them in place, pixel by pixel.
 */
#include "engine/render/sdl_surface.h"

#include <cstdint>

namespace lk {

SurfacePtr to_argb8888(SDL_Surface* surface) {
    if (!surface)
        return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
}

void make_grey(SDL_Surface* argb) {
    if (!argb || argb->format->format != SDL_PIXELFORMAT_ARGB8888)
        return;
    for (int y = 0; y < argb->h; ++y) {
        // pitch counts bytes and may include padding, so the row is located before the cast to
        // pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const uint32_t p = row[x];
            // The weights add up to 256, so white stays 255 and no clamp is needed; pure red gives
            // 76.
            const uint32_t l = (77 * ((p >> 16) & 255u) + 150 * ((p >> 8) & 255u) + 29 * (p & 255u)) >> 8;
            row[x] = (p & 0xff000000u) | l << 16 | l << 8 | l;
        }
    }
}

}  // namespace lk
