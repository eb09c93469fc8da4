#pragma once

// Points, sizes, rectangles and the affine transform of the plane. The origin is at the bottom left.

#include <optional>

namespace ax {

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180);
}

struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const;
    float distance(Vec2 other) const { return (*this - other).length(); }
    /// The vector of length 1 in the same direction; zero stays zero.
    Vec2 getNormalized() const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE, ANCHOR_MIDDLE_LEFT, ANCHOR_MIDDLE_RIGHT, ANCHOR_MIDDLE_TOP, ANCHOR_MIDDLE_BOTTOM;
    static const Vec2 ANCHOR_BOTTOM_LEFT, ANCHOR_BOTTOM_RIGHT, ANCHOR_TOP_LEFT, ANCHOR_TOP_RIGHT;
};

inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_LEFT{0, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_RIGHT{1, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_TOP{0.5f, 1};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE_BOTTOM{0.5f, 0};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_RIGHT{1, 0};
inline constexpr Vec2 Vec2::ANCHOR_TOP_LEFT{0, 1};
inline constexpr Vec2 Vec2::ANCHOR_TOP_RIGHT{1, 1};

struct Size
{
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    constexpr bool operator==(const Size&) const = default;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
};

struct Rect
{
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }

    /// The edges count as inside.
    bool containsPoint(Vec2 point) const;
    /// The common area; of size 0 when there is none.
    Rect intersection(const Rect& other) const;
    Rect unionWithRect(const Rect& other) const;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr bool operator==(const AffineTransform&) const = default;

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;

    /// The transform that applies `inner` first and then this one.
    constexpr AffineTransform operator*(const AffineTransform& inner) const
    {
        const Vec2 shift = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }
    /// Nothing when the transform flattens the plane, as a scale of 0 does.
    std::optional<AffineTransform> inverse() const;
};

} // namespace ax
