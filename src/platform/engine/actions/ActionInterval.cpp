/*
 * Adds up frame times and turns them into progress for the virtual `update`, which `ActionFloat`
 * uses to feed a callback.
 */
#include "platform/engine/actions/ActionInterval.h"

#include <cmath>

namespace ax {

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    // Set before `update`, so code called from there already sees the final state. With a duration
    // of zero, the first step counts as done and the division is not reached.
    done_ = elapsed_ + kTimeTolerance >= getDuration();
    update(done_ ? 1 : static_cast<float>(elapsed_ / getDuration()));
}

ActionFloat::ActionFloat(float duration, float from, float to, Callback callback)
    : ActionInterval(duration), from_(from), to_(to), callback_(std::move(callback))
{
}

ActionFloat* ActionFloat::create(float duration, float from, float to, Callback callback)
{
    return autoreleased(new ActionFloat(duration, from, to, std::move(callback)));
}

void ActionFloat::update(float progress)
{
    if (callback_)
        callback_(std::lerp(from_, to_, progress));
}

} // namespace ax
