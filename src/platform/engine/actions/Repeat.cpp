/*
 * Wraps an action to run it a number of times, without end, or at a changed pace. `Repeat`
 * converts its own progress into rounds and closes each through `finishRound`, while
 * `RepeatForever` and `Speed` pass frame times straight to the inner action.
 */
#include "platform/engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

namespace ax {

Repeat::Repeat(FiniteTimeAction* inner, unsigned times)
    : ActionInterval(inner->getDuration() * static_cast<float>(times)), inner_(inner), times_(times)
{
}

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned times)
{
    return inner ? autoreleased(new Repeat(inner, times)) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    roundsDone_ = 0;
    inner_->startWithTarget(target);
}

void Repeat::stop()
{
    inner_->stop();
    ActionInterval::stop();
}

void Repeat::step(float dt)
{
    if (getDuration() > 0)
        ActionInterval::step(dt);
    else if (!isDone())
        finishRound();
}

void Repeat::update(float progress)
{
    const double rounds = static_cast<double>(progress) * times_;
    while (!isDone()) {
        const double roundProgress = rounds - roundsDone_;
        // Compares the seconds left in the round with the tolerance. With 3 rounds of 0.5 s,
        // progress 0.5 means 1.5 rounds: the first is finished, and the second gets 0.5.
        if ((1 - roundProgress) * inner_->getDuration() > kTimeTolerance) {
            // Progress can lie before the current round when an ease runs backwards; finished
            // rounds are not reopened.
            inner_->update(static_cast<float>(std::max(roundProgress, 0.0)));
            return;
        }
        finishRound();
        if (inner_->getDuration() > 0 && wasCancelled())
            return;
    }
}

void Repeat::finishRound()
{
    inner_->update(1);
    inner_->stop();
    // After the last round the inner action is not started again.
    if (++roundsDone_ < times_)
        inner_->startWithTarget(getTarget());
}

RepeatForever* RepeatForever::create(ActionInterval* inner)
{
    return inner ? autoreleased(new RepeatForever(inner)) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    inner_->step(dt);
    if (!inner_->isDone() || wasCancelled())
        return;

    const double duration = inner_->getDuration();
    // Must be read before the restart, which sets the elapsed time to zero. If a round of 1 s has
    // reached 2.3 s, the surplus is 1.3 s, and the new round gets 0.3 s.
    const double surplus = inner_->getElapsed() - duration;
    inner_->stop();
    inner_->startWithTarget(getTarget());
    // The new round gets the rest of the frame, so that the rhythm does not drift.
    if (duration > 0 && surplus > 0)
        inner_->step(static_cast<float>(std::fmod(surplus, duration)));
}

Speed* Speed::create(Action* inner, float speed)
{
    return inner ? autoreleased(new Speed(inner, speed)) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop()
{
    inner_->stop();
    Action::stop();
}

} // namespace ax
