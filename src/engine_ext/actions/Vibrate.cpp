/*
 * Moves the node to random spots around its starting place, at least a set share of the run apart.
 */
#include "engine_ext/actions/Vibrate.h"

#include "platform/engine/base/RandomHelper.h"
#include "platform/engine/scene/Node.h"

namespace ax {

namespace {

float randomOffset(float amplitude)
{
    // An amplitude of 10 gives -5 to 5. Zero or less keeps the axis still, and the bounds never
    // come reversed.
    return amplitude > 0 ? RandomHelper::random_real(-amplitude / 2, amplitude / 2) : 0;
}

} // namespace

Vibrate::Vibrate(float duration, Vec2 amplitude, float interval)
    : ActionInterval(duration), amplitude_(amplitude), interval_(interval)
{
}

Vibrate* Vibrate::create(float duration, float amplitudeX, float amplitudeY, float interval)
{
    return autoreleased(new Vibrate(duration, {amplitudeX, amplitudeY}, interval));
}

void Vibrate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    home_ = target->getPosition();
    // Progress starts from 0 again, so a mark left by an earlier run would hold back the jolts.
    lastJolt_ = 0;
}

void Vibrate::update(float progress)
{
    Node* target = getTarget();
    if (!target)
        return;
    if (progress >= 1) {
        target->setPosition(home_);
    } else if (progress - lastJolt_ > interval_) {
        lastJolt_ = progress;
        // Measured from home rather than from the last jolt, so the offsets do not add up.
        target->setPosition(home_ + Vec2{randomOffset(amplitude_.x), randomOffset(amplitude_.y)});
    }
}

} // namespace ax
