/*
 * Holds geometry and colours as small copyable values, with the arithmetic that layout, hit tests
 * and drawing need. Rectangles are built from a point and a size, and a transform maps points,
 * from which it derives a rectangle's corners and then its bounding box. Nothing here allocates or
 * keeps shared state apart from the named constants, which are defined in Types.cpp.
 */
#pragma once
// Plain value types shared by the whole engine: points, sizes, rectangles, colours, transforms.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by it gives infinities or NaN, as float division does.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // Exact comparison without tolerance, so values reached by different arithmetic may differ in
    // the last bit.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    static const Vec2 ZERO;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMidX() const { return origin.x + size.width * 0.5f; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidY() const { return origin.y + size.height * 0.5f; }
    // Edges count as inside, so a point on the border hits.
    bool containsPoint(const Vec2& p) const {
        // Assumes a size that is not negative; with a negative width the minimum lies above the
        // maximum and no point is inside.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Touching edges count as intersecting.
    bool intersectsRect(const Rect& r) const {
        // Two rectangles miss each other only when one ends before the other begins on some axis.
        // Spans 0 to 10 and 10 to 15 share the value 10, so they still meet.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    static const Rect ZERO;
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    Color4B toBytes() const {
        // Clamping comes before the cast because a value outside 0 to 255 would wrap in a byte.
        // 1.2 gives 255, and 0.5 gives 127.5, which rounds to 128.
        auto c = [](float v) { return (uint8_t)std::lround(std::clamp(v, 0.f, 1.f) * 255.f); };
        return {c(r), c(g), c(b), c(a)};
    }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    // The defaults form the identity, so an empty initialiser yields a transform that changes
    // nothing.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // (this * o) applies o first, then this.
    AffineTransform operator*(const AffineTransform& o) const {
        // The last two terms are this transform applied to o's translation. The order matters: a
        // scale by 2 times a shift by 5 moves the origin to 10, the other way round to 5.
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    AffineTransform inverse() const {
        float det = a * d - b * c;
        // A transform that flattens the plane, such as a scale of 0, has no inverse; the caller
        // gets the identity instead of a division by zero.
        if (det == 0) return {};
        float id = 1.f / det;
        // For a scale of 2 with tx 10, det is 4 and id 0.25, giving a scale of 0.5 with tx -5: x =
        // 3 maps to 16 and back to 3.
        return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
    }
    // A rectangle's corners under this transform: bottom-left, bottom-right, top-right, top-left
    // (the order quads are drawn in).
    std::array<Vec2, 4> corners(const Rect& r) const {
        return {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                apply({r.getMaxX(), r.getMaxY()}), apply({r.getMinX(), r.getMaxY()})};
    }
    // Axis-aligned box of a rectangle under this transform.
    Rect applyToRect(const Rect& r) const;
    static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static const AffineTransform IDENTITY;
};

}  // namespace eng
