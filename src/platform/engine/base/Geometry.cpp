/*
 * Works out lengths, rectangle overlaps and unions, and transformed or inverted coordinates.
 * Operations that yield a rectangle first find its four edges, then share one helper that turns
 * them into an origin and a size.
 */
#include "platform/engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace ax {

namespace {

Rect fromEdges(float left, float bottom, float right, float top)
{
    // Crossed edges collapse to 0: spans 0 to 4 and 6 to 9 intersect as left 6, right 4, and the
    // width becomes 0, not -2.
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

} // namespace

float Vec2::length() const
{
    return std::hypot(x, y);
}

Vec2 Vec2::getNormalized() const
{
    const float size = length();
    return size > 0 ? *this / size : *this;
}

bool Rect::containsPoint(Vec2 point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

Rect Rect::intersection(const Rect& other) const
{
    return fromEdges(std::max(getMinX(), other.getMinX()), std::max(getMinY(), other.getMinY()),
                     std::min(getMaxX(), other.getMaxX()), std::min(getMaxY(), other.getMaxY()));
}

Rect Rect::unionWithRect(const Rect& other) const
{
    return fromEdges(std::min(getMinX(), other.getMinX()), std::min(getMinY(), other.getMinY()),
                     std::max(getMaxX(), other.getMaxX()), std::max(getMaxY(), other.getMaxY()));
}

Rect AffineTransform::apply(const Rect& rect) const
{
    const Vec2 p = apply(rect.origin);
    const Vec2 q = apply(Vec2(rect.getMaxX(), rect.getMinY()));
    const Vec2 r = apply(Vec2(rect.getMinX(), rect.getMaxY()));
    const Vec2 s = apply(Vec2(rect.getMaxX(), rect.getMaxY()));
    // A rotation or mirroring can make any corner the outermost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return fromEdges(left, bottom, right, top);
}

std::optional<AffineTransform> AffineTransform::inverse() const
{
    const float determinant = a * d - b * c;
    // Also refuses subnormal, infinite and NaN determinants, so the reciprocal below stays finite.
    if (!std::isnormal(determinant))
        return std::nullopt;
    const float k = 1 / determinant;
    // A scale of 2 with tx 6 has determinant 4 and gives tx (0 - 2 * 6) / 4 = -3.
    return AffineTransform{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace ax
