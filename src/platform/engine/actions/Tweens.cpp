/*
 * Reads a property of the node at the start and writes an interpolated value at each update. The
 * goal comes from a virtual method where a relative and an absolute variant share the code, and
 * from a field otherwise.
 */
#include "platform/engine/actions/Tweens.h"

#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace ax {

namespace {

Vec2 between(Vec2 from, Vec2 to, float progress)
{
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

uint8_t between(uint8_t from, uint8_t to, float progress)
{
    // Progress beyond the ends would wrap round in a byte: from 0 to 255 at 1.1 gives about 281,
    // which is clamped to 255.
    return static_cast<uint8_t>(std::clamp(std::lround(std::lerp(from, to, progress)), 0L, 255L));
}

} // namespace

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    lastPosition_ = from_ = target->getPosition();
    to_ = destinationFrom(from_);
}

void MoveBy::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    // Whatever moved the node since the last update shows up as a difference. On a path from 0 to
    // 100, a node set to 50 and found at 60 changes the path to 10 to 110.
    const Vec2 shift = target->getPosition() - lastPosition_;
    from_ += shift;
    to_ += shift;
    lastPosition_ = between(from_, to_, progress);
    target->setPosition(lastPosition_);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::update(float progress)
{
    if (Node* target = getTarget()) {
        // The goal is derived from the stored start, not the current scale, so factors do not
        // compound from frame to frame.
        const Vec2 scale = between(from_, finalScaleFrom(from_), progress);
        target->setScale(scale.x, scale.y);
    }
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getRotation();
}

void RotateBy::update(float progress)
{
    if (Node* target = getTarget())
        target->setRotation(from_ + turnFrom(from_) * progress);
}

float RotateTo::turnFrom(float start) const
{
    // The result lies between -180 and 180. From 350 to 10 the difference is -340, which becomes a
    // turn of 20.
    return std::remainder(degrees_ - start, 360.0f);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (Node* target = getTarget())
        target->setOpacity(between(from_, to_, progress));
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float progress)
{
    if (Node* target = getTarget()) {
        target->setColor(Color3B(between(from_.r, to_.r, progress), between(from_.g, to_.g, progress),
                                 between(from_.b, to_.b, progress)));
    }
}

} // namespace ax
