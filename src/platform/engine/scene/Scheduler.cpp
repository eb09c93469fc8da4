/*
 * Keeps one list of per-frame updates, one of keyed timers, and a queue of functions. A frame runs
 * over copies of the lists, so callbacks may schedule and cancel meanwhile. The copies share their
 * records with the lists, so clearing a record's target also stops a timer whose turn is still to
 * come in this frame. The mutex guards the function queue alone; the timer lists must stay on one
 * thread.
 */
#include "platform/engine/scene/Scheduler.h"

#include "platform/engine/scene/Node.h"

#include <algorithm>

namespace ax {
namespace {

/// Keeps rounding from making a timer of a whole number of frames one frame late.
constexpr float kTolerance = 1e-4f;

} // namespace

void Scheduler::runOnAxmolThread(std::function<void()> function)
{
    const std::scoped_lock lock(mutex_);
    pendingFunctions_.push_back(std::move(function));
}

void Scheduler::scheduleUpdate(Node* target)
{
    // A second request for the same node is ignored. Interval 0 makes the timer due every frame.
    if (std::ranges::none_of(updates_, [target](const auto& timer) { return timer->target == target; }))
        updates_.push_back(std::make_shared<Timer>(Timer{
            .target = target, .callback = [target](float dt) { target->update(dt); }, .interval = 0, .repeats = true}));
}

void Scheduler::unscheduleUpdate(Node* target)
{
    cancel(updates_, [target](const Timer& timer) { return timer.target == target; });
}

void Scheduler::schedule(Node* target, std::string_view key, Callback callback, float interval, bool repeats)
{
    auto timer = std::make_shared<Timer>(Timer{.target = target,
                                               .key = std::string(key),
                                               .callback = std::move(callback),
                                               .interval = interval,
                                               .repeats = repeats});
    // The new record holds its own copy of the key by now, because cancelling the old timer may
    // destroy the text that the view points to.
    unschedule(target, timer->key);
    timers_.push_back(std::move(timer));
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const
{
    return std::ranges::any_of(timers_,
                               [&](const auto& timer) { return timer->target == target && timer->key == key; });
}

void Scheduler::unschedule(const Node* target, std::string_view key)
{
    cancel(timers_, [&](const Timer& timer) { return timer.target == target && timer.key == key; });
}

void Scheduler::unscheduleAllForTarget(const Node* target)
{
    for (Timers* timers : {&updates_, &timers_})
        cancel(*timers, [target](const Timer& timer) { return timer.target == target; });
}

void Scheduler::cancel(Timers& timers, const std::function<bool(const Timer&)>& matches)
{
    // Freed after the list is whole again: a callback may hold a node whose destructor comes back here.
    Timers cancelled;
    for (auto& timer : timers) {
        if (matches(*timer)) {
            timer->target = nullptr;
            cancelled.push_back(std::move(timer));
        }
    }
    // Moving a record out left a null pointer in its place.
    std::erase(timers, nullptr);
}

void Scheduler::update(float dt)
{
    // Copies: what a callback schedules starts with the next frame.
    const Timers updates = updates_;
    const Timers timers = timers_;
    run(updates, dt);
    run(timers, dt);
    // The queue is emptied under the lock but run without it, so a function may queue another,
    // which then waits for the next frame.
    for (const auto& function : takePendingFunctions())
        function();
}

void Scheduler::run(const Timers& timers, float dt)
{
    for (const auto& timer : timers) {
        // The reference keeps the node alive through its callback, even if the callback drops the
        // last other one.
        const RefPtr<Node> target = timer->target;
        if (!target || target->isPaused())
            continue;
        timer->elapsed += dt;
        if (timer->elapsed + kTolerance < timer->interval)
            continue;

        // The surplus counts towards the next turn, but a stall is not made up for with a burst of turns.
        const float surplus = std::clamp(timer->elapsed - timer->interval, 0.f, std::max(timer->interval, 0.f));
        // With an interval of 0.5, an elapsed 0.6 passes 0.5 and keeps 0.1. After a stall of 1.8
        // it passes 1.3 and keeps 0.5, so one more turn follows in the next frame.
        const float passed = std::exchange(timer->elapsed, surplus) - surplus;
        // Cancelled before the call, so that the callback can schedule the same key again.
        if (!timer->repeats)
            unschedule(target, timer->key);
        timer->callback(passed);
    }
}

void Scheduler::removeAllPendingFunctions()
{
    takePendingFunctions();
}

std::vector<std::function<void()>> Scheduler::takePendingFunctions()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(pendingFunctions_, {});
}

} // namespace ax
