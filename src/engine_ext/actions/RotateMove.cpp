/*
 * Places the node on an ellipse at an angle worked out from the progress alone, so skipped frames
 * do not distort the path.
 */
#include "engine_ext/actions/RotateMove.h"

#include "platform/engine/scene/Node.h"

#include <cmath>

namespace ax {

namespace {

constexpr int kFullTurn = 360;

} // namespace

// The remainder keeps its sign: 450 becomes 90 and -450 becomes -90.
RotateMove::RotateMove(float duration, Vec2 radius, bool backwards, int startAngle)
    : ActionInterval(duration), radius_(radius), backwards_(backwards), startAngle_(startAngle % kFullTurn)
{
}

RotateMove* RotateMove::create(float duration, Vec2 radius, bool backwards, int startAngle)
{
    return autoreleased(new RotateMove(duration, radius, backwards, startAngle));
}

void RotateMove::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    centre_ = target->getPosition();
}

void RotateMove::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    if (progress >= 1) {
        target->setPosition(centre_);
        return;
    }
    // Backwards from angle 0 with radius (10, 5), progress 0.25 gives 0.75 turns, or 270 degrees,
    // which is 5 below the centre.
    const float turns = backwards_ ? 1 - progress : progress;
    const float angle = toRadians(turns * kFullTurn + static_cast<float>(startAngle_));
    target->setPosition(centre_ + Vec2(std::cos(angle) * radius_.x, std::sin(angle) * radius_.y));
}

} // namespace ax
