#include "engine/render/texture_2d.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/svg_gradient_units.h"

namespace lk {

namespace {

SDL_RWops* read_bytes(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
}

// Raster sizes above this are refused: a broken size in a file must not exhaust memory.
constexpr int kMaxRasterSide = 8192;

// The value of the root element's attribute when it is a plain number of pixels, read as the SVG
// loader reads it (a float); negative when it is missing or anything else.
float plain_attribute(std::string_view root, std::string_view attribute) {
    const std::string key = " " + std::string(attribute) + "=\"";
    const size_t at = root.find(key);
    if (at == std::string_view::npos)
        return -1.0f;
    const size_t from = at + key.size();
    const size_t to = root.find('"', from);
    if (to == std::string_view::npos || to == from || to - from > 16)
        return -1.0f;
    const std::string text(root.substr(from, to - from));
    if (text.find_first_not_of("0123456789.") != std::string::npos)
        return -1.0f;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    return end == text.c_str() + text.size() ? value : -1.0f;
}

// The nominal raster size the loader gives a picture whose root element states its width and height in
// plain pixels; {0, 0} for any other picture, which must be rasterised to learn it.
std::pair<int, int> declared_size(std::string_view svg) {
    const size_t open = svg.find("<svg");
    const size_t close = open == std::string_view::npos ? open : svg.find('>', open);
    if (close == std::string_view::npos)
        return {0, 0};
    const std::string_view root = svg.substr(open, close - open);
    const float w = plain_attribute(root, "width"), h = plain_attribute(root, "height");
    if (!(w > 0.0f && h > 0.0f && w <= float(kMaxRasterSide) && h <= float(kMaxRasterSide)))
        return {0, 0};
    return {int(std::ceil(w)), int(std::ceil(h))};
}

}  // namespace

Ref<Texture2D> Texture2D::from_bytes(const std::string& bytes, std::string name) {
    Ref<Texture2D> t(new Texture2D());
    t->name_ = std::move(name);
    SDL_RWops* rw = read_bytes(bytes);
    if (IMG_isSVG(rw)) {
        SDL_RWclose(rw);
        std::string svg = bounding_box_fractions_as_percent(bytes);
        // The picture's own size: stated by the file, or else rasterised once at its nominal size. The
        // SVG loader refuses a picture only when it has no size, so a stated one is not parsed until it
        // is drawn (headless runs never parse it); a raster that fails then is reported and not drawn.
        auto [nominal_w, nominal_h] = declared_size(svg);
        if (nominal_w <= 0) {
            rw = read_bytes(svg);
            SurfacePtr nominal(IMG_LoadSizedSVG_RW(rw, 0, 0));
            SDL_RWclose(rw);
            nominal_w = nominal ? nominal->w : 0;
            nominal_h = nominal ? nominal->h : 0;
        }
        if (nominal_w <= 0 || nominal_h <= 0 || nominal_w > kMaxRasterSide || nominal_h > kMaxRasterSide) {
            print_error(t->name_ + ": not a usable SVG picture");
            return {};
        }
        t->svg_ = std::move(svg);
        t->size_ = {double(nominal_w), double(nominal_h)};
        return t;
    }
    SurfacePtr loaded(IMG_Load_RW(rw, 1));
    t->bitmap_ = to_argb8888(loaded.get());
    if (!t->bitmap_) {
        print_error(t->name_ + ": not a picture (" + SDL_GetError() + ")");
        return {};
    }
    if (t->bitmap_->w > kMaxRasterSide || t->bitmap_->h > kMaxRasterSide) {
        print_error(t->name_ + ": a picture larger than " + std::to_string(kMaxRasterSide) + " pixels");
        return {};
    }
    t->size_ = {double(t->bitmap_->w), double(t->bitmap_->h)};
    return t;
}

Ref<Texture2D> Texture2D::from_surface(SurfacePtr surface, double pixel_scale, std::string name) {
    LK_FAIL_COND_V(!surface || pixel_scale <= 0.0, {}, "no pixels or no scale given");
    Ref<Texture2D> t(new Texture2D());
    t->name_ = std::move(name);
    t->bitmap_ = to_argb8888(surface.get());
    LK_FAIL_COND_V(!t->bitmap_, {}, SDL_GetError());
    LK_FAIL_COND_V(t->bitmap_->w > kMaxRasterSide || t->bitmap_->h > kMaxRasterSide, {},
                   t->name_ + ": pixels larger than " + std::to_string(kMaxRasterSide));
    t->bitmap_scale_ = pixel_scale;
    t->size_ = Vector2{double(t->bitmap_->w), double(t->bitmap_->h)} / pixel_scale;
    return t;
}

double Texture2D::raster_scale(double output_scale) const {
    if (!is_vector())
        return bitmap_scale_;
    return std::max(1.0, std::round(output_scale * 8.0)) / 8.0;
}

SurfacePtr Texture2D::rasterise(double output_scale) const {
    if (!is_vector())
        return to_argb8888(bitmap_.get());
    const double s = raster_scale(output_scale);
    int w = std::clamp(int(std::ceil(size_.x * s - 1e-6)), 1, kMaxRasterSide);
    int h = std::clamp(int(std::ceil(size_.y * s - 1e-6)), 1, kMaxRasterSide);
    SDL_RWops* rw = read_bytes(svg_);
    SurfacePtr raster(IMG_LoadSizedSVG_RW(rw, w, h));
    SDL_RWclose(rw);
    if (!raster) {
        print_error(name_ + ": rasterising failed (" + SDL_GetError() + ")");
        return nullptr;
    }
    return to_argb8888(raster.get());
}

}  // namespace lk
