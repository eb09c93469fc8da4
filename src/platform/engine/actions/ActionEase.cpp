#include "platform/engine/actions/ActionEase.h"

#include "platform/engine/base/Geometry.h"

#include <cmath>

namespace ax {

namespace {

/// Makes a back ease swing a tenth of the way beyond its end.
constexpr float kBackPull = 1.70158f;
/// The same for a curve that is squeezed into half of the way.
constexpr float kHalfWayBackPull = kBackPull * 1.525f;

float pullBack(float t, float pull)
{
    return t * t * (t + pull * (t - 1));
}

/// An ease-in run backwards.
float mirrored(auto easeIn, float t)
{
    return 1 - easeIn(1 - t);
}

/// An ease-in for the first half and its mirror image for the second.
float bothEnds(auto easeIn, float t)
{
    return t < 0.5f ? easeIn(2 * t) / 2 : (1 + mirrored(easeIn, 2 * t - 1)) / 2;
}

} // namespace

ActionEase::ActionEase(ActionInterval* inner, Curve curve)
    : ActionInterval(inner->getDuration()), inner_(inner), curve_(std::move(curve))
{
}

ActionEase* ActionEase::create(ActionInterval* inner, Curve curve)
{
    return inner ? autoreleased(new ActionEase(inner, std::move(curve))) : nullptr;
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress)
{
    inner_->update(progress > 0 && progress < 1 ? curve_(progress) : progress);
}

namespace easing {

float sineIn(float t)
{
    return mirrored(sineOut, t);
}

float sineOut(float t)
{
    return std::sin(t * kPi / 2);
}

float backIn(float t)
{
    return pullBack(t, kBackPull);
}

float backOut(float t)
{
    return mirrored(backIn, t);
}

float backInOut(float t)
{
    return bothEnds([](float x) { return pullBack(x, kHalfWayBackPull); }, t);
}

float exponentialIn(float t)
{
    return std::exp2(10 * (t - 1));
}

float exponentialOut(float t)
{
    return mirrored(exponentialIn, t);
}

float circleIn(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float circleOut(float t)
{
    return mirrored(circleIn, t);
}

float cubicInOut(float t)
{
    return bothEnds([](float x) { return x * x * x; }, t);
}

float quadraticIn(float t)
{
    return t * t;
}

float elasticIn(float t, float period)
{
    return exponentialIn(t) * std::cos((1 - t) * 2 * kPi / period);
}

float elasticOut(float t, float period)
{
    return 1 - elasticIn(1 - t, period);
}

} // namespace easing

} // namespace ax
