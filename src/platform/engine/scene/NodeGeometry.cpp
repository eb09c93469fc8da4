// A node's place, shape and boxes.

#include "platform/engine/scene/Node.h"

#include <cmath>

namespace ax {

void Node::setPosition(const Vec2& position)
{
    position_ = position;
    // setPositionX and setPositionY end here as well: they read the other coordinate first, then
    // fix both.
    normalized_.reset();
}

void Node::setPositionNormalized(const Vec2& fraction)
{
    normalized_ = NormalizedPlace{.fraction = fraction};
}

// Worked out when read, so nobody has to tell the node that its parent was resized. A fraction of
// (0.5, 0.5) in a parent of 200 by 100 gives (100, 50); if the parent grows to 400 by 100, the
// next read gives (200, 50).
const Vec2& Node::getPosition() const
{
    if (!normalized_)
        return position_;
    const Size& size = (parent_ ? parent_ : this)->getContentSize();
    // An empty resolvedFor differs from any size, so a fresh placement is worked out on its first
    // read.
    if (normalized_->resolvedFor != size) {
        const Vec2 fraction = normalized_->fraction;
        position_ = Vec2(size.width * fraction.x, size.height * fraction.y) + normalized_->pendingMove;
        // The placement stays pending until there is a parent to measure.
        if (parent_)
            normalized_ = NormalizedPlace{.fraction = fraction, .resolvedFor = size};
    }
    return position_;
}

void Node::moveBy(const Vec2& delta)
{
    if (delta == Vec2::ZERO)
        return;
    position_ += delta;
    if (normalized_ && !normalized_->resolvedFor)
        normalized_->pendingMove = delta;
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
}

Vec2 Node::getAnchorPointInPoints() const
{
    // Asks the virtual getter, so a class that reports another size moves its anchor with it.
    const Size& size = getContentSize();
    return {size.width * anchor_.x, size.height * anchor_.y};
}

void Node::setScale(float x, float y)
{
    scale_ = {x, y};
    updateShape();
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
    updateShape();
}

void Node::setSkewX(float degrees)
{
    skew_.x = degrees;
    updateShape();
}

void Node::setSkewY(float degrees)
{
    skew_.y = degrees;
    updateShape();
}

// Caches the part of the transform that does not depend on position or size. Whatever changes
// scale, rotation or skew must call this, or the transforms keep the old shape.
void Node::updateShape()
{
    // The angle is negated because positive degrees turn clockwise while y points up: a rotation
    // of 90 takes (1, 0) to (0, -1).
    const float sine = std::sin(toRadians(-rotation_));
    const float cosine = std::cos(toRadians(-rotation_));
    shape_ = {cosine * scale_.x, sine * scale_.x, -sine * scale_.y, cosine * scale_.y};
    // The right-hand factor acts first, so the content is skewed before it is scaled and turned.
    if (skew_ != Vec2::ZERO)
        shape_ = shape_ * AffineTransform{.b = std::tan(toRadians(skew_.y)), .c = std::tan(toRadians(skew_.x))};
}

AffineTransform Node::getNodeToParentTransform() const
{
    const Vec2 anchor = getAnchorPointInPoints();
    // Chooses the origin so that the anchor lands on the position. With size 100 by 40, a middle
    // anchor, position (200, 100) and scale 2, the scaled anchor is (100, 40) and the origin (100,
    // 60). When the anchor is ignored, the origin is (150, 80) and the middle stays at (250, 120),
    // as it would at scale 1.
    const Vec2 origin = getPosition() + (ignoresAnchor_ ? anchor : Vec2::ZERO) - shape_.apply(anchor);
    return {shape_.a, shape_.b, shape_.c, shape_.d, origin.x, origin.y};
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    // Each ancestor goes on the left, so its transform acts after those below it. Nothing is
    // cached; the cost grows with the depth.
    for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_)
        transform = ancestor->getNodeToParentTransform() * transform;
    return transform;
}

Vec2 Node::convertToWorldSpace(const Vec2& point) const
{
    return getNodeToWorldTransform().apply(point);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    constexpr Vec2 kFarOutside{-1e9f, -1e9f};
    const auto inverse = getNodeToWorldTransform().inverse();
    return inverse ? inverse->apply(worldPoint) : kFarOutside;
}

bool Node::hitTest(const Vec2& worldPoint) const
{
    // Testing in the node's own space takes rotation, scale and skew into account with a plain
    // upright box.
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

float Node::getLeft() const
{
    return getX() - getAnchorPointInPoints().x;
}

float Node::getBottom() const
{
    return getY() - getAnchorPointInPoints().y;
}

Vec2 Node::getCenter(bool inParent) const
{
    const Vec2 center = getContentSize().toVec2() / 2;
    return inParent ? Vec2(getLeft(), getBottom()) + center : center;
}

Rect Node::getBoundingBox() const
{
    // The size can differ from the content's: a box of 100 by 40 turned by 90 degrees measures
    // about 40 by 100.
    return getNodeToParentTransform().apply(Rect(Vec2::ZERO, getContentSize()));
}

Rect Node::getBoundingRect(bool inWorld) const
{
    if (!inWorld)
        return {getPosition(), getContentSize()};

    Vec2 extent = getContentSize().toVec2();
    for (const Node* node = this; node; node = node->parent_)
        extent = {extent.x * node->scale_.x, extent.y * node->scale_.y};
    const Vec2 corner = convertToWorldSpace(Vec2::ZERO);
    // A negative scale puts the origin at the far edge, so the corner moves back: with the origin
    // at x 50 and an extent of -100, the box starts at -50 and is 100 wide.
    return {corner.x + std::min(extent.x, 0.f), corner.y + std::min(extent.y, 0.f), std::abs(extent.x),
            std::abs(extent.y)};
}

Rect utils::getCascadeBoundingBox(const Node* node)
{
    Rect box;
    const auto include = [&box](const Rect& part) {
        // Empty parts are left out, and the first real part replaces the empty start box; a union
        // with that box could stretch the result to the world's origin.
        if (!part.size.isEmpty())
            box = box.size.isEmpty() ? part : box.unionWithRect(part);
    };
    include(node->getNodeToWorldTransform().apply(Rect(Vec2::ZERO, node->getContentSize())));
    for (const Node* child : node->getChildren()) {
        // A hidden child drops out with all its descendants. The starting node's own visibility is
        // not asked, and protected children do not count.
        if (child->isVisible())
            include(getCascadeBoundingBox(child));
    }
    return box;
}

} // namespace ax
