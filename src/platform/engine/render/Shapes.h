#pragma once

// The outlines that `DrawNode` fills and strokes.

#include "platform/engine/base/Geometry.h"

#include <span>
#include <vector>

namespace ax::shapes {

/// Points on a circle at equal steps, anticlockwise, with both ends. Angles are in radians.
std::vector<Vec2> arc(Vec2 center, float radius, float startAngle, float sweep, unsigned steps);

/// The outline from the right edge anticlockwise, with at least ten points. Empty when the radius does not fit or
/// there are too few points to turn the corners.
std::vector<Vec2> roundedRect(Vec2 origin, Vec2 destination, float radius, unsigned pointCount);

/// A band of that thickness along the path, with mitred corners, as a triangle strip.
std::vector<Vec2> stroke(std::span<const Vec2> path, bool closed, float thickness);

} // namespace ax::shapes
