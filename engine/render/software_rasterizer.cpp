#include "engine/render/software_rasterizer.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lk {

namespace {

// Channels of tints are 8.8 fixed point (256 = 1), premultiplied by alpha. Brightening stops at 16×.
constexpr float kMaxBrightness = 16.0f;

enum class Mode { Plain, Dim, Bright };

struct Tint {
    uint32_t r, g, b, a;
    Mode mode;
};

Tint make_tint(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    auto channel = [a](float v) {
        return uint32_t(std::lround(std::clamp(v, 0.0f, kMaxBrightness) * a * 256.0f));
    };
    Tint t{channel(c.r), channel(c.g), channel(c.b), uint32_t(std::lround(a * 256.0f)), Mode::Dim};
    if (t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256)
        t.mode = Mode::Plain;
    else if (t.r > t.a || t.g > t.a || t.b > t.a)
        t.mode = Mode::Bright;
    return t;
}

// Exact round(x / 255) for x in [0, 255 * 255], on two 8-bit lanes at once.
inline uint32_t div255_lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

template <Mode M>
inline uint32_t shade(uint32_t s, const Tint& t) {
    if constexpr (M == Mode::Plain) {
        return s;
    } else {
        uint32_t a = ((s >> 24) * t.a + 128) >> 8;
        uint32_t r = (((s >> 16) & 255u) * t.r + 128) >> 8;
        uint32_t g = (((s >> 8) & 255u) * t.g + 128) >> 8;
        uint32_t b = ((s & 255u) * t.b + 128) >> 8;
        if constexpr (M == Mode::Bright) {
            r = std::min(r, 255u);
            g = std::min(g, 255u);
            b = std::min(b, 255u);
        }
        return a << 24 | r << 16 | g << 8 | b;
    }
}

// A premultiplied source over an opaque destination.
template <Mode M>
inline uint32_t over(uint32_t d, uint32_t s) {
    const uint32_t sa = s >> 24;
    if constexpr (M != Mode::Bright) {
        if (sa == 0)
            return d;
        if (sa == 255)
            return s;
        const uint32_t inv = 255 - sa;
        const uint32_t rb = div255_lanes((d & 0x00ff00ffu) * inv);
        const uint32_t ag = div255_lanes(((d >> 8) & 0x00ff00ffu) * inv);
        return s + (rb | ag << 8);
    } else {
        // Brightened channels may exceed alpha: add with saturation.
        const uint32_t inv = 255 - sa;
        auto ch = [&](int shift) {
            uint32_t v = ((s >> shift) & 255u) + div255(((d >> shift) & 255u) * inv);
            return std::min(v, 255u) << shift;
        };
        return 0xff000000u | ch(16) | ch(8) | ch(0);
    }
}

#if !defined(__SSE2__)
inline uint32_t lerp_pixel(uint32_t p, uint32_t q, uint32_t f) {
    const uint32_t g = 256 - f;
    const uint32_t rb = (((p & 0x00ff00ffu) * g + (q & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
    const uint32_t ag = ((((p >> 8) & 0x00ff00ffu) * g + ((q >> 8) & 0x00ff00ffu) * f) >> 8) & 0x00ff00ffu;
    return rb | ag << 8;
}
#endif

// The bilinear blend of four premultiplied pixels, weights in 1/256 (fu across, fv down).
inline uint32_t bilinear(uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fu, uint32_t fv) {
#if defined(__SSE2__)
    // Both columns in 16-bit lanes at once: weights sum to 256, so no lane passes 255 x 256.
    const __m128i zero = _mm_setzero_si128();
    const __m128i top = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p10), int(p00)), zero);
    const __m128i bottom = _mm_unpacklo_epi8(_mm_set_epi32(0, 0, int(p11), int(p01)), zero);
    const __m128i column = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(top, _mm_set1_epi16(short(256 - fv))),
                                                        _mm_mullo_epi16(bottom, _mm_set1_epi16(short(fv)))),
                                          8);
    const __m128i mixed =
        _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(column, _mm_set1_epi16(short(256 - fu))),
                                     _mm_mullo_epi16(_mm_srli_si128(column, 8), _mm_set1_epi16(short(fu)))),
                       8);
    return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, zero)));
