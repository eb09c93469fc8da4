/*
 * Combines several actions into one timed action, in a row or side by side. Both kinds turn their
 * progress back into seconds and work out from that the progress of each child. `Sequence` starts
 * a step only when its turn comes, so the step sees the node as the earlier ones left it; `Spawn`
 * starts all its parts at once.
 */
#include "platform/engine/actions/Sequence.h"

#include <algorithm>

namespace ax {

namespace {

// Actions carry the state of their run, so a copy needs children of its own.
Vector<FiniteTimeAction*> cloneAll(const Vector<FiniteTimeAction*>& actions)
{
    Vector<FiniteTimeAction*> clones;
    for (const FiniteTimeAction* action : actions)
        clones.emplace_back(action->clone());
    return clones;
}

} // namespace

float totalDuration(const Vector<FiniteTimeAction*>& actions)
{
    double duration = 0;
    for (const FiniteTimeAction* action : actions)
        duration += action->getDuration();
    return static_cast<float>(duration);
}

Sequence::Sequence(Vector<FiniteTimeAction*> steps) : ActionInterval(totalDuration(steps)), steps_(std::move(steps)) {}

Sequence* Sequence::create(Vector<FiniteTimeAction*> steps)
{
    // Nulls must go before the constructor, which asks every step for its duration.
    std::erase(steps, nullptr);
    return autoreleased(new Sequence(std::move(steps)));
}

Sequence* Sequence::clone() const
{
    return create(cloneAll(steps_));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    currentStartTime_ = 0;
}

void Sequence::stop()
{
    // Only a step that has been started is stopped. After the end this is the last step, which
    // `update` leaves open.
    if (std::exchange(currentStarted_, false))
        steps_[current_]->stop();
    ActionInterval::stop();
}

void Sequence::update(float progress)
{
    const double time = static_cast<double>(progress) * getDuration();
    while (current_ < steps_.size()) {
        FiniteTimeAction& step = *steps_[current_];
        const double duration = step.getDuration();
        // A cancelled sequence does not go on to a step that takes time, but steps without
        // duration still run.
        if (duration > 0 && wasCancelled())
            return;
        if (!std::exchange(currentStarted_, true))
            step.startWithTarget(getTarget());

        // Full progress ends every step, whatever rounding did to the sum. With steps of 1 s and
        // 0.5 s, progress 0.8 is 1.2 s: the first step is completed, and the second gets 0.2 / 0.5
        // = 0.4.
        const bool isOver = progress >= 1 || time + kTimeTolerance >= currentStartTime_ + duration;
        // The last step follows an ease past the end and back.
        const bool overshoots = progress > 1 && current_ + 1 == steps_.size();
        const bool isPartial = duration > 0 && (!isOver || overshoots);
        step.update(isPartial ? static_cast<float>((time - currentStartTime_) / duration) : 1);

        // A callback may have started the sequence anew.
        const bool wasRestarted = !currentStarted_;
        // The last step stays current, so that later updates still reach it. After a restart the
        // counters belong to the new run and must not be advanced.
        if (isPartial || wasRestarted || current_ + 1 == steps_.size())
            return;
        step.stop();
        ++current_;
        currentStarted_ = false;
        currentStartTime_ += duration;
    }
}

Spawn::Spawn(float duration, Vector<FiniteTimeAction*> parts) : ActionInterval(duration), parts_(std::move(parts)) {}

Spawn* Spawn::create(Vector<FiniteTimeAction*> parts)
{
    std::erase(parts, nullptr);
    float duration = 0;
    for (const FiniteTimeAction* part : parts)
        duration = std::max(duration, part->getDuration());
    return autoreleased(new Spawn(duration, std::move(parts)));
}

Spawn* Spawn::clone() const
{
    return create(cloneAll(parts_));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    finished_.assign(parts_.size(), false);
    for (FiniteTimeAction* part : parts_)
        part->startWithTarget(target);
}

void Spawn::stop()
{
    for (FiniteTimeAction* part : parts_)
        part->stop();
    ActionInterval::stop();
}

void Spawn::update(float progress)
{
    const double time = static_cast<double>(progress) * getDuration();
    for (size_t index = 0; index < parts_.size(); ++index) {
        FiniteTimeAction& part = *parts_[index];
        const double duration = part.getDuration();
        // The longest parts get the progress unchanged, including values outside 0 to 1 from an
        // ease.
        if (duration == getDuration()) {
            part.update(progress);
        } else if (!finished_[index]) {
            const bool isOver = duration == 0 || time + kTimeTolerance >= duration;
            // Marked before the call, so that a restart from within it keeps its cleared marks. A
            // shorter part gets its final 1 once and is then left alone.
            finished_[index] = isOver;
            part.update(isOver ? 1 : static_cast<float>(time / duration));
        }
    }
}

} // namespace ax
