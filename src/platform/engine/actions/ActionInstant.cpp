/*
 * Runs instant actions: starting one arms it, and the first update after that executes it on its
 * target.
 */
#include "platform/engine/actions/ActionInstant.h"

#include "platform/engine/scene/Node.h"

namespace ax {

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::update(float)
{
    // Marked as done before it executes, so an update from within cannot execute it again.
    if (!std::exchange(done_, true) && getTarget())
        execute(*getTarget());
}

void Hide::execute(Node& target)
{
    target.setVisible(false);
}

void Place::execute(Node& target)
{
    target.setPosition(position_);
}

void RemoveSelf::execute(Node& target)
{
    target.removeFromParent();
}

CallFunc* CallFunc::create(std::function<void()> function)
{
    // Wrapping an empty function would hide that from the check in execute, and the call would
    // throw.
    if (!function)
        return CallFuncN::create(nullptr);
    return CallFuncN::create([function = std::move(function)](Node*) { function(); });
}

void CallFunc::execute(Node& target)
{
    if (function_)
        function_(&target);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function)
{
    return autoreleased(new CallFuncN(std::move(function)));
}

} // namespace ax
