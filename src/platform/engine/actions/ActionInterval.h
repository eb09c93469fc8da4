#pragma once

// The base of the actions that take time, and the two that leave their node alone.

#include "platform/engine/actions/Action.h"

#include <functional>

namespace ax {

/// Turns frame times into the progress that `update` is given, ending with exactly 1.
class ActionInterval : public FiniteTimeAction
{
public:
    ActionInterval* clone() const override = 0;

    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;

    /// Seconds since the start, which pass the duration in the last step.
    double getElapsed() const { return elapsed_; }

protected:
    using FiniteTimeAction::FiniteTimeAction;

    /// A moment this near counts as reached, so that rounding does not make 60 frames fall short of a second.
    static constexpr double kTimeTolerance = 1e-5;

private:
    double elapsed_ = 0;
    bool done_ = false;
};

class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration) { return autoreleased(new DelayTime(duration)); }
    DelayTime* clone() const override { return create(getDuration()); }
    void update(float) override {}

private:
    using ActionInterval::ActionInterval;
};

/// Hands a number that runs from one value to another to a callback.
class ActionFloat : public ActionInterval
{
public:
    using Callback = std::function<void(float)>;

    static ActionFloat* create(float duration, float from, float to, Callback callback);
    ActionFloat* clone() const override { return create(getDuration(), from_, to_, callback_); }
    void update(float progress) override;

private:
    ActionFloat(float duration, float from, float to, Callback callback);

    float from_;
    float to_;
    Callback callback_;
};

} // namespace ax