#else
    return lerp_pixel(lerp_pixel(p00, p10, fu), lerp_pixel(p01, p11, fu), fv);
#endif
}

int to_int(double v) {
    return int(std::clamp(v, -1e9, 1e9));
}

// Inlined floor and ceil (the library calls show in profiles of the per-row work).
inline int floor_int(double v) {
    v = std::clamp(v, -1e9, 1e9);
    const int i = int(v);
    return i - (v < double(i) ? 1 : 0);
}

inline int ceil_int(double v) {
    return -floor_int(-v);
}

inline int64_t to_fixed(double v) {
    const double scaled = std::clamp(v * 65536.0, -9e15, 9e15);
    const int64_t i = int64_t(scaled);
    return i - (scaled < double(i) ? 1 : 0);
}

// The whole x for which from + x * step lies in [a, b), narrowing [lo, hi); inv_step is 1 / step.
inline void narrow(double from, double step, double inv_step, double a, double b, int& lo, int& hi) {
    if (inv_step == 0.0) {
        if (from < a || from >= b)
            hi = lo;
        return;
    }
    const double xa = (a - from) * inv_step, xb = (b - from) * inv_step;
    if (step > 0) {
        lo = std::max(lo, ceil_int(xa));
        hi = std::min(hi, ceil_int(xb));
    } else {
        lo = std::max(lo, floor_int(xb) + 1);
        hi = std::min(hi, floor_int(xa) + 1);
    }
}

// Whether the mapping only moves (and perhaps mirrors) the source: then pixels are copied one to one,
// the translation rounded to whole pixels. A scale off by less than a pixel over the whole source
// counts as none (rasters are whole pixels, so their scale is rarely exact).
bool is_pixel_copy(const Transform2D& t, const Rect2& src) {
    const double w = std::max(1.0, src.size.x), h = std::max(1.0, src.size.y);
    return std::abs(std::abs(t.x.x) - 1.0) * w <= 1.0 && std::abs(std::abs(t.y.y) - 1.0) * h <= 1.0 &&
           std::abs(t.x.y) * w <= 0.5 && std::abs(t.y.x) * h <= 0.5;
}

struct SampleBounds {
    int x0, x1, y0, y1;  // inclusive source pixel indices
};

// Bilinear samples along a row of the target. Clamp keeps the taps inside the source; a stretch whose
// taps all lie inside already skips it.
template <Mode M, bool Clamp>
void sample_row(uint32_t* dst, int n, const PixelBuffer& src, const SampleBounds& b, int64_t u, int64_t v,
                int64_t du, int64_t dv, const Tint& t) {
    const uint32_t* px = src.pixels.data();
    const size_t w = size_t(src.width);
    for (int i = 0; i < n; ++i, u += du, v += dv) {
        uint32_t p00, p10, p01, p11;
        if constexpr (Clamp) {
            const int x = int(u >> 16), y = int(v >> 16);
            const int xa = std::clamp(x, b.x0, b.x1), xb = std::clamp(x + 1, b.x0, b.x1);
            const uint32_t* ra = px + size_t(std::clamp(y, b.y0, b.y1)) * w;
            const uint32_t* rb = px + size_t(std::clamp(y + 1, b.y0, b.y1)) * w;
            p00 = ra[xa];
            p10 = ra[xb];
            p01 = rb[xa];
            p11 = rb[xb];
        } else {
            const uint32_t* tap = px + size_t(v >> 16) * w + size_t(u >> 16);
            p00 = tap[0];
            p10 = tap[1];
            p01 = tap[w];
            p11 = tap[w + 1];
        }
        // Flat art is mostly runs of one colour: equal neighbours need no weighing (and clear ones,
        // all zero when premultiplied, nothing at all).
        uint32_t s = p00;
        if (p00 != p10 || p00 != p01 || p00 != p11) {
            s = bilinear(p00, p10, p01, p11, uint32_t(u >> 8) & 255u, uint32_t(v >> 8) & 255u);
        } else if (s == 0) {
            continue;
        }
        dst[i] = over<M>(dst[i], shade<M>(s, t));
    }
}

