/*
 * Turns lines and shapes into triangles, which pile up in `drawn_` with the colours they were
 * given. Strokes become strips and filled outlines fans, and both end in `addTriangle`. `draw`
 * adds to `shown_` the tinted copies of whatever is new since the last time. `updateColor` empties
 * that list, so that the next `draw` tints everything afresh.
 */
#include "platform/engine/render/DrawNode.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Shapes.h"

#include <array>
#include <cmath>

namespace ax {

namespace {

constexpr Color3B kGrey{88, 88, 88};
constexpr unsigned kRoundEndSteps = 8;

std::array<Vec2, 4> cornersOf(Vec2 origin, Vec2 destination)
{
    return {{origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}};
}

std::vector<Vec2> orWarning(std::vector<Vec2> outline, std::string_view operation)
{
    if (outline.empty())
        logWarning("ax::DrawNode::{}: error parameter", operation);
    return outline;
}

} // namespace

void DrawNode::drawLine(Vec2 from, Vec2 to, Color4B color, float thickness, LineEnd ends)
{
    const Vec2 overhang = (to - from).getNormalized() * (ends == LineEnd::Square ? thickness / 2 : 0);
    drawPoly(std::array{from - overhang, to + overhang}, false, color, thickness);
    if (ends != LineEnd::Round)
        return;
    // For a line to the right the heading is 0, so the cap at `from` sweeps from 90 to 270 degrees
    // and the one at `to` from -90 to 90, each bulging away from the line.
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    drawSolidPoly(shapes::arc(from, thickness / 2, heading + kPi / 2, kPi, kRoundEndSteps), color);
    drawSolidPoly(shapes::arc(to, thickness / 2, heading - kPi / 2, kPi, kRoundEndSteps), color);
}

void DrawNode::drawPoly(std::span<const Vec2> points, bool closed, Color4B color, float thickness)
{
    const std::vector<Vec2> strip = shapes::stroke(points, closed, thickness);
    // Each point after the second closes a triangle with the two before it, so four points give
    // two.
    for (size_t index = 2; index < strip.size(); ++index)
        addTriangle(strip[index - 2], strip[index - 1], strip[index], color);
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4B color, float thickness)
{
    drawPoly(cornersOf(origin, destination), true, color, thickness);
}

void DrawNode::drawSolidPoly(std::span<const Vec2> points, Color4B fill, float borderThickness, Color4B border)
{
    for (size_t index = 2; index < points.size(); ++index)
        addTriangle(points.front(), points[index - 1], points[index], fill);
    drawPoly(points, true, border, borderThickness);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B fill)
{
    drawSolidPoly(cornersOf(origin, destination), fill);
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, unsigned segments, Color4B fill)
{
    drawSolidPoly(shapes::arc(center, radius, 0, 2 * kPi, segments), fill);
}

void DrawNode::drawRoundedRect(Vec2 origin, Vec2 destination, float radius, unsigned segments, Color4B color,
                               float thickness)
{
    drawPoly(orWarning(shapes::roundedRect(origin, destination, radius, segments), __func__), true, color, thickness);
}

void DrawNode::drawSolidRoundedRect(Vec2 origin, Vec2 destination, float radius, unsigned segments, Color4B fill)
{
    drawSolidPoly(orWarning(shapes::roundedRect(origin, destination, radius, segments), __func__), fill);
}

void DrawNode::clear()
{
    drawn_.clear();
    shown_.clear();
    greyCount_ = 0;
}

void DrawNode::setGrey(bool grey, bool cascade)
{
    if (grey != isGrey()) {
        // With 6 vertices greyed and 3 added since, the first 6 now take grey as their own colour,
        // keeping their alpha. When grey is being turned on the count is 0 and nothing changes.
        if (greyCount_ != drawn_.size()) {
            for (Vertex& vertex : std::span(drawn_).first(greyCount_))
                vertex.color = Color4B(kGrey, vertex.color.a);
        }
        greyCount_ = grey ? drawn_.size() : 0;
        updateColor();
    }
    Node::setGrey(grey, cascade);
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& transform)
{
    if (drawn_.empty())
        return;
    // Between clears shapes are only appended, so the earlier copies stay valid and the work
    // starts behind them. Grey vertices ignore the node's colour but follow its opacity.
    for (size_t index = shown_.size(); index < drawn_.size(); ++index) {
        Vertex& vertex = shown_.emplace_back(drawn_[index]);
        const Color3B color = index < greyCount_ ? kGrey : Color3B(vertex.color) * getDisplayedColor();
        vertex.color = Color4B(color, scaleChannel(vertex.color.a, getDisplayedOpacity()));
    }
    renderer.drawTriangles(shown_, transform, {});
}

void DrawNode::addTriangle(Vec2 a, Vec2 b, Vec2 c, Color4B color)
{
    for (const Vec2 position : {a, b, c})
        drawn_.push_back({position, color, {}});
}

} // namespace ax
