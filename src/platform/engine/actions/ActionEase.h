/*
 * Wraps an action of known length and changes only how its progress runs, not how long it takes.
 * Each update passes through the curve to the inner action, which is started and stopped along
 * with the ease. The templates below bind a curve to a type, whose create returns a plain
 * ActionEase.
 */
#pragma once

// Eases bend the course of another action: `EaseSineOut::create(MoveBy::create(1, 0, 20))`.

#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/RefPtr.h"

namespace ax {

class ActionEase : public ActionInterval
{
public:
    /// Maps the progress in time to that of the inner action. The ends, 0 and 1, are always kept.
    using Curve = std::function<float(float)>;

    static ActionEase* create(ActionInterval* inner, Curve curve);
    // The inner action is cloned too, because it can run on only one node at a time.
    ActionEase* clone() const override { return create(inner_->clone(), curve_); }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    // Reads the duration of the inner action, so create turns null away first.
    ActionEase(ActionInterval* inner, Curve curve);

    RefPtr<ActionInterval> inner_;
    Curve curve_;
};

namespace easing {

float sineIn(float t);
float sineOut(float t);
// Dips below 0 on its way: at 0.5 it gives about -0.088.
float backIn(float t);
float backOut(float t);
float backInOut(float t);
// Gives about 0.001 at 0, which is why update passes the ends by the curve.
float exponentialIn(float t);
float exponentialOut(float t);
float circleIn(float t);
float circleOut(float t);
float cubicInOut(float t);
float quadraticIn(float t);
// The period is a divisor and must not be 0.
float elasticIn(float t, float period);
float elasticOut(float t, float period);

} // namespace easing

template <float (*curve)(float)>
struct Ease
{
    static ActionEase* create(ActionInterval* inner) { return ActionEase::create(inner, curve); }
};

template <float (*curve)(float, float)>
struct ElasticEase
{
    /// The period of a swing is a fraction of the duration.
    static ActionEase* create(ActionInterval* inner, float period = 0.3f)
    {
        return ActionEase::create(inner, [period](float t) { return curve(t, period); });
    }
};

using EaseSineIn = Ease<easing::sineIn>;
using EaseSineOut = Ease<easing::sineOut>;
using EaseBackIn = Ease<easing::backIn>;
using EaseBackOut = Ease<easing::backOut>;
using EaseBackInOut = Ease<easing::backInOut>;
using EaseExponentialIn = Ease<easing::exponentialIn>;
using EaseExponentialOut = Ease<easing::exponentialOut>;
using EaseCircleActionIn = Ease<easing::circleIn>;
using EaseCircleActionOut = Ease<easing::circleOut>;
using EaseCubicActionInOut = Ease<easing::cubicInOut>;
using EaseQuadraticActionIn = Ease<easing::quadraticIn>;
using EaseElasticIn = ElasticEase<easing::elasticIn>;
using EaseElasticOut = ElasticEase<easing::elasticOut>;

} // namespace ax
