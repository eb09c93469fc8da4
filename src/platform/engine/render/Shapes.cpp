/*
 * Computes outlines as plain lists of points: arcs, rectangles with rounded corners, and the two
 * sides of a thick line along a path. Angles are radians, anticlockwise from the right.
 */
#include "platform/engine/render/Shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ax::shapes {

namespace {

/// The two ends of each of a rectangle's four edges.
constexpr unsigned kEdgePoints = 8;
constexpr unsigned kMinCornerSteps = 2;
/// Points of a path nearer than this give no direction.
constexpr float kMinStep = 1e-3f;
/// A mitre reaches at most this many half thicknesses from its corner.
constexpr float kMitreLimit = 4;

Vec2 direction(float angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// An angle on a border goes to the next quadrant, except three quarters of a turn, which stays in
// quadrant 2.
size_t quadrantOf(double angle)
{
    using std::numbers::pi;
    if (angle < pi)
        return angle < pi / 2 ? 0 : 1;
    return angle <= 3 * pi / 2 ? 2 : 3;
}

Vec2 leftNormal(Vec2 from, Vec2 to)
{
    const Vec2 along = (to - from).getNormalized();
    return {-along.y, along.x};
}

/// From a corner to where the two edges meet that run one unit to the left of the path.
Vec2 mitre(Vec2 normalBefore, Vec2 normalAfter)
{
    // The sum of two unit normals shortens as the bend sharpens, and the mitre lengthens: a
    // straight path gives 2 / 2 = 1, a right angle 2 / 1.41 = 1.41, and below a sum of 0.5 the
    // limit of 4 holds.
    const Vec2 sum = normalBefore + normalAfter;
    return sum.getNormalized() * (2 / std::max(sum.length(), 2 / kMitreLimit));
}

std::vector<Vec2> withoutRepeats(std::span<const Vec2> path, bool closed)
{
    std::vector<Vec2> points;
    for (const Vec2 point : path) {
        if (points.empty() || point.distance(points.back()) > kMinStep)
            points.push_back(point);
    }
    // A closed path may repeat its first point at the end, and its closing edge would then have no
    // length.
    if (closed && points.size() > 1 && points.front().distance(points.back()) <= kMinStep)
        points.pop_back();
    return points;
}

} // namespace

std::vector<Vec2> arc(Vec2 center, float radius, float startAngle, float sweep, unsigned steps)
{
    std::vector<Vec2> points;
    // Gives one point more than there are steps, both ends included; zero steps give none and
    // never reach the division.
    for (unsigned step = 0; steps > 0 && step <= steps; ++step)
        points.push_back(center + direction(startAngle + sweep * step / steps) * radius);
    return points;
}

std::vector<Vec2> roundedRect(Vec2 origin, Vec2 destination, float radius, unsigned pointCount)
{
    const auto [left, right] = std::minmax(origin.x, destination.x);
    const auto [bottom, top] = std::minmax(origin.y, destination.y);
    const float shorterSide = std::min(right - left, top - bottom);
    // The negation also refuses a radius that is not a number. One between half and all of the
    // shorter side passes and is reduced below.
    if (!(radius <= shorterSide) || pointCount < kEdgePoints + kMinCornerSteps)
        return {};

    // Corners that passed each other would fold the outline over itself.
    const float r = std::clamp(radius, 0.0f, shorterSide / 2);
    const std::array<Vec2, 4> centers{
        {{right - r, top - r}, {left + r, top - r}, {left + r, bottom + r}, {right - r, bottom + r}}};
    const std::array<Vec2, 4> outwards{{{r, 0}, {0, r}, {-r, 0}, {0, -r}}};
    const float angleStep = 2 * kPi / static_cast<float>(pointCount - kEdgePoints);

    std::vector<Vec2> points;
    size_t edge = 0;
    for (unsigned step = 0; points.size() < pointCount; ++step) {
        const float angle = angleStep * static_cast<float>(step);
        const size_t corner = quadrantOf(angle);
        // A coarse step can jump a whole quadrant, so all edges up to the present corner are
        // added. Edge 0 climbs the right side.
        for (; edge <= corner; ++edge) {
            points.push_back(centers[(edge + 3) % 4] + outwards[edge]);
            points.push_back(centers[edge] + outwards[edge]);
        }
        points.push_back(centers[corner] + direction(angle) * r);
    }
    // The last step may overshoot: when 10 points are asked for, two steps give 8 and the third
    // brings 11.
    points.resize(pointCount);
    return points;
}

std::vector<Vec2> stroke(std::span<const Vec2> path, bool closed, float thickness)
{
    const std::vector<Vec2> points = withoutRepeats(path, closed);
    const size_t count = points.size();
    if (count < 2 || thickness <= 0)
        return {};

    const size_t edges = closed ? count : count - 1;
    const auto normalOfEdge = [&](size_t edge) { return leftNormal(points[edge % count], points[(edge + 1) % count]); };
    std::vector<Vec2> strip;
    for (size_t index = 0; index <= edges; ++index) {
        // An open path's ends have one edge each and use its normal twice, which cuts them square.
        // A closed path comes round to its first point again: three points give four pairs, the
        // last equal to the first.
        const Vec2 before = normalOfEdge(closed || index > 0 ? index + count - 1 : 0);
        const Vec2 after = closed || index < edges ? normalOfEdge(index) : before;
        const Vec2 reach = mitre(before, after) * (thickness / 2);
        strip.push_back(points[index % count] + reach);
        strip.push_back(points[index % count] - reach);
    }
    return strip;
}

} // namespace ax::shapes
