/*
 * Small value types whose operations return new values, mostly usable in constant expressions.
 * Transform2D builds on Vector2: xform() maps a point through the two basis columns and adds the
 * origin, and composition, inversion and the split into rotation and scale all follow from that
 * layout. Angles are in radians, and with y pointing down a positive one turns clockwise on
 * screen.
 */
#pragma once
// 2D math of the engine: vectors and affine transforms in double precision (y grows downwards), and
// float colours whose channels may exceed 1.
#include <cmath>

namespace lk {

struct Vector2 {
    double x = 0.0;
    double y = 0.0;

    constexpr Vector2() = default;
    constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(double s) { return *this = *this * s; }
    // Exact comparison; is_equal_approx() is the one for computed values.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr double dot(Vector2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies clockwise from this vector on screen: (1, 0) cross (0, 1) is 1.
    constexpr double cross(Vector2 o) const { return x * o.y - y * o.x; }
    double length() const { return std::sqrt(x * x + y * y); }
    constexpr double length_squared() const { return x * x + y * y; }
    // The zero vector stays zero.
    Vector2 normalized() const {
        double l = length();
        return l == 0.0 ? Vector2{} : Vector2{x / l, y / l};
    }
    double angle() const { return std::atan2(y, x); }
    Vector2 rotated(double a) const {
        double c = std::cos(a), s = std::sin(a);
        return {x * c - y * s, x * s + y * c};
    }
    bool is_equal_approx(Vector2 o, double eps = 1e-6) const {
        // Tested per axis with an absolute tolerance, so eps should suit the size of the values.
        // NaN never compares equal.
        return std::abs(x - o.x) <= eps && std::abs(y - o.y) <= eps;
    }
};

constexpr Vector2 operator*(double s, Vector2 v) {
    return v * s;
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Like the other operators, this one treats alpha as a plain fourth channel and clamps
    // nothing.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;

    // "rrggbb" or "rrggbbaa", with or without a leading '#'. Returns false and leaves out unchanged
    // on a malformed text.
    static bool from_html(const char* text, Color& out);
};

// An affine 2D transform: x and y are the basis columns, origin the translation.
struct Transform2D {
    Vector2 x{1.0, 0.0};
    Vector2 y{0.0, 1.0};
    Vector2 origin{};

    constexpr Transform2D() = default;
    constexpr Transform2D(Vector2 x_, Vector2 y_, Vector2 o) : x(x_), y(y_), origin(o) {}
    constexpr bool operator==(const Transform2D&) const = default;
    // Scale acts first, then rotation, then the move: with rotation 0, scale (2, 3) and position
    // (5, 5), the point (1, 1) lands on (7, 8).
    static Transform2D from_parts(Vector2 position, double rotation, Vector2 scale) {
        double c = std::cos(rotation), s = std::sin(rotation);
        return {Vector2{c, s} * scale.x, Vector2{-s, c} * scale.y, position};
    }

    // Leaves out the origin, which suits directions and sizes; points go through xform().
    constexpr Vector2 basis_xform(Vector2 v) const { return x * v.x + y * v.y; }
    constexpr Vector2 xform(Vector2 v) const { return basis_xform(v) + origin; }
    // The right-hand side applies first: (a * b).xform(v) equals a.xform(b.xform(v)), up to
    // rounding.
    constexpr Transform2D operator*(const Transform2D& o) const {
        return {basis_xform(o.x), basis_xform(o.y), xform(o.origin)};
    }
    constexpr double determinant() const { return x.x * y.y - x.y * y.x; }
    Transform2D affine_inverse() const {
        double det = determinant();
        // A flattened transform has no inverse; this gives a zero basis instead of dividing by
        // zero, so the result sends every finite point to zero.
        double inv = det == 0.0 ? 0.0 : 1.0 / det;
        Transform2D t{Vector2{y.y * inv, -x.y * inv}, Vector2{-y.x * inv, x.x * inv}, {}};
        // The origin goes through the inverted basis, so the basis must be set first. For scale 2
        // and origin (10, 0), the inverse has scale 0.5 and origin (-5, 0).
        t.origin = -t.basis_xform(origin);
        return t;
    }
    double rotation() const { return std::atan2(x.y, x.x); }
    Vector2 scale() const {
        // A mirror is always reported on y, in step with rotation(), which reads the x column.
        // Scale (-1, 1) without rotation comes back as a rotation of pi with scale (1, -1), which
        // describes the same transform.
        double sign = determinant() < 0.0 ? -1.0 : 1.0;
        return {x.length(), y.length() * sign};
    }
    bool is_equal_approx(const Transform2D& o, double eps = 1e-6) const {
        return x.is_equal_approx(o.x, eps) && y.is_equal_approx(o.y, eps) &&
               origin.is_equal_approx(o.origin, eps);
    }
};

}  // namespace lk
