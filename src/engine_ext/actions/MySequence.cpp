/*
 * Drives its steps one after another within a single loop, moving on whenever the current one
 * reports itself done.
 */
#include "engine_ext/actions/MySequence.h"

namespace ax {

// The base is initialised before the members, so the durations are summed before the list is moved
// away.
MySequence::MySequence(Vector<FiniteTimeAction*> steps) : ActionInterval(totalDuration(steps)), steps_(std::move(steps))
{
}

MySequence* MySequence::create(Vector<FiniteTimeAction*> steps)
{
    // Nulls go first, so that the steps can be used unchecked and front() has an element.
    std::erase(steps, nullptr);
    return steps.empty() ? nullptr : autoreleased(new MySequence(std::move(steps)));
}

void MySequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    steps_.front()->startWithTarget(target);
}

void MySequence::stop()
{
    current_ = steps_.size();
    for (FiniteTimeAction* step : steps_)
        step->stop();
    ActionInterval::stop();
}

void MySequence::step(float dt)
{
    while (!isDone()) {
        FiniteTimeAction& current = *steps_[current_];
        current.step(dt);
        if (!current.isDone())
            return;
        current.stop();
        if (++current_ < steps_.size())
            steps_[current_]->startWithTarget(getTarget());
    }
}

} // namespace ax
