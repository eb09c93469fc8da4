#include "platform/engine/render/ProgressTimer.h"

#include "platform/engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace ax {

namespace {

constexpr float kFull = 100;

/// Where a clock's hand, after that share of a turn, meets the edge of the square from (0, 0) to (1, 1).
Vec2 pointOnRim(float turns)
{
    const Vec2 hand(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    return Vec2::ANCHOR_MIDDLE + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

/// The vertex at a point of the quad, which counts as the square from (0, 0) to (1, 1).
Vertex vertexAt(const Quad& quad, Vec2 point)
{
    const auto blend = [&](Vec2 Vertex::*member) {
        const Vec2 origin = quad.bottomLeft.*member;
        return origin + (quad.bottomRight.*member - origin) * point.x + (quad.topLeft.*member - origin) * point.y;
    };
    return {blend(&Vertex::position), quad.bottomLeft.color, blend(&Vertex::texCoord)};
}

} // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite)
{
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(sprite->getContentSize());
}

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    return sprite ? autoreleased(new ProgressTimer(sprite)) : nullptr;
}

void ProgressTimer::setPercentage(float percentage)
{
    percentage_ = std::clamp(percentage, 0.0f, kFull);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& transform)
{
    sprite_->setContentSize(getContentSize());
    sprite_->setColor(getDisplayedColor());
    sprite_->setOpacity(getDisplayedOpacity());
    const Quad quad = sprite_->getQuad();

    // An eighth of a turn never passes a corner, so each is one triangle.
    constexpr float kEighth = 1.0f / 8;
    const float turns = percentage_ / kFull;
    std::vector<Vertex> triangles;
    for (float from = 0; from < turns; from += kEighth) {
        for (const Vec2 point : {Vec2::ANCHOR_MIDDLE, pointOnRim(from), pointOnRim(std::min(from + kEighth, turns))})
            triangles.push_back(vertexAt(quad, point));
    }
    renderer.drawTriangles(triangles, transform, sprite_->getMaterial());
}

} // namespace ax