// Pixels [lo, hi) of a target row, of which [inner_lo, inner_hi) have all their taps inside.
template <Mode M>
void sample_span(uint32_t* line, int lo, int hi, int inner_lo, int inner_hi, const PixelBuffer& src,
                 const SampleBounds& b, int64_t u, int64_t v, int64_t du, int64_t dv, const Tint& t) {
    inner_lo = std::clamp(inner_lo, lo, hi);
    inner_hi = std::clamp(inner_hi, inner_lo, hi);
    sample_row<M, true>(line + lo, inner_lo - lo, src, b, u, v, du, dv, t);
    const int64_t skip = inner_lo - lo;
    sample_row<M, false>(line + inner_lo, inner_hi - inner_lo, src, b, u + skip * du, v + skip * dv, du, dv,
                         t);
    const int64_t rest = inner_hi - lo;
    sample_row<M, true>(line + inner_hi, hi - inner_hi, src, b, u + rest * du, v + rest * dv, du, dv, t);
}

uint32_t premultiplied(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    auto ch = [a](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * a * 255.0f)); };
    return uint32_t(std::lround(a * 255.0f)) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
}

enum class Coverage { Clear, Mixed, Opaque };

Coverage coverage(uint32_t p) {
    const uint32_t a = p >> 24;
    return a == 0 ? Coverage::Clear : a == 255 ? Coverage::Opaque : Coverage::Mixed;
}

// Copies or blends source pixels [ia, ib) of a row to dst, forwards or mirrored.
template <Mode M>
void copy_run(uint32_t* dst, const uint32_t* row, int ia, int ib, bool mirrored, bool opaque, const Tint& t) {
    const int n = ib - ia;
    if (M == Mode::Plain && opaque) {
        if (mirrored)
            std::reverse_copy(row + ia, row + ib, dst);
        else
            std::copy(row + ia, row + ib, dst);
        return;
    }
    if (mirrored) {
        for (int k = 0; k < n; ++k)
            dst[k] = over<M>(dst[k], shade<M>(row[ib - 1 - k], t));
    } else {
        for (int k = 0; k < n; ++k)
            dst[k] = over<M>(dst[k], shade<M>(row[ia + k], t));
    }
}

template <Mode M>
void copy_row_runs(uint32_t* dst_row, const PixelBuffer& src, int j, int ia, int ib, int px, int sx0, int sx1,
                   bool mirrored, const Tint& t) {
    const uint32_t* row = src.pixels.data() + size_t(j) * size_t(src.width);
    for (uint32_t r = src.row_runs[size_t(j)]; r < src.row_runs[size_t(j) + 1]; ++r) {
        const PixelBuffer::Run& run = src.runs[r];
        const int a = std::max(ia, int(run.begin)), b = std::min(ib, int(run.end));
        if (a >= b)
            continue;
        const int x = mirrored ? px + (sx1 - b) : px + (a - sx0);
        copy_run<M>(dst_row + x, row, a, b, mirrored, run.opaque, t);
    }
}

}  // namespace

