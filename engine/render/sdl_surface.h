#pragma once
// Owning handle of an SDL surface, and the few operations on rasters that every backend shares.
#include <SDL2/SDL_surface.h>

#include <memory>

namespace lk {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A copy in ARGB8888 (straight alpha), the format every raster of the engine uses; null on failure.
SurfacePtr to_argb8888(SDL_Surface* surface);

// Turns an ARGB8888 surface into greys of the same luminance (the imitation look), alpha kept.
void make_grey(SDL_Surface* argb);

}  // namespace lk