void PixelBuffer::build_runs() {
    runs.clear();
    row_runs.assign(size_t(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        row_runs[size_t(y)] = uint32_t(runs.size());
        const uint32_t* row = pixels.data() + size_t(y) * size_t(width);
        int x = 0;
        while (x < width) {
            const Coverage c = coverage(row[x]);
            int end = x + 1;
            while (end < width && coverage(row[end]) == c)
                ++end;
            if (c != Coverage::Clear)
                runs.push_back({uint16_t(x), uint16_t(end), c == Coverage::Opaque});
            x = end;
        }
    }
    row_runs[size_t(height)] = uint32_t(runs.size());
}

void SoftwareRasterizer::prefetch_ahead(const uint32_t* row, const Rect2i& span) const {
    // Small sprites touch a few cache lines per row of a frame far larger than the caches; asking for
    // the rows ahead hides most of the wait for them.
    constexpr int kRowsAhead = 3;
    const uint32_t* ahead = row + size_t(kRowsAhead) * size_t(pitch_);
    if (span.y + kRowsAhead >= height_)
        return;
    for (int x = span.x; x < span.x + span.w; x += 16)
        __builtin_prefetch(ahead + x, 1);
    __builtin_prefetch(ahead + span.x + span.w - 1, 1);
}

void SoftwareRasterizer::set_target(uint32_t* pixels, int width, int height, int pitch_pixels) {
    pixels_ = pixels;
    width_ = width;
    height_ = height;
    pitch_ = pitch_pixels;
    clip_ = {0, 0, width, height};
}

void SoftwareRasterizer::set_clip(const Rect2i& clip) {
    clip_ = clip.intersection({0, 0, width_, height_});
}

void SoftwareRasterizer::fill(uint32_t argb) {
    for (int y = 0; y < height_; ++y)
        std::fill_n(pixels_ + size_t(y) * size_t(pitch_), width_, argb);
}

void SoftwareRasterizer::draw_image(const PixelBuffer& src, const Rect2& src_rect,
                                    const Transform2D& src_to_target, Color tint) {
    if (clip_.is_empty() || src.width <= 0 || src.height <= 0 || tint.a <= 0.0f)
        return;
    if (is_pixel_copy(src_to_target, src_rect)) {
        copy_pixels(src, src_rect, src_to_target, tint);
    } else {
        draw_transformed(src, src_rect, src_to_target, tint);
    }
}

void SoftwareRasterizer::copy_pixels(const PixelBuffer& src, const Rect2& src_rect, const Transform2D& m,
                                     Color c) {
    const int sx0 = std::clamp(to_int(std::lround(src_rect.position.x)), 0, src.width);
    const int sy0 = std::clamp(to_int(std::lround(src_rect.position.y)), 0, src.height);
    const int sx1 = std::clamp(to_int(std::lround(src_rect.end().x)), 0, src.width);
    const int sy1 = std::clamp(to_int(std::lround(src_rect.end().y)), 0, src.height);
    // The source rectangle keeps its size and lands where its corner maps to, whole pixels apart.
    const bool mirror_x = m.x.x < 0.0, mirror_y = m.y.y < 0.0;
    const int w = sx1 - sx0, h = sy1 - sy0;
    const Vector2 corner = m.xform(Vector2{double(sx0), double(sy0)});
    const int px = to_int(std::lround(corner.x)) - (mirror_x ? w : 0);
    const int py = to_int(std::lround(corner.y)) - (mirror_y ? h : 0);
    const Rect2i placed{px, py, w, h};
    const Rect2i dst = placed.intersection(clip_);
    if (dst.is_empty())
        return;
    const Tint t = make_tint(c);
    // The source columns that land inside the clip.
    const int ia = mirror_x ? sx1 - (dst.x + dst.w - px) : sx0 + (dst.x - px);
    const int ib = ia + dst.w;
    for (int y = dst.y; y < dst.y + dst.h; ++y) {
        const int j = mirror_y ? sy1 - 1 - (y - py) : sy0 + (y - py);
        uint32_t* d = pixels_ + size_t(y) * size_t(pitch_);
        prefetch_ahead(d, {dst.x, y, dst.w, 1});
        switch (t.mode) {
            case Mode::Plain:
                copy_row_runs<Mode::Plain>(d, src, j, ia, ib, px, sx0, sx1, mirror_x, t);
                break;
            case Mode::Dim:
                copy_row_runs<Mode::Dim>(d, src, j, ia, ib, px, sx0, sx1, mirror_x, t);
                break;
            case Mode::Bright:
                copy_row_runs<Mode::Bright>(d, src, j, ia, ib, px, sx0, sx1, mirror_x, t);
                break;
        }
    }
}

void SoftwareRasterizer::draw_transformed(const PixelBuffer& src, const Rect2& src_rect,
                                          const Transform2D& src_to_target, Color c) {
    if (std::abs(src_to_target.determinant()) < 1e-12)
        return;
    const double u0 = std::max(0.0, src_rect.position.x), v0 = std::max(0.0, src_rect.position.y);
    const double u1 = std::min(double(src.width), src_rect.end().x);
    const double v1 = std::min(double(src.height), src_rect.end().y);
    if (u1 <= u0 || v1 <= v0)
        return;
    const SampleBounds bounds{int(std::floor(u0)), int(std::ceil(u1)) - 1, int(std::floor(v0)),
                              int(std::ceil(v1)) - 1};

    double top = 1e18, bottom = -1e18;
    for (Vector2 corner : {Vector2{u0, v0}, Vector2{u1, v0}, Vector2{u1, v1}, Vector2{u0, v1}}) {
        const double y = src_to_target.xform(corner).y;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    const int y_begin = std::max(clip_.y, floor_int(top));
    const int y_end = std::min(clip_.y + clip_.h, ceil_int(bottom));

    const Transform2D inv = src_to_target.affine_inverse();
    const Vector2 step = inv.x;  // source movement per target pixel along x
    const double inv_du = std::abs(step.x) < 1e-12 ? 0.0 : 1.0 / step.x;
    const double inv_dv = std::abs(step.y) < 1e-12 ? 0.0 : 1.0 / step.y;
    const int64_t du = to_fixed(step.x), dv = to_fixed(step.y);
    const Tint t = make_tint(c);
    Vector2 row = inv.xform(Vector2{0.5, y_begin + 0.5});
    for (int y = y_begin; y < y_end; ++y, row += inv.y) {
        int lo = clip_.x, hi = clip_.x + clip_.w;
        narrow(row.x, step.x, inv_du, u0, u1, lo, hi);
        narrow(row.y, step.y, inv_dv, v0, v1, lo, hi);
        if (lo >= hi)
            continue;
        // The taps around a sample point (u, v) are the pixels at floor(u - 0.5) and one further: all
        // inside for u - 0.5 in [x0, x1), kept a little off those edges for the rounding of fixed point.
        constexpr double kMargin = 1.0 / 64.0;
        int inner_lo = lo, inner_hi = hi;
        narrow(row.x, step.x, inv_du, bounds.x0 + 0.5 + kMargin, bounds.x1 + 0.5 - kMargin, inner_lo,
               inner_hi);
        narrow(row.y, step.y, inv_dv, bounds.y0 + 0.5 + kMargin, bounds.y1 + 0.5 - kMargin, inner_lo,
               inner_hi);
        uint32_t* line = pixels_ + size_t(y) * size_t(pitch_);
        prefetch_ahead(line, {lo, y, hi - lo, 1});
        // Sample positions are pixel centres: shift by half a pixel for bilinear weights.
        const int64_t u = to_fixed(row.x + lo * step.x - 0.5);
        const int64_t v = to_fixed(row.y + lo * step.y - 0.5);
        switch (t.mode) {
            case Mode::Plain:
                sample_span<Mode::Plain>(line, lo, hi, inner_lo, inner_hi, src, bounds, u, v, du, dv, t);
                break;
            case Mode::Dim:
                sample_span<Mode::Dim>(line, lo, hi, inner_lo, inner_hi, src, bounds, u, v, du, dv, t);
                break;
            case Mode::Bright:
                sample_span<Mode::Bright>(line, lo, hi, inner_lo, inner_hi, src, bounds, u, v, du, dv, t);
                break;
        }
    }
}

void SoftwareRasterizer::fill_triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    const uint32_t p = premultiplied(color);
    if ((p >> 24) == 0 || clip_.is_empty())
        return;
    const double top = std::min({a.y, b.y, c.y}), bottom = std::max({a.y, b.y, c.y});
    const int y_begin = std::max(clip_.y, to_int(std::ceil(top - 0.5)));
    const int y_end = std::min(clip_.y + clip_.h, to_int(std::ceil(bottom - 0.5)));
    const Vector2 edges[3][2] = {{a, b}, {b, c}, {c, a}};
    const bool opaque = (p >> 24) == 255;
    for (int y = y_begin; y < y_end; ++y) {
        const double yc = y + 0.5;
        double left = 1e18, right = -1e18;
        for (const auto& e : edges) {
            const Vector2 p0 = e[0], p1 = e[1];
            if (p0.y == p1.y || yc < std::min(p0.y, p1.y) || yc >= std::max(p0.y, p1.y))
                continue;
            const double x = p0.x + (yc - p0.y) * (p1.x - p0.x) / (p1.y - p0.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int x0 = std::max(clip_.x, to_int(std::ceil(left - 0.5)));
        const int x1 = std::min(clip_.x + clip_.w, to_int(std::ceil(right - 0.5)));
        if (x0 >= x1)
            continue;
        uint32_t* d = pixels_ + size_t(y) * size_t(pitch_);
        if (opaque) {
            std::fill(d + x0, d + x1, p);
        } else {
            for (int x = x0; x < x1; ++x)
                d[x] = over<Mode::Dim>(d[x], p);
        }
    }
}

}  // namespace lk
